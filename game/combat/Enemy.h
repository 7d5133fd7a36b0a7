// Enemy: a kind of enemy that the enemy spawners draw from: its id and the pooled template of the enemy
// entity.
#pragma once

#include <string>
#include <string_view>

#include "framework/ecs/EntityComponent.h"
#include "platform/reflect/Asset.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class Enemy final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "Enemy";

    std::string id;
    Platform::TemplateRef<Kelbrin::EntityComponent> prefab;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("prefab", prefab);
    }

    const std::string& ID() const { return id; }
    const Platform::TemplateRef<Kelbrin::EntityComponent>& Prefab() const { return prefab; }
};

} // namespace Tavrilo
