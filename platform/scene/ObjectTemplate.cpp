/*
 * Copies the stored tree and hands the detached copy to a parent or to the active scene, which
 * then owns it.
 */
#include "platform/scene/ObjectTemplate.h"

#include <utility>

#include "platform/scene/SceneManager.h"
#include "platform/scene/TreeCopy.h"
#include "util/Assert.h"

namespace Platform {

ObjectTemplate::ObjectTemplate(std::string name, std::unique_ptr<SceneObject> root)
    : name_(std::move(name)), root_(std::move(root)) {
    MORVALT_ASSERT(root_ != nullptr && root_->GetScene() == nullptr && root_->Parent() == nullptr,
                   "a template stores a detached tree, not an object of a scene");
}

SceneObject& ObjectTemplate::Instantiate(SceneManager& scenes, SceneObject* parent) const {
    TreeCopy copy(*root_);
    return Place(copy.TakeRoot(), scenes, parent);
}

SceneObject& ObjectTemplate::Place(std::unique_ptr<SceneObject> copy, SceneManager& scenes,
                                   SceneObject* parent) {
    // A given parent wins over the active scene, so none need be loaded. The copy takes the
    // parent's scene, and under a dormant parent its behaviours get no lifecycle calls.
    if (parent != nullptr) {
        return parent->AdoptChild(std::move(copy));
    }
    MORVALT_ASSERT(scenes.Active() != nullptr, "instantiating a template with no scene loaded");
    return scenes.Active()->AddRoot(std::move(copy));
}

} // namespace Platform
