// Behaviour classes by the names content files use: content loading creates a scene object's behaviours
// from their "type" through here. Each layer registers its own classes once at start-up (the framework's,
// the game's, the platform's views and colliders); registering a class again changes nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Platform {

class BehaviourRegistry {
public:
    // Registers T under T::TYPE_NAME; T must be default-constructible.
    template <class T> static void Register() {
        static_assert(std::is_default_constructible_v<T>, "content creates behaviours without arguments");
        Add(T::TYPE_NAME, &NewBehaviourOf<T>);
    }
    // A new, unattached behaviour of the class called typeName, or null when no class has that name.
    static std::unique_ptr<Behaviour> Create(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
    // Every registered name, in registration order.
    static std::vector<std::string_view> TypeNames();

private:
    using Factory = std::unique_ptr<Behaviour> (*)();
    static void Add(std::string_view typeName, Factory factory);
};

} // namespace Platform
