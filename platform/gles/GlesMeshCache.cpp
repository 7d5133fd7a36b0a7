/*
 * Keeps vertex and index buffers on the GPU for built-in shapes, found by name, and for caller
 * meshes, found by address. Both lookups fill a GpuMesh through Upload, and a vao of 0 marks a
 * slot without GL objects. The GL calls, those of the destructor included, need the context
 * current on the calling thread.
 */
#include "platform/gles/GlesMeshCache.h"

#include <vector>

#include "platform/render/PrimitiveMeshes.h"

namespace Platform {

GlesMeshCache::~GlesMeshCache() {
    for (auto& [name, m] : shapes_) {
        Release(m);
    }
    for (auto& [mesh, m] : meshes_) {
        Release(m);
    }
}

const GlesMeshCache::GpuMesh* GlesMeshCache::ForShape(const std::string& name) {
    const auto it = shapes_.find(name);
    if (it != shapes_.end()) {
        // A vao of 0 here is a name that Build did not know earlier.
        return it->second.vao != 0 ? &it->second : nullptr;
    }
    const std::optional<Mesh> mesh = PrimitiveMeshes::Build(name);
    // Unknown names are remembered as empty so that they are looked up once.
    GpuMesh& slot = shapes_[name];
    if (mesh.has_value()) {
        slot = Upload(*mesh, {});
        return &slot;
    }
    return nullptr;
}

const GlesMeshCache::GpuMesh* GlesMeshCache::ForMesh(const Mesh& mesh) {
    // A new mesh gets an empty slot, whose vao of 0 triggers the first upload. Later uploads are
    // triggered by a changed vertex or index count.
    GpuMesh& slot = meshes_[&mesh];
    if (slot.vao == 0 || slot.vertexCount != mesh.VertexCount() ||
        slot.indexCount != static_cast<GLsizei>(mesh.indices.size())) {
        slot = Upload(mesh, slot);
    }
    // A mesh without indices keeps its slot but gives null, as there is nothing to draw.
    return slot.indexCount > 0 ? &slot : nullptr;
}

GlesMeshCache::GpuMesh GlesMeshCache::Upload(const Mesh& mesh, GpuMesh reuse) {
    // Existing GL names are kept, and glBufferData replaces their contents.
    GpuMesh m = reuse;
    if (m.vao == 0) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    std::vector<float> interleaved;
    interleaved.reserve(mesh.positions.size() * 6);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        // Vertices without a normal get the up vector, so the layout stays six floats each.
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3::Up();
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while m.vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Captures the buffer bound to GL_ARRAY_BUFFER. The stride is 24 bytes, with the normal at
    // byte 12.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // Unbound so that later index buffer bindings do not alter this vertex array.
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
    m.vertexCount = mesh.VertexCount();
    return m;
}

void GlesMeshCache::Release(GpuMesh& m) {
    if (m.vao != 0) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    // Zeroed names make a second Release do nothing.
    m = {};
}

} // namespace Platform
