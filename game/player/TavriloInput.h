// The game's input actions: one map, "Player", with "Tap" (a button on the primary pointer's press) and
// "TapPos" (the primary pointer's screen position in pixels, reported as soon as the map is enabled and
// whenever it changes). Callback objects implement IPlayerActions; adding one attaches OnTap to every
// phase of "Tap" and OnTapPos to every phase of "TapPos".
#pragma once

#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionMap.h"

namespace Platform {
class PointerDevice;
}

namespace Tavrilo {

class TavriloInput {
public:
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnTap(const Platform::InputContext& context) = 0;
        virtual void OnTapPos(const Platform::InputContext& context) = 0;
    };

    // The "Player" map of the input, with its two actions.
    class PlayerActions {
    public:
        explicit PlayerActions(Platform::InputActionMap& map);

        Platform::InputAction& Tap() const { return *tap_; }
        Platform::InputAction& TapPos() const { return *tapPos_; }
        void Enable() { map_->Enable(); }
        void Disable() { map_->Disable(); }
        bool enabled() const { return map_->Enabled(); }
        // Ignores an object already added.
        void AddCallbacks(IPlayerActions* instance);
        void RemoveCallbacks(IPlayerActions* instance);
        // Replaces every added object by instance (null: by none).
        void SetCallbacks(IPlayerActions* instance);

    private:
        Platform::InputActionMap* map_;
        Platform::InputAction* tap_;
        Platform::InputAction* tapPos_;
        std::vector<IPlayerActions*> callbacks_;
    };

    // The actions read the device, which must outlive the input.
    explicit TavriloInput(Platform::PointerDevice& device);
    TavriloInput(const TavriloInput&) = delete;
    TavriloInput& operator=(const TavriloInput&) = delete;

    void Enable() { player_.Enable(); }
    void Disable() { player_.Disable(); }
    // An action of the set by name ("Tap", "TapPos"), or null.
    Platform::InputAction* FindAction(std::string_view name) const { return map_.FindAction(name); }

    PlayerActions& Player() { return player_; }

private:
    Platform::InputActionMap map_;
    PlayerActions player_;
};

} // namespace Tavrilo
