#include "platform/scene/Scene.h"

#include <algorithm>

#include "util/Assert.h"

namespace Platform {

Scene::Scene(SceneManager& manager, std::string name) : manager_(&manager), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName) {
    return AddRoot(std::make_unique<SceneObject>(std::move(objectName)));
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& ref = *root;
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
    ref.MoveTo(this, true);
    return ref;
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &root; });
    MORVALT_ASSERT(it != roots_.end(), "object is not a root of this scene");
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

} // namespace Platform
