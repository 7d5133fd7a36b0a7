// The base of the scene invokers: scene behaviours whose one operation, InvokeGE, raises a bus event for
// an authored target. Authored callbacks (trigger volumes, animation relays) call it by the name
// "InvokeGE". They reach the bus through the running game (its manager) and do nothing without
// one; a target given as an entity component counts only once its entity is built and holds the
// component the event needs.
#pragma once

#include "framework/ecs/EntityComponent.h"
#include "framework/event/GameEvent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"

namespace Tavrilo {

class GameEventHost;

class GEInvoker : public Platform::Behaviour {
public:
    virtual void InvokeGE() = 0;

    // Makes "InvokeGE" callable from bound callbacks on every invoker.
    static void RegisterBoundMethods();

protected:
    // The running game (its manager) in the loaded scenes, or null.
    GameEventHost* FindGameHost() const;
    // The bus of the running game, or null before start-up or without one.
    Kelbrin::GameEvent* FindGameEvent() const;

    // The target's component of type T when its entity is built and holds one, else null.
    template <class T> static T* BuiltComponent(const Platform::Handle<Kelbrin::EntityComponent>& target) {
        const Kelbrin::EntityComponent* ec = target.Get();
        if (ec == nullptr || ec->owner == nullptr) {
            return nullptr;
        }
        return ec->owner->GetComponent<T>();
    }
    // Raises the bus field with the target's component of type T, when there is a bus and the target
    // counts.
    template <class T, class Slot>
    void RaiseForTarget(Slot Kelbrin::GameEvent::*field,
                        const Platform::Handle<Kelbrin::EntityComponent>& target) const {
        Kelbrin::GameEvent* bus = FindGameEvent();
        T* component = BuiltComponent<T>(target);
        if (bus != nullptr && component != nullptr) {
            (bus->*field).Raise(*component);
        }
    }
};

} // namespace Tavrilo
