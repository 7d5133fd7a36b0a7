/*
 * Owns its actions, each in its own allocation so that references to them survive growth of the
 * list, and attaches to the pointer device while enabled.
 */
#include "platform/input/InputActionMap.h"

#include "platform/input/PointerDevice.h"

namespace Platform {

InputActionMap::InputActionMap(PointerDevice& device, std::string name)
    : device_(&device), name_(std::move(name)) {}

InputActionMap::~InputActionMap() {
    // Listeners may be gone by now: leave without reporting.
    if (enabled_) {
        device_->Detach(*this, false);
    }
}

InputAction& InputActionMap::AddAction(std::string name, InputAction::Type type,
                                       InputAction::Control control) {
    // The type and control passed for an existing name are ignored.
    if (InputAction* existing = FindAction(name)) {
        return *existing;
    }
    actions_.push_back(std::make_unique<InputAction>(*this, std::move(name), type, control));
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_) {
        if (a->Name() == name) {
            return a.get();
        }
    }
    return nullptr;
}

void InputActionMap::Enable() {
    if (enabled_) {
        return;
    }
    enabled_ = true;
    // Attach may run callbacks at once; with enabled_ already set, one that calls Enable again
    // cannot attach the map twice.
    device_->Attach(*this);
}

void InputActionMap::Disable() {
    if (!enabled_) {
        return;
    }
    // Callbacks of the cancel reports still see the map as enabled.
    device_->Detach(*this, true);
    enabled_ = false;
}

} // namespace Platform
