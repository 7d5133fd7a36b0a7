/*
 * Rebuilds a list of touches from the pointer device, pairing each with a flag for lying over the
 * interface, and answers queries by index from it. The getters see only what the last Refresh
 * stored, so Refresh has to run before them in a frame. The flag hides the phase alone: the count
 * and the position still include a touch over the interface.
 */
#include "framework/touch/MultiPlatformTouchUtils.h"

#include "platform/ui/UiEventSystem.h"

namespace Kelbrin {

void MultiPlatformTouchUtils::Refresh(Platform::PointerDevice* pointer, const Platform::UiEventSystem* ui) {
    // Cleared before the null check, so a lost device leaves no touches from an earlier frame.
    touches_.clear();
    if (pointer == nullptr) {
        return;
    }
    for (const Platform::TouchSample& sample : pointer->ReadTouches()) {
        touches_.push_back({sample, ui != nullptr && ui->IsOverElement(sample.position)});
    }
}

TouchInfo MultiPlatformTouchUtils::GetTouchInfo(int index) const {
    if (index < 0 || index >= TouchCount()) {
        return TouchInfo::None;
    }
    const Touch& touch = touches_[static_cast<std::size_t>(index)];
    if (touch.overInterface) {
        return TouchInfo::None;
    }
    using Phase = Platform::TouchSample::Phase;
    switch (touch.sample.phase) {
    case Phase::Began:
        return TouchInfo::Began;
    case Phase::Moved:
        return TouchInfo::Moved;
    case Phase::Stationary:
        // A held mouse button counts as moving.
        return touch.sample.id == Platform::PointerDevice::MOUSE_ID ? TouchInfo::Moved
                                                                    : TouchInfo::Stationary;
    case Phase::Ended:
        return TouchInfo::Ended;
    case Phase::Canceled:
        return TouchInfo::Canceled;
    }
    return TouchInfo::None;
}

Platform::Vec3 MultiPlatformTouchUtils::GetTouchPosition(int index) const {
    if (index < 0 || index >= TouchCount()) {
        return {};
    }
    const Platform::Vec2 p = touches_[static_cast<std::size_t>(index)].sample.position;
    return {p.x, p.y, 0.0f};
}

} // namespace Kelbrin
