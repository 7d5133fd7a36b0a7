// Replays an input script on the pointer device: each event in the first frame whose game time has
// reached its t, in script order, as the mouse would (press, move, release of the primary pointer). A
// release without a position keeps the last one.
#pragma once

#include <cstddef>

#include "host/InputScript.h"
#include "platform/input/PointerDevice.h"

namespace Tavrilo::Host {

class ScriptedPointer {
public:
    ScriptedPointer(InputScript script, Platform::PointerDevice& device)
        : script_(std::move(script)), device_(device) {}

    // Delivers every event not delivered yet whose t is at or before gameTime.
    void Deliver(double gameTime);
    bool IsFinished() const { return next_ == script_.events.size(); }

private:
    InputScript script_;
    Platform::PointerDevice& device_;
    std::size_t next_ = 0;
    Platform::Vec2 last_;
};

} // namespace Tavrilo::Host
