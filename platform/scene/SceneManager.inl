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

template <class T, class F> void SceneManager::ForEachEnabled(F&& visit) const {
    static_assert(HasOwnClassIndex<T>::value,
                  "ForEachEnabled needs a class declared with PLATFORM_BEHAVIOUR");
    LiveList* list = ClassList(BehaviourClassIndex<T>());
    if (list == nullptr) {
        return;
    }
    list->Walk([&visit](Behaviour& b) {
        if (!b.enabled) {
            return true;
        }
        // Members of T's list are of class T exactly.
        T& t = static_cast<T&>(b);
        if constexpr (std::is_void_v<decltype(visit(t))>) {
            visit(t);
            return true;
        } else {
            return static_cast<bool>(visit(t));
        }
    });
}

template <class T, class P> T* SceneManager::FirstEnabled(P&& accept) const {
    T* found = nullptr;
    ForEachEnabled<T>([&](T& t) {
        found = accept(t) ? &t : nullptr;
        return found == nullptr;
    });
    return found;
}

} // namespace Platform
