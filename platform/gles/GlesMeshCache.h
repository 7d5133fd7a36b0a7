// GPU copies of meshes: the generated shapes by name (built on first use) and meshes set by code (by
// address, uploaded again when their vertex or index count changes).
#pragma once

#include <map>
#include <string>

#include <GLES3/gl3.h>

namespace Platform {

struct Mesh;

class GlesMeshCache {
public:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
        int vertexCount = 0;
    };

    GlesMeshCache() = default;
    ~GlesMeshCache();
    GlesMeshCache(const GlesMeshCache&) = delete;
    GlesMeshCache& operator=(const GlesMeshCache&) = delete;

    // The shape's mesh, or null for an unknown name.
    const GpuMesh* ForShape(const std::string& name);
    const GpuMesh* ForMesh(const Mesh& mesh);

private:
    static GpuMesh Upload(const Mesh& mesh, GpuMesh reuse);
    static void Release(GpuMesh& m);

    std::map<std::string, GpuMesh, std::less<>> shapes_;
    std::map<const Mesh*, GpuMesh> meshes_;
};

} // namespace Platform
