// Template walks of SceneManager, kept out of the class body.
#pragma once

namespace Platform {

namespace detail {

// Visits active, enabled behaviours of an object and its subtree depth first; stops when visit returns
// false and reports whether to go on.
template <class F> bool VisitActiveBehaviours(const SceneObject& object, F& visit) {
    if (!object.ActiveInHierarchy()) {
        return true;
    }
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        Behaviour& b = object.BehaviourAt(i);
        if (b.enabled && !visit(b)) {
            return false;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (!VisitActiveBehaviours(*object.Child(i), visit)) {
            return false;
        }
    }
    return true;
}

} // namespace detail

template <class F> void SceneManager::ForEachActiveBehaviour(F&& visit) const {
    // Indices, not iterators: a visited behaviour may load a scene or create objects.
    for (std::size_t s = 0; s < scenes_.size(); ++s) {
        const Scene& scene = *scenes_[s];
        for (int i = 0; i < scene.RootCount(); ++i) {
            if (!detail::VisitActiveBehaviours(scene.RootAt(i), visit)) {
                return;
            }
        }
    }
}

} // namespace Platform
