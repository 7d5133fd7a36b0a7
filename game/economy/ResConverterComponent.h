// ResConverterComponent: a station that turns units of one resource item into another over time. Authored in
// content and reset when its entity is registered; the group below is the one its system iterates.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResDropComponent.h"
#include "game/economy/ResDropTransferAnimation.h"
#include "game/economy/ResItem.h"
#include "game/economy/StaticDotPole_ConvesionComponent.h"
#include "game/player/PlayerInputComponent.h"
#include "platform/math/Curve.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ResConverterComponent final : public Kelbrin::ComponentOf<ResConverterComponent> {
    KELBRIN_COMPONENT(ResConverterComponent)

public:
    // Half the range, per axis, of the random offset of a paid model's landing point.
    static constexpr float END_POS_RANDOM_RANGE = 0.75f;
    // The payment interval is this many times longer while the player is still walking.
    static constexpr float SLOW_DOWN_COOLDOWN_BETWEEN_DURATION = 5.0f;

    // Properties
    bool isSaveable = false;
    std::string id;
    bool isInitiallyActive = false;
    Platform::AssetRef<ResItem> fromItem;
    // Input units per batch.
    std::int32_t fromCount = 5;
    Platform::AssetRef<ResItem> toItem;
    // Output units per batch.
    std::int32_t toCount = 1;
    // Running time per batch, in seconds.
    float baseConvertDuration = 3.0f;
    // The pay zone.
    Platform::Handle<ColliderTriggerProxy> colliderProxy;
    // Where paid models land.
    Platform::Handle<Platform::SceneObject> endPos;

    // Properties (label)
    Platform::TemplateRef<Kelbrin::EntityComponent> dotPolePrefab;
    // The zone in which the label is shown.
    Platform::Handle<ColliderTriggerProxy> showDotPoleCollider;
    Platform::Handle<Platform::SceneObject> dotPolePos;

    // Properties: Animation
    float transferDuration = 0.66f;
    float transferCooldownBetweenDuration = 0.1f;
    Platform::Curve transferPosCurve = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Curve transferPosCurveExtraY = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Curve transferScaleCurve = Platform::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);

    // Properties: Animation Collect
    // One token per this many finished output units (0: none).
    std::int32_t spawnFakeResDropEveryCount = 1;
    Platform::TemplateRef<Kelbrin::EntityComponent> fakeResDropPrefab;
    // Its direct children are the token slots.
    Platform::Handle<Platform::SceneObject> fakeResDropParent;

    // Runtime
    bool isActive = false;

    // Runtime: Transaction
    bool isTransacting = false;
    Platform::Handle<ResCollectorComponent> currentCollector;
    float currentTransferCooldownBetweenDuration = 0.1f;
    float transferCooldownBetween = 0.0f;
    std::vector<ResDropTransferAnimation::ParabolaAnimation> transferAnimations;
    // The stop-input handler added to the player in the pay zone, kept to be removed on exit.
    Platform::Handle<PlayerInputComponent> handlePlayerStopInput;

    // Runtime: Conversion
    // Input units queued.
    std::int32_t currentUnconvertedCount = 0;
    // Output units waiting.
    std::int32_t currentConvertedCount = 0;
    // Time to the next input unit burnt, and to the next batch, in seconds.
    float decreaseCooldown = 0.6f;
    float convertCooldown = 3.0f;
    Platform::Handle<StaticDotPole_ConvesionComponent> currentDotPole;
    Platform::Handle<PlayerInputComponent> currentPlayer;

    // Runtime: Fake Res Drop
    // The tokens now shown.
    std::vector<Platform::Handle<ResDropComponent>> fakeResDrops;

    float CurrentConvertDuration() const { return baseConvertDuration; }
    // The running time one input unit buys.
    float CurrentDecreaseDuration() const { return baseConvertDuration / static_cast<float>(fromCount); }

    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("id", id);
        v("isInitiallyActive", isInitiallyActive);
        v("fromItem", fromItem);
        v("fromCount", fromCount);
        v("toItem", toItem);
        v("toCount", toCount);
        v("baseConvertDuration", baseConvertDuration);
        v("colliderProxy", colliderProxy);
        v("endPos", endPos);
        v("dotPolePrefab", dotPolePrefab);
        v("showDotPoleCollider", showDotPoleCollider);
        v("dotPolePos", dotPolePos);
        v("transferDuration", transferDuration);
        v("transferCooldownBetweenDuration", transferCooldownBetweenDuration);
        v("transferPosCurve", transferPosCurve);
        v("transferPosCurveExtraY", transferPosCurveExtraY);
        v("transferScaleCurve", transferScaleCurve);
        v("spawnFakeResDropEveryCount", spawnFakeResDropEveryCount);
        v("fakeResDropPrefab", fakeResDropPrefab);
        v("fakeResDropParent", fakeResDropParent);
    }
    // Reports counts and durations that would divide by zero or run backwards (each repaired to its
    // default).
    void Validate(Platform::FieldIssues& issues) {
        Platform::RequirePositive(fromCount, 5, "fromCount", issues);
        Platform::RequireNotNegative(toCount, 1, "toCount", issues);
        Platform::RequirePositive(baseConvertDuration, 3.0f, "baseConvertDuration", issues);
        Platform::RequirePositive(transferDuration, 0.66f, "transferDuration", issues);
        Platform::RequireNotNegative(transferCooldownBetweenDuration, 0.1f, "transferCooldownBetweenDuration",
                                     issues);
        Platform::RequireNotNegative(spawnFakeResDropEveryCount, 1, "spawnFakeResDropEveryCount", issues);
    }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        currentCollector = nullptr;
        isTransacting = false;
        isActive = isInitiallyActive;
        currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
        transferCooldownBetween = 0.0f;
        transferAnimations.clear();
        handlePlayerStopInput = nullptr;
        currentUnconvertedCount = 0;
        currentConvertedCount = 0;
        decreaseCooldown = CurrentDecreaseDuration();
        convertCooldown = baseConvertDuration;
        currentDotPole = nullptr;
        currentPlayer = nullptr;
        fakeResDrops.clear();
    }
};

class ResConverterComponentGroup final
    : public Kelbrin::ComponentGroup<ResConverterComponentGroup, ResConverterComponent> {
    KELBRIN_GROUP(ResConverterComponentGroup)
};

} // namespace Tavrilo
