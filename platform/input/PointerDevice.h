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

    std::vector<InputActionMap*> maps_;
    std::vector<Owned> listeners_;
    std::optional<long long> primaryId_;
    bool hasPosition_ = false;
    Vec2 position_;
};

} // namespace Platform
