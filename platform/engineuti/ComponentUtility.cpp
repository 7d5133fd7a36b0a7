/*
 * Walks the object trees of the loaded scenes by name, and creates or removes objects in them. The
 * name searches share DepthFirst, which looks below an object but not at the object itself, so
 * FindByName compares a root's own name first. Results are plain pointers into the tree, which
 * keeps ownership.
 */
#include "platform/engineuti/ComponentUtility.h"

#include <memory>

namespace Morvalt::EngineUti::ComponentUtility {

namespace {

// Tests a child before the tree below it: with the children B (holding an X) and then another X,
// the X inside B is returned.
Platform::SceneObject* DepthFirst(const Platform::SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Platform::SceneObject* child = parent.Child(i);
        if (child->name == name) {
            return child;
        }
        if (Platform::SceneObject* below = DepthFirst(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

} // namespace

Platform::SceneObject* FindByName(const Platform::SceneManager& scenes, std::string_view name) {
    for (int s = 0; s < scenes.LoadedCount(); ++s) {
        const Platform::Scene& scene = scenes.LoadedAt(s);
        for (int r = 0; r < scene.RootCount(); ++r) {
            Platform::SceneObject& root = scene.RootAt(r);
            Platform::SceneObject* found = root.name == name ? &root : DepthFirst(root, name);
            if (found != nullptr && found->ActiveInHierarchy()) {
                return found;
            }
        }
    }
    return nullptr;
}

// In such a tree the direct child X wins, because the first pass checks the whole row of children
// before anything deeper.
Platform::SceneObject* FindDescendant(const Platform::SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i)->name == name) {
            return parent.Child(i);
        }
    }
    return DepthFirst(parent, name);
}

void DestroyChildren(Platform::SceneObject& parent, bool immediately) {
    if (immediately) {
        // Taking the last child leaves the other indices alone; the released object is destroyed
        // when gone leaves scope at the end of the pass.
        while (parent.ChildCount() > 0) {
            std::unique_ptr<Platform::SceneObject> gone =
                parent.ReleaseChild(*parent.Child(parent.ChildCount() - 1));
        }
        return;
    }
    Platform::Scene* scene = parent.GetScene();
    // Counting upwards relies on Destroy leaving the child list unchanged during the loop. Without
    // a scene nothing is destroyed.
    for (int i = 0; i < parent.ChildCount() && scene != nullptr; ++i) {
        scene->Manager().Destroy(*parent.Child(i));
    }
}

int CountActiveChildren(const Platform::SceneObject& parent) {
    int count = 0;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        count += parent.Child(i)->ActiveSelf() ? 1 : 0;
    }
    return count;
}

Platform::SceneObject* TryInstantiate(const Platform::ObjectTemplate* source, Platform::SceneManager& scenes,
                                      Platform::SceneObject* parent) {
    // The active scene matters only when no parent is given.
    if (source == nullptr || (parent == nullptr && scenes.Active() == nullptr)) {
        return nullptr;
    }
    return &source->Instantiate(scenes, parent);
}

} // namespace Morvalt::EngineUti::ComponentUtility
