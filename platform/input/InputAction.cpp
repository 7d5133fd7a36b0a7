/*
 * Holds the callbacks in one list and runs those that match the reported phase, while switching on
 * or off is passed to the map, which attaches to or detaches from the device that sends the
 * reports.
 */
#include "platform/input/InputAction.h"

#include <algorithm>

#include "platform/input/InputActionMap.h"

namespace Platform {

// The map's address is kept, so the map has to outlive the action.
InputAction::InputAction(InputActionMap& map, std::string name, Type type, Control control)
    : map_(&map), name_(std::move(name)), type_(type), control_(control) {}

void InputAction::Enable() {
    map_->Enable();
}

void InputAction::Disable() {
    map_->Disable();
}

bool InputAction::Enabled() const {
    return map_->Enabled();
}

void InputAction::AddListener(const void* owner, InputPhase phase, Callback callback) {
    listeners_.push_back({owner, phase, std::move(callback)});
}

void InputAction::RemoveListeners(const void* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

bool InputAction::HasListeners(const void* owner) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [owner](const Listener& l) { return l.owner == owner; });
}

void InputAction::Report(const InputContext& context) const {
    // A callback removed by an earlier one in the same report still runs from this copy, so what
    // it captured must still exist.
    std::vector<Callback> due;
    for (const Listener& l : listeners_) {
        if (l.phase == context.phase) {
            due.push_back(l.callback);
        }
    }
    for (const Callback& c : due) {
        c(context);
    }
}

} // namespace Platform
