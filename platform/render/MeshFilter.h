// Which mesh its object shows: a generated shape by name (see PrimitiveMeshes), or a mesh set by code,
// which wins while it is set. The mesh renderer on the same object draws it.
#pragma once

#include <string>

#include "platform/reflect/FieldIssue.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class MeshFilter final : public Behaviour {
    PLATFORM_BEHAVIOUR(MeshFilter)

public:
    std::string shape = "box";

    template <class V> void Visit(V& v) { v("shape", shape); }
    // Reports a shape no generated mesh has (a typo would leave the object unseen) and shows a box.
    void Validate(FieldIssues& issues);

    // The mesh set by code, or null when the shape is shown. The mesh must outlive its use here.
    const Mesh* GetMesh() const { return mesh_; }
    void SetMesh(const Mesh* mesh) { mesh_ = mesh; }

private:
    const Mesh* mesh_ = nullptr;
};

} // namespace Platform
