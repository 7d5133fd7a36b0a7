// A loaded scene: an ordered list of root objects, owned by the scene. Objects become live (their
// behaviours get lifecycle calls) when they enter a scene and stop when they leave it or are destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {

class SceneManager;

class Scene {
public:
    Scene(SceneManager& manager, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    SceneManager& Manager() const { return *manager_; }

    // Creates a new root object: identity pose, active.
    SceneObject& CreateObject(std::string objectName);
    // Takes a detached tree as a new root; its active behaviours awake and enable inside the call.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
    int RootCount() const { return roots_.Count(); }
    SceneObject& RootAt(int index) const { return *roots_.At(index); }

private:
    friend class SceneObject;
    friend class SceneManager;

    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& root);

    SceneManager* manager_;
    std::string name_;
    ObjectList roots_;
};

} // namespace Platform
