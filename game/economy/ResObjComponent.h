// ResObjComponent: a resource object (a tree, a rock, a crate) that throws drops as it loses health and
// regrows after it died: its drop templates and landing area, its regrowth, and the run-time state. The
// health itself is a HealthComponent on the same entity. Authored in content and reset when its entity is
// registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/ResObjID.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ResObjComponent final : public Kelbrin::ComponentOf<ResObjComponent> {
    KELBRIN_COMPONENT(ResObjComponent)

public:
    enum class DropMode : std::int32_t {
        // Each drop request throws at most one drop: the first template whose chance passes.
        One = 0,
        // Each drop request gives every template its own draw.
        All = 1,
    };

    // One drop template and the chance, 0 to 1, that a request throws it.
    struct ResDropProperties {
        Platform::TemplateRef<Kelbrin::EntityComponent> prefab;
        float chance = 1.0f;

        const Platform::TemplateRef<Kelbrin::EntityComponent>& Prefab() const { return prefab; }
        float Chance() const { return chance; }

        template <class V> void Visit(V& v) {
            v("prefab", prefab);
            v("chance", chance);
        }
    };

    // Seconds between regrowth attempts once the cool-down has run out and regrowth was refused.
    static constexpr float TRY_REGENERATE_AGAIN_COOLDOWN = 1.0f;

    // Properties: Drop
    // The kind of object, as quests count it; may be none.
    Platform::AssetRef<ResObjID> id;
    std::vector<ResDropProperties> resDropPrefabs;
    DropMode dropMode = DropMode::One;
    // Drops over the object's full health.
    std::int32_t maxDropCount = 5;
    // Landing distance from the object, in world units.
    float dropRadiusMax = 3.5f;
    float dropRadiusMin = 1.75f;
    // Where drops start, relative to the object's world position.
    Platform::Vec3 dropStartPosOffset{0.0f, 2.0f, 0.0f};
    // Landing direction in degrees, in the ground plane from world +x towards +z.
    float dropAngleMin = 225.0f;
    float dropAngleMax = 405.0f;

    // Properties: Regenerate
    bool canRegenerate = true;
    // While the player stands in this trigger the object does not regrow.
    Platform::Handle<ColliderTriggerProxy> regenerateCollider;
    // Seconds from death to regrowth.
    float regenerateCooldownDuration = 3.0f;
    // Where an object that is already dead when set up is placed; may be none.
    Platform::Handle<Platform::SceneObject> regeneratePos;

    // Runtime
    // Alive and able to drop.
    bool canDrop = true;
    // Seconds left of the running cool-down; below 0 the clock stands.
    float regenerateCooldown = 0.0f;
    bool isPlayerInRegenerateCollider = false;
    // Drops thrown since the object was last at full health (or as its restored health implies).
    std::int32_t droppedCount = 0;
    // Filled by set-up; never saved. Invoked when the object regrows.
    Platform::CallbackList<> OnRegenerated;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("resDropPrefabs", resDropPrefabs);
        v("dropMode", dropMode);
        v("maxDropCount", maxDropCount);
        v("dropRadiusMax", dropRadiusMax);
        v("dropRadiusMin", dropRadiusMin);
        v("dropStartPosOffset", dropStartPosOffset);
        v("dropAngleMin", dropAngleMin);
        v("dropAngleMax", dropAngleMax);
        v("canRegenerate", canRegenerate);
        v("regenerateCollider", regenerateCollider);
        v("regenerateCooldownDuration", regenerateCooldownDuration);
        v("regeneratePos", regeneratePos);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        canDrop = true;
        isPlayerInRegenerateCollider = false;
        regenerateCooldown = regenerateCooldownDuration;
        droppedCount = 0;
        OnRegenerated.Clear();
    }
};

class ResObjComponentGroup final : public Kelbrin::ComponentGroup<ResObjComponentGroup, ResObjComponent> {
    KELBRIN_GROUP(ResObjComponentGroup)
};

} // namespace Tavrilo

namespace Platform {
template <> struct EnumNames<Tavrilo::ResObjComponent::DropMode> {
    static constexpr EnumEntry ENTRIES[] = {{0, "One"}, {1, "All"}};
};
} // namespace Platform
