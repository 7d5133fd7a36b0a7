// A UI button: a press and release on it (the pointer still over it) while it and every canvas group
// above it are interactable is a click, which calls its listeners in the order they were added. The image
// on its object is tinted by its state.
#pragma once

#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class Button final : public Behaviour {
    PLATFORM_BEHAVIOUR(Button)

public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    template <class V> void Visit(V& v) {
        v("interactable", interactable);
        v("normalColor", normalColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
    }

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls every listener; the list is copied first, so a listener may replace the listeners.
    void Click();

    // Held down by the pointer (set by the UI event system).
    bool IsPressed() const { return pressed_; }
    // The tint for the current state, given whether the groups above allow interaction.
    Color StateColor(bool groupsInteractable) const;

private:
    friend class UiEventSystem;

    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

} // namespace Platform
