// ResTransactorComponent: a pay zone that takes resources from the player one unit at a time until its prices
// are paid. Authored in content and reset when its entity is registered; the group below is the one its
// system iterates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/economy/ResCollectorComponent.h"
#include "game/economy/ResDotPoleComponent.h"
#include "game/economy/ResDropTransferAnimation.h"
#include "game/economy/ResItem.h"
#include "game/player/PlayerInputComponent.h"
#include "platform/math/Curve.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/BoundCallbackList.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class ResTransactorComponent final : public Kelbrin::ComponentOf<ResTransactorComponent> {
    KELBRIN_COMPONENT(ResTransactorComponent)

public:
    // Units of one item the zone asks for, and how many of them are paid.
    struct Price {
        Platform::AssetRef<ResItem> item;
        std::int32_t count = 0;

        // Runtime
        std::int32_t paidCount = 0;

        const ResItem* Item() const { return item.Get(); }
        std::int32_t Count() const { return count; }

        template <class V> void Visit(V& v) {
            v("item", item);
            v("count", count);
        }
    };

    // Random spread, on each axis, of where a paid model lands around endPos.
    static constexpr float END_POS_RANDOM_RANGE = 0.75f;
    // How much slower the player pays while still giving movement input.
    static constexpr float SLOW_DOWN_COOLDOWN_BETWEEN_DURATION_MULTIPLIER = 5.0f;

    // Properties
    bool isSaveable = false;
    std::string id;
    bool isInitiallyDetectable = true;
    // Paid strictly in list order.
    std::vector<Price> prices;
    // Run when everything is paid, and again at every start for a zone restored fully paid.
    Platform::BoundCallbackList onAllPaidBoundEvent;

    // Properties: External Components
    // Paying happens inside this volume.
    Platform::Handle<ColliderTriggerProxy> collectorNearCollider;
    // The price panel shows while the player is inside this one.
    Platform::Handle<ColliderTriggerProxy> collectorFarCollider;
    // The ground marker of the zone.
    Platform::Handle<Platform::SpriteView> circle;
    // Where paid models land.
    Platform::Handle<Platform::SceneObject> endPos;

    // Properties: ResDotPole
    std::string resDotPoleTitle;
    // Where the price panel stands; also the anchor of the completion effect.
    Platform::Handle<Platform::SceneObject> resDotPolePos;

    // Properties: Animation
    // Flight time of one paid model.
    float transferDuration = 0.66f;
    // Seconds between two paid units.
    float transferCooldownBetweenDuration = 0.1f;
    Platform::Curve transferPosCurve = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Curve transferPosCurveExtraY = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Curve transferScaleCurve = Platform::Curve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
    float delayCompleteVFX = 0.35f;
    Platform::Vec3 completeVFXPosOffset{0.0f, 1.22f, 0.0f};
    Platform::TemplateRef<Kelbrin::EntityComponent> completedVFXPrefab;

    // Runtime
    bool isDetectable = false;
    bool isTransacting = false;
    // The collector being charged, or none.
    Platform::Handle<ResCollectorComponent> currentCollector;
    // The interval now in force, and the time left to the next unit.
    float currentTransferCooldownBetweenDuration = 0.1f;
    float transferCooldownBetween = 0.0f;
    // Paid models in flight.
    std::vector<ResDropTransferAnimation::ParabolaAnimation> transferAnimations;
    // The price panel lent to this zone, or none.
    Platform::Handle<ResDotPoleComponent> resDotPole;
    // Filled by set-up from the siblings on the entity: run once when the last unit is paid, and after
    // every paid unit.
    Platform::CallbackList<> OnAllPaid;
    Platform::CallbackList<> OnPartlyPaid;
    // The player input whose stop callbacks hold this zone's handler (added under the component's own
    // address), or none.
    Platform::Handle<PlayerInputComponent> handlePlayerStopInput;

    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("id", id);
        v("isInitiallyDetectable", isInitiallyDetectable);
        v("prices", prices);
        v("onAllPaidBoundEvent", onAllPaidBoundEvent);
        v("collectorNearCollider", collectorNearCollider);
        v("collectorFarCollider", collectorFarCollider);
        v("circle", circle);
        v("endPos", endPos);
        v("resDotPoleTitle", resDotPoleTitle);
        v("resDotPolePos", resDotPolePos);
        v("transferDuration", transferDuration);
        v("transferCooldownBetweenDuration", transferCooldownBetweenDuration);
        v("transferPosCurve", transferPosCurve);
        v("transferPosCurveExtraY", transferPosCurveExtraY);
        v("transferScaleCurve", transferScaleCurve);
        v("delayCompleteVFX", delayCompleteVFX);
        v("completeVFXPosOffset", completeVFXPosOffset);
        v("completedVFXPrefab", completedVFXPrefab);
    }
    // Reports prices without an item or with a count below 1, and negative durations.
    void Validate(Platform::FieldIssues& issues);

    bool IsAllPaid() const {
        for (const Price& price : prices) {
            if (price.paidCount < price.count) {
                return false;
            }
        }
        return true;
    }
    // The sum of the paid counts over the sum of the counts; 1 for no price.
    float PaidRatio() const;

    // Sets every run-time field back to its start value.
    void ResetRuntimeData();
};

class ResTransactorComponentGroup final
    : public Kelbrin::ComponentGroup<ResTransactorComponentGroup, ResTransactorComponent> {
    KELBRIN_GROUP(ResTransactorComponentGroup)
};

} // namespace Tavrilo
