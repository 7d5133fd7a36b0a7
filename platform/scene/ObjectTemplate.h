// A stored scene-object tree outside any scene, the source of copies (pooled effects, panels, enemies,
// models). Its objects are dormant: their behaviours never get lifecycle calls. Templates are compared by
// identity and live for the whole process.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace Platform {

class SceneManager;

class ObjectTemplate {
public:
    // Takes a detached tree (one that belongs to no scene) as the stored template.
    ObjectTemplate(std::string name, std::unique_ptr<SceneObject> root);
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    // The name content files refer to the template by.
    const std::string& Name() const { return name_; }
    // The stored root; reading a template's behaviours and components goes through it.
    SceneObject& Root() const { return *root_; }

    // A deep copy placed as a new root of the active scene (which must exist), or as the last child of
    // parent. It keeps the stored local pose and active flag; its behaviours awake and enable inside the
    // call.
    SceneObject& Instantiate(SceneManager& scenes, SceneObject* parent = nullptr) const;
    // Places a detached copy the way Instantiate does.
    static SceneObject& Place(std::unique_ptr<SceneObject> copy, SceneManager& scenes, SceneObject* parent);

private:
    std::string name_;
    std::unique_ptr<SceneObject> root_;
};

} // namespace Platform
