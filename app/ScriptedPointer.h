// Plays an input script into the pointer device: each frame, every event whose time has come (seconds of
// scaled game time since the start) reaches the device in script order, as one finger would.
#pragma once

#include <cstddef>

#include "app/InputScript.h"

namespace Platform {
class PointerDevice;
}

namespace Tavrilo::App {

class ScriptedPointer {
public:
    ScriptedPointer(InputScript script, Platform::PointerDevice& device)
        : script_(std::move(script)), device_(device) {}

    // Delivers the events due at game time now.
    void Deliver(double now);
    bool IsFinished() const { return next_ >= script_.events.size(); }

private:
    InputScript script_;
    Platform::PointerDevice& device_;
    std::size_t next_ = 0;
    Platform::Vec2 last_;
};

} // namespace Tavrilo::App
