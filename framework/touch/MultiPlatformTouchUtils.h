// MultiPlatformTouchUtils: the touches of this frame as the touch system reads them: their number, the
// phase of each (None when there is no such touch or it lies over an interface element; the mouse's left
// button is Began, then Moved every frame while held, then Ended) and its screen position. Refresh reads
// the pointer device once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/PointerDevice.h"
#include "platform/math/Vec3.h"

namespace Platform {
class UiEventSystem;
}

namespace Kelbrin {

enum class TouchInfo : std::int32_t {
    None = -1,
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4
};

class MultiPlatformTouchUtils {
public:
    // Takes this frame's touches from pointer (none without one); ui, when given, tells which lie over the
    // interface.
    void Refresh(Platform::PointerDevice* pointer, const Platform::UiEventSystem* ui);

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    TouchInfo GetTouchInfo(int index) const;
    // Screen units from the bottom left, z = 0; zero for a missing touch.
    Platform::Vec3 GetTouchPosition(int index) const;

private:
    struct Touch {
        Platform::TouchSample sample;
        bool overInterface = false;
    };
    std::vector<Touch> touches_;
};

} // namespace Kelbrin
