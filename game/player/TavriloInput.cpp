/*
 * Builds the two-action map and passes every phase of both actions on to the registered callback
 * objects. Listeners are added under the callback object's pointer, which is what lets
 * RemoveCallbacks drop them again by that same pointer.
 */
#include "game/player/TavriloInput.h"

#include <algorithm>

namespace Tavrilo {

namespace {

constexpr Platform::InputPhase PHASES[] = {Platform::InputPhase::Started, Platform::InputPhase::Performed,
                                           Platform::InputPhase::Canceled};

Platform::InputActionMap& WithPlayerActions(Platform::InputActionMap& map) {
    map.AddAction("Tap", Platform::InputAction::Type::Button, Platform::InputAction::Control::PointerPress);
    map.AddAction("TapPos", Platform::InputAction::Type::Value,
                  Platform::InputAction::Control::PointerPosition);
    return map;
}

} // namespace

// map_ has to stay declared before player_: members initialise in that order, and the actions must
// be in the map before PlayerActions looks them up by name and keeps the pointers.
TavriloInput::TavriloInput(Platform::PointerDevice& device)
    : map_(device, "Player"), player_(WithPlayerActions(map_)) {}

TavriloInput::PlayerActions::PlayerActions(Platform::InputActionMap& map)
    : map_(&map), tap_(map.FindAction("Tap")), tapPos_(map.FindAction("TapPos")) {}

void TavriloInput::PlayerActions::AddCallbacks(IPlayerActions* instance) {
    if (instance == nullptr || std::ranges::find(callbacks_, instance) != callbacks_.end()) {
        return;
    }
    callbacks_.push_back(instance);
    for (const Platform::InputPhase phase : PHASES) {
        // The lambdas keep the raw pointer, so an instance must be removed before it is destroyed.
        tap_->AddListener(instance, phase,
                          [instance](const Platform::InputContext& c) { instance->OnTap(c); });
        tapPos_->AddListener(instance, phase,
                             [instance](const Platform::InputContext& c) { instance->OnTapPos(c); });
    }
}

void TavriloInput::PlayerActions::RemoveCallbacks(IPlayerActions* instance) {
    tap_->RemoveListeners(instance);
    tapPos_->RemoveListeners(instance);
    std::erase(callbacks_, instance);
}

void TavriloInput::PlayerActions::SetCallbacks(IPlayerActions* instance) {
    // Loops over a copy because RemoveCallbacks erases from callbacks_, which would invalidate the
    // loop's iterators.
    for (IPlayerActions* added : std::vector<IPlayerActions*>(callbacks_)) {
        RemoveCallbacks(added);
    }
    AddCallbacks(instance);
}

} // namespace Tavrilo
