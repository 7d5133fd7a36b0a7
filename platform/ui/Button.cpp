/*
 * Calls click listeners from a snapshot, so clearing them midway skips none, and picks the tint,
 * where disabled beats pressed.
 */
#include "platform/ui/Button.h"

namespace Platform {

void Button::Click() {
    const std::vector<std::function<void()>> due = listeners_;
    for (const auto& listener : due) {
        listener();
    }
}

Color Button::StateColor(bool groupsInteractable) const {
    if (!interactable || !groupsInteractable) {
        return disabledColor;
    }
    return pressed_ ? pressedColor : normalColor;
}

} // namespace Platform
