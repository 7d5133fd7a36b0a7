/*
 * Feeds two records from the same calls. The touch list takes every pointer and is emptied of
 * ended touches by ReadTouches; the primary pointer's changes go out at once, through ReportAll to
 * the maps and then through Notify to the listeners. Press, Move and Release update the touch
 * first and return early if the primary pointer is not concerned. State changes before the
 * reports, because contexts and events are built from it and callbacks may query the device.
 */
#include "platform/input/PointerDevice.h"

#include <algorithm>

#include "platform/input/InputActionMap.h"

namespace Platform {

// One id can be listed twice, as an ended touch waiting to be read and as a new press; skipping
// ended ones finds the live touch.
PointerDevice::Touch* PointerDevice::DownTouch(long long pointerId) {
    for (Touch& touch : touches_) {
        if (touch.id == pointerId && !touch.ended) {
            return &touch;
        }
    }
    return nullptr;
}

std::vector<TouchSample> PointerDevice::ReadTouches() {
    using Phase = TouchSample::Phase;
    std::vector<TouchSample> samples;
    samples.reserve(touches_.size());
    for (Touch& touch : touches_) {
        Phase phase = Phase::Stationary;
        if (touch.began) {
            // A touch that also ended since the last read reports its end at the next one.
            phase = Phase::Began;
        } else if (touch.ended) {
            phase = touch.canceled ? Phase::Canceled : Phase::Ended;
            // Only marked here, since erasing inside the loop would invalidate its iterators.
            touch.reported = true;
        } else if (touch.moved) {
            phase = Phase::Moved;
        }
        samples.push_back({touch.id, touch.position, phase});
        // With began cleared, a tap pressed and lifted between two reads gives Began now and Ended
        // at the next read, which drops it.
        touch.began = false;
        touch.moved = false;
    }
    std::erase_if(touches_, [](const Touch& t) { return t.reported; });
    return samples;
}

void PointerDevice::Press(long long pointerId, Vec2 position) {
    // A repeated press of a pointer already down adds no second touch.
    if (DownTouch(pointerId) == nullptr) {
        touches_.push_back({pointerId, position});
    }
    if (primaryId_.has_value()) {
        return;
    }
    primaryId_ = pointerId;
    position_ = position;
    hasPosition_ = true;
    ReportAll(InputAction::Control::PointerPress, InputPhase::Started);
    ReportAll(InputAction::Control::PointerPress, InputPhase::Performed);
    ReportAll(InputAction::Control::PointerPosition, InputPhase::Performed);
    Notify(PointerEvent::Kind::Down);
}

void PointerDevice::Move(long long pointerId, Vec2 position) {
    if (Touch* touch = DownTouch(pointerId); touch != nullptr && touch->position != position) {
        touch->position = position;
        touch->moved = true;
    }
    // The mouse moves the cursor while no button is held; a finger only counts while it is the primary one.
    const bool isPrimary = primaryId_.has_value() ? *primaryId_ == pointerId : pointerId == MOUSE_ID;
    // With finger 5 primary, a move of finger 6 stops here after updating its own touch. The first
    // known position is reported even if it equals the initial value of position_.
    if (!isPrimary || (hasPosition_ && position == position_)) {
        return;
    }
    position_ = position;
    hasPosition_ = true;
    ReportAll(InputAction::Control::PointerPosition, InputPhase::Performed);
    Notify(PointerEvent::Kind::Move);
}

void PointerDevice::Release(long long pointerId, Vec2 position) {
    if (Touch* touch = DownTouch(pointerId)) {
        touch->moved = touch->moved || touch->position != position;
        touch->position = position;
        touch->ended = true;
    }
    if (!primaryId_.has_value() || *primaryId_ != pointerId) {
        return;
    }
    // Runs while the pointer is still primary, so a last change of position is reported before the
    // press is canceled. The touch has already ended, so Move leaves it alone.
    Move(pointerId, position);
    // Cleared before the reports, so callbacks see the pointer as up and a new press made by one
    // can become primary.
    primaryId_.reset();
    ReportAll(InputAction::Control::PointerPress, InputPhase::Canceled);
    Notify(PointerEvent::Kind::Up);
}

void PointerDevice::CancelPress() {
    for (Touch& touch : touches_) {
        // Reads ended before the next line sets it: a touch already lifted keeps its normal end,
        // and one still down becomes canceled.
        touch.canceled = touch.canceled || !touch.ended;
        touch.ended = true;
    }
    if (!primaryId_.has_value()) {
        return;
    }
    primaryId_.reset();
    ReportAll(InputAction::Control::PointerPress, InputPhase::Canceled);
    Notify(PointerEvent::Kind::Cancel);
}

void PointerDevice::AddListener(const void* owner, Listener listener) {
    listeners_.push_back({owner, std::move(listener)});
}

void PointerDevice::RemoveListeners(const void* owner) {
    std::erase_if(listeners_, [owner](const Owned& o) { return o.owner == owner; });
}

void PointerDevice::Attach(InputActionMap& map) {
    maps_.push_back(&map);
    if (!hasPosition_) {
        return;
    }
    // Only position actions are brought up to date; a press already held is not announced to the
    // new map.
    for (int i = 0; i < map.ActionCount(); ++i) {
        InputAction& action = map.ActionAt(i);
        if (action.GetControl() == InputAction::Control::PointerPosition) {
            action.Report(ContextFor(action, InputPhase::Started));
            action.Report(ContextFor(action, InputPhase::Performed));
        }
    }
}

void PointerDevice::Detach(InputActionMap& map, bool reportCancel) {
    const auto it = std::find(maps_.begin(), maps_.end(), &map);
    if (it == maps_.end()) {
        return;
    }
    // Removed before the cancels go out, so a callback that detaches the map again returns above,
    // and a ReportAll in progress skips it if its turn has not come.
    maps_.erase(it);
    if (!reportCancel) {
        return;
    }
    for (int i = 0; i < map.ActionCount(); ++i) {
        InputAction& action = map.ActionAt(i);
        const bool held = action.GetControl() == InputAction::Control::PointerPress && primaryId_.has_value();
        const bool reported = action.GetControl() == InputAction::Control::PointerPosition && hasPosition_;
        if (held || reported) {
            action.Report(ContextFor(action, InputPhase::Canceled));
        }
    }
}

void PointerDevice::ReportAll(InputAction::Control control, InputPhase phase) {
    // Callbacks may attach or detach maps, so the loop walks a copy and looks each address up in
    // the live list before using it. A map attached meanwhile waits for the next report.
    const std::vector<InputActionMap*> maps = maps_;
    for (InputActionMap* map : maps) {
        if (std::find(maps_.begin(), maps_.end(), map) == maps_.end()) {
            continue;
        }
        for (int i = 0; i < map->ActionCount(); ++i) {
            InputAction& action = map->ActionAt(i);
            if (action.GetControl() == control) {
                action.Report(ContextFor(action, phase));
            }
        }
    }
}

InputContext PointerDevice::ContextFor(const InputAction& action, InputPhase phase) const {
    InputContext c;
    c.phase = phase;
    if (action.GetControl() == InputAction::Control::PointerPress) {
        c.pressed = phase != InputPhase::Canceled;
        // A button's value is (1, 0) when started or performed and (0, 0) when canceled.
        c.value = {c.pressed ? 1.0f : 0.0f, 0.0f};
    } else {
        c.value = position_;
    }
    return c;
}

void PointerDevice::Notify(PointerEvent::Kind kind) {
    // Built once, so all listeners get the same position even if one of them moves the pointer.
    // The copied list means that a listener removed during the loop still receives this event.
    const PointerEvent event{kind, position_};
    const std::vector<Owned> due = listeners_;
    for (const Owned& o : due) {
        o.listener(event);
    }
}

} // namespace Platform
