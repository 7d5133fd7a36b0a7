// The primary pointer (the first finger down, or the mouse's left button and cursor) and what it feeds:
// the enabled action maps, then the raw pointer listeners (the UI). Only the primary pointer counts;
// further fingers are ignored until it lifts. Positions are screen units (platform/render/Screen.h) from
// the bottom-left corner.
//
// Reports, all on the caller's thread and at once:
// - press: "press" actions Started, then Performed; then "position" actions Performed with the press
//   position, even when it did not change (a still finger must still place what follows the pointer);
// - move: "position" actions Performed when the position changed;
// - release or cancel: "press" actions Canceled.
// Every finger (the primary one and the others) is also kept as a touch, for the touch helper that reads
// them once a frame with the phase each reached since its last read.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/math/Vec2.h"

namespace Platform {

class InputActionMap;

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    Vec2 position;
};

// A pointer that is down (or went up since the last read) and what it did since the last read.
struct TouchSample {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    long long id = 0;
    Vec2 position;
    Phase phase = Phase::Began;
};

class PointerDevice {
public:
    using Listener = std::function<void(const PointerEvent&)>;

    // The id the window backend gives the mouse; touches use their finger ids.
    static constexpr long long MOUSE_ID = -1;

    void Press(long long pointerId, Vec2 position);
    void Move(long long pointerId, Vec2 position);
    void Release(long long pointerId, Vec2 position);
    // Ends a press that will never see its release (focus lost, touch canceled by the system).
    void CancelPress();

    bool IsPressed() const { return primaryId_.has_value(); }
    bool HasPosition() const { return hasPosition_; }
    Vec2 Position() const { return position_; }

    // The touches in the order they went down, each with its phase since the previous call: Began for a
    // new one (a touch that also went up is Ended at the next call), then Ended or Canceled once, else
    // Moved or Stationary. One reader calls it once a frame.
    std::vector<TouchSample> ReadTouches();

    // Raw pointer events for the UI, after the actions; keyed by owner for removal.
    void AddListener(const void* owner, Listener listener);
    void RemoveListeners(const void* owner);

private:
    friend class InputActionMap;

    void Attach(InputActionMap& map);
    // Detaches the map; with reportCancel, a held press and a reported position are canceled first.
    void Detach(InputActionMap& map, bool reportCancel);
    // Reports phase to every action bound to control in the attached maps, maps in attach order. Maps
    // detached by an earlier callback of the same report are skipped.
    void ReportAll(InputAction::Control control, InputPhase phase);
    InputContext ContextFor(const InputAction& action, InputPhase phase) const;
    void Notify(PointerEvent::Kind kind);

    struct Owned {
        const void* owner;
        Listener listener;
    };

    struct Touch {
        long long id;
        Vec2 position;
        bool began = true;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
        // Its end has been read: it goes.
        bool reported = false;
    };
    // The touch of a finger still down, or null.
    Touch* DownTouch(long long pointerId);

    std::vector<Touch> touches_;
    std::vector<InputActionMap*> maps_;
    std::vector<Owned> listeners_;
    std::optional<long long> primaryId_;
    bool hasPosition_ = false;
    Vec2 position_;
};

} // namespace Platform
