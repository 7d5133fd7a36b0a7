// A named set of input actions fed by the pointer device while the map is enabled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace Platform {

class PointerDevice;

class InputActionMap {
public:
    InputActionMap(PointerDevice& device, std::string name);
    // Leaves the device without reporting any cancel.
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name_; }
    // Adds an action; names are unique within the map (a second action of the same name is refused and
    // the first returned).
    InputAction& AddAction(std::string name, InputAction::Type type, InputAction::Control control);
    // The action of that name, or null.
    InputAction* FindAction(std::string_view name) const;
    int ActionCount() const { return static_cast<int>(actions_.size()); }
    InputAction& ActionAt(int index) const { return *actions_[static_cast<std::size_t>(index)]; }

    // Starts feeding the actions; a position action then reports the pointer's current position at once.
    void Enable();
    // Stops feeding them; a held button and a reported position are canceled first.
    void Disable();
    bool Enabled() const { return enabled_; }

private:
    PointerDevice* device_;
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool enabled_ = false;
};

} // namespace Platform
