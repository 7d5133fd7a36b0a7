/*
 * Hands root objects into and out of the scene's ownership.
 */
#include "platform/scene/Scene.h"

namespace Platform {

Scene::Scene(SceneManager& manager, std::string name) : manager_(&manager), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName) {
    return AddRoot(std::make_unique<SceneObject>(std::move(objectName)));
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    root->parent_ = nullptr;
    SceneObject& ref = roots_.Append(std::move(root));
    // The list owns the root before MoveTo, which can run Awake and OnEnable. A root has no parent
    // to switch it off, hence true.
    ref.MoveTo(this, true);
    return ref;
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    return roots_.Take(root);
}

} // namespace Platform
