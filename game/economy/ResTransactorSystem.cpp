/*
 * Drives pay zones from trigger callbacks and a per-frame tick. When an entity is registered, its
 * zone is reset, hooked to its two trigger volumes and sibling components, and given its saved
 * counts. Entering the inner volume only records the collector and an interval; the tick then
 * counts down and charges one unit at a time, which updates the panel, launches a model and, on
 * the last unit, completes the zone. State lives in the component, so the handlers and the tick
 * work together through its fields. Load has to come before registration for saved counts to be
 * found.
 */
#include "game/economy/ResTransactorSystem.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/haptics/HapticsType.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/PoolSpawning.h"
#include "game/economy/ResConverterComponent.h"
#include "game/economy/StaticDotPoleShowerComponent.h"
#include "game/player/PlayerInputComponent.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/progression/UpgradeDotPoleShowerComponent.h"
#include "platform/Services.h"
#include "platform/time/Random.h"

namespace Tavrilo {

namespace {

// The entity of the collider's object, when it is built.
Kelbrin::Entity* EntityOf(const Platform::Collider& other) {
    Kelbrin::EntityComponent* ec = nullptr;
    // Null covers both a collider without an entity component and a component that has no owner
    // yet, so callers test just the result.
    return EntityComponentProxyUtility::TryGetEntityComponent(other, ec) ? ec->owner : nullptr;
}

// A zone may lack either volume, and a proxy may lack its collider; both cases are skipped
// silently.
void SetColliderEnabled(const Platform::Handle<ColliderTriggerProxy>& proxy, bool enabled) {
    const ColliderTriggerProxy* trigger = proxy.Get();
    if (trigger != nullptr && trigger->Collider() != nullptr) {
        trigger->Collider()->SetEnabled(enabled);
    }
}

void ShowCircle(ResTransactorComponent& transactor, bool shown) {
    if (Platform::SpriteView* circle = transactor.circle.Get()) {
        circle->GetSceneObject().SetActive(shown);
    }
}

} // namespace

void ResTransactorSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResTransactorSystem::OnSpawnedEntity>(this);
    gameEvent->OnEnableResTransactorDetectable.Attach<&ResTransactorSystem::OnEnableResTransactorDetectable>(
        this);
}

void ResTransactorSystem::Load(GameData& gameData) {
    // Keeps a pointer into the save document rather than a copy, so Save writes straight into it
    // and the document must outlive its use here.
    saveDatas = &gameData.Save().resTransactorDatas;
}

// Updates the record with the zone's id or appends a new one. Records of zones that are not
// registered at the moment stay untouched, so their progress is kept.
void ResTransactorSystem::Save(GameData&) {
    entityManager->Foreach<ResTransactorComponentGroup>([this](ResTransactorComponentGroup& group) {
        const ResTransactorComponent& transactor = *group.data1;
        if (!transactor.isSaveable || transactor.id.empty()) {
            return;
        }
        GameData::ResTransactorData* record = nullptr;
        for (GameData::ResTransactorData& stored : *saveDatas) {
            if (stored.ID() == transactor.id) {
                record = &stored;
                break;
            }
        }
        if (record == nullptr) {
            // The address is good only until the list grows again, which is why it is filled
            // within this same pass and not stored.
            record = &saveDatas->emplace_back(transactor.id, std::vector<GameData::ResCountData>{});
        }
        // The counts are rebuilt from scratch, so items no longer among the prices drop out of the
        // record. A price without an item has no ID to be stored under and is left out.
        record->ResCountDatas().clear();
        for (const ResTransactorComponent::Price& price : transactor.prices) {
            if (const ResItem* item = price.Item()) {
                record->ResCountDatas().emplace_back(item->ID(), price.paidCount);
            }
        }
    });
}

// The order matters. The reset zeroes the counts and empties the callback lists, so it precedes
// both loading and wiring. Detectability is set before the loaded state is applied, because that
// step reads it and may hide the marker again for a zone already paid.
void ResTransactorSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    ResTransactorComponent* transactor = entity.GetComponent<ResTransactorComponent>();
    if (transactor == nullptr) {
        return;
    }
    transactor->ResetRuntimeData();
    Subscribe(*transactor);
    WireSiblings(*transactor);
    SetDetectable(*transactor, transactor->isInitiallyDetectable);
    LoadPaidCounts(*transactor);
    ApplyLoaded(*transactor);
}

// The callbacks capture the component by raw pointer, so it must stay alive and in place for as
// long as the proxies can call them. Old handlers are cleared first so that registering the entity
// again does not make each trigger act twice.
void ResTransactorSystem::Subscribe(ResTransactorComponent& transactor) {
    ResTransactorComponent* zone = &transactor;
    if (ColliderTriggerProxy* far = transactor.collectorFarCollider.Get()) {
        far->ClearEvents();
        far->OnTriggerEnterEvent.Add(this,
                                     [this, zone](Platform::Collider& other) { OnFarEnter(*zone, other); });
        far->OnTriggerExitEvent.Add(this,
                                    [this, zone](Platform::Collider& other) { OnFarExit(*zone, other); });
    }
    if (ColliderTriggerProxy* near = transactor.collectorNearCollider.Get()) {
        near->ClearEvents();
        near->OnTriggerEnterEvent.Add(this,
                                      [this, zone](Platform::Collider& other) { OnNearEnter(*zone, other); });
        near->OnTriggerExitEvent.Add(this,
                                     [this, zone](Platform::Collider& other) { OnNearExit(*zone, other); });
    }
}

// Connects payment progress to the components on the same entity. Only the builder hears about
// each unit; the others are told at completion. The callbacks hold raw sibling pointers and
// therefore rely on the siblings living as long as the zone.
void ResTransactorSystem::WireSiblings(ResTransactorComponent& transactor) {
    Kelbrin::Entity& entity = *transactor.owner;
    Kelbrin::GameEvent* bus = gameEvent;
    if (BuildingBuilderComponent* builder = entity.GetComponent<BuildingBuilderComponent>()) {
        ResTransactorComponent* zone = &transactor;
        // The ratio is computed when the callback runs, after the unit has been counted: the third
        // unit of a total of five reports 0.6, and the last one reports 1 before the completion
        // callback follows.
        transactor.OnPartlyPaid.Add(
            this, [bus, zone, builder] { bus->OnBuildBuildingPartly.Raise(*builder, zone->PaidRatio()); });
        transactor.OnAllPaid.Add(this, [bus, builder] { bus->OnBuildBuildingCompletely.Raise(*builder); });
    }
    if (UpgradeDotPoleShowerComponent* shower = entity.GetComponent<UpgradeDotPoleShowerComponent>()) {
        transactor.OnAllPaid.Add(this, [bus, shower] { bus->OnActivateUpgradeDotPoleShower.Raise(*shower); });
    }
    if (StaticDotPoleShowerComponent* shower = entity.GetComponent<StaticDotPoleShowerComponent>()) {
        transactor.OnAllPaid.Add(this, [bus, shower] { bus->OnActivateStaticDotPoleShower.Raise(*shower); });
    }
    if (ResConverterComponent* converter = entity.GetComponent<ResConverterComponent>()) {
        transactor.OnAllPaid.Add(this, [bus, converter] { bus->OnActivateResConverter.Raise(*converter); });
    }
}

// Marker, flag and both colliders change together. The flag is still tested in the enter handlers,
// so a zone that is not detectable ignores entries even if a trigger reports one.
void ResTransactorSystem::SetDetectable(ResTransactorComponent& transactor, bool detectable) const {
    transactor.isDetectable = detectable;
    ShowCircle(transactor, detectable);
    SetColliderEnabled(transactor.collectorNearCollider, detectable);
    SetColliderEnabled(transactor.collectorFarCollider, detectable);
}

// Restores progress by item ID, not by position, so prices may be reordered in content without
// mixing up their counts. A price with no stored entry keeps the 0 from the reset, and a stored
// item that no price asks for is ignored.
void ResTransactorSystem::LoadPaidCounts(ResTransactorComponent& transactor) const {
    if (!transactor.isSaveable || transactor.id.empty()) {
        return;
    }
    for (const GameData::ResTransactorData& stored : *saveDatas) {
        if (stored.ID() != transactor.id) {
            continue;
        }
        for (const GameData::ResCountData& paid : stored.ResCountDatas()) {
            for (ResTransactorComponent::Price& price : transactor.prices) {
                if (price.Item() != nullptr && price.Item()->ID() == paid.ID()) {
                    price.paidCount = paid.PaidCount();
                    break;
                }
            }
        }
        return;
    }
}

// A zone with an empty price list also counts as paid, so it goes straight to the activations at
// registration. Otherwise the marker simply follows the detectable flag.
void ResTransactorSystem::ApplyLoaded(ResTransactorComponent& transactor) {
    if (!transactor.IsAllPaid()) {
        ShowCircle(transactor, transactor.isDetectable);
        return;
    }
    ShowCircle(transactor, false);
    RaiseActivations(transactor);
    transactor.onAllPaidBoundEvent.Invoke();
}

// Repeats for a restored zone what its completion callbacks would have told these siblings. The
// builder is not among them: no build event is raised from here. The calls go directly to the bus,
// so OnAllPaid is not run.
void ResTransactorSystem::RaiseActivations(ResTransactorComponent& transactor) const {
    Kelbrin::Entity& entity = *transactor.owner;
    if (StaticDotPoleShowerComponent* shower = entity.GetComponent<StaticDotPoleShowerComponent>()) {
        gameEvent->OnActivateStaticDotPoleShower.Raise(*shower);
    }
    if (UpgradeDotPoleShowerComponent* shower = entity.GetComponent<UpgradeDotPoleShowerComponent>()) {
        gameEvent->OnActivateUpgradeDotPoleShower.Raise(*shower);
    }
    if (ResConverterComponent* converter = entity.GetComponent<ResConverterComponent>()) {
        gameEvent->OnActivateResConverter.Raise(*converter);
    }
}

void ResTransactorSystem::OnEnableResTransactorDetectable(ResTransactorComponent& transactor) {
    // A finished zone must not get its marker back.
    if (transactor.IsAllPaid()) {
        return;
    }
    // The reset copies this flag into the run-time one, so setting it keeps the zone detectable if
    // its entity is registered again.
    transactor.isInitiallyDetectable = true;
    SetDetectable(transactor, true);
}

void ResTransactorSystem::OnFarEnter(ResTransactorComponent& transactor, Platform::Collider& other) {
    const Kelbrin::Entity* entity = EntityOf(other);
    // Completion leaves the colliders enabled, so the paid test is what stops a panel from being
    // requested again for a finished zone.
    if (!transactor.isDetectable || transactor.IsAllPaid() || entity == nullptr ||
        !entity->HasComponent<ResCollectorComponent>()) {
        return;
    }
    // Leaving the volume hides the panel but does not give it back, so a later entry reuses the
    // one already held. The request may yield none, hence the check below.
    if (!transactor.resDotPole) {
        transactor.resDotPole = gameEvent->OnSpawnResDotPole.Raise();
    }
    if (ResDotPoleComponent* pole = transactor.resDotPole.Get()) {
        ResDotPoleData data = PoleData(transactor);
        // Filled before it is shown, so the panel does not appear with old counts.
        gameEvent->OnUpdateResDotPole.Raise(*pole, data);
        gameEvent->OnShowResDotPole.Raise(*pole);
    }
}

// Detectability is not tested here, so a panel that is already up still gets hidden if the zone
// was switched off in the meantime. After completion there is no panel left to hide.
void ResTransactorSystem::OnFarExit(ResTransactorComponent& transactor, Platform::Collider& other) {
    const Kelbrin::Entity* entity = EntityOf(other);
    ResDotPoleComponent* pole = transactor.resDotPole.Get();
    if (entity != nullptr && entity->HasComponent<ResCollectorComponent>() && pole != nullptr) {
        gameEvent->OnHideResDotPole.Raise(*pole);
    }
}

void ResTransactorSystem::OnNearEnter(ResTransactorComponent& transactor, Platform::Collider& other) {
    const Kelbrin::Entity* entity = EntityOf(other);
    if (!transactor.isDetectable || entity == nullptr) {
        return;
    }
    ResCollectorComponent* collector = entity->GetComponent<ResCollectorComponent>();
    PlayerInputComponent* input = entity->GetComponent<PlayerInputComponent>();
    if (collector == nullptr || input == nullptr) {
        return;
    }
    // With the default 0.1 s, a player who is still moving on entry pays every 0.5 s, which leaves
    // time to cross a zone without spending much.
    transactor.currentTransferCooldownBetweenDuration =
        input->isInputting ? transactor.transferCooldownBetweenDuration *
                                 ResTransactorComponent::SLOW_DOWN_COOLDOWN_BETWEEN_DURATION_MULTIPLIER
                           : transactor.transferCooldownBetweenDuration;
    // A further entry during a payment changes the interval but neither the collector nor the
    // running countdown. On a fresh start the countdown begins at a full interval, so the first
    // unit is not taken at the moment of entry.
    if (!transactor.isTransacting) {
        transactor.currentCollector = collector;
        transactor.isTransacting = true;
        transactor.transferCooldownBetween = transactor.currentTransferCooldownBetweenDuration;
    }
    // The old handler goes first, so the zone has at most one on a player's input even when entry
    // is reported repeatedly. The component's address is the key that finds it again.
    if (PlayerInputComponent* held = transactor.handlePlayerStopInput.Get()) {
        held->OnStopped.Remove(&transactor);
    }
    ResTransactorComponent* zone = &transactor;
    // Only the interval changes, not the countdown in progress: with 0.3 s left of a slow 0.5 s,
    // that wait still runs out, and the next one takes 0.1 s.
    input->OnStopped.Add(&transactor, [zone] {
        zone->currentTransferCooldownBetweenDuration = zone->transferCooldownBetweenDuration;
    });
    transactor.handlePlayerStopInput = input;
}

void ResTransactorSystem::OnNearExit(ResTransactorComponent& transactor, Platform::Collider& other) {
    const Kelbrin::Entity* entity = EntityOf(other);
    ResCollectorComponent* current = transactor.currentCollector.Get();
    // Only the collector being charged can end the payment; another one leaving the volume changes
    // nothing.
    if (entity == nullptr || current == nullptr || entity->GetComponent<ResCollectorComponent>() != current) {
        return;
    }
    PlayerInputComponent* input = entity->GetComponent<PlayerInputComponent>();
    if (input == nullptr) {
        return;
    }
    transactor.currentCollector = nullptr;
    transactor.isTransacting = false;
    // Taken off the stored input before the handle is cleared, since the handle is the zone's only
    // way back to it.
    if (PlayerInputComponent* held = transactor.handlePlayerStopInput.Get()) {
        held->OnStopped.Remove(&transactor);
    }
    transactor.handlePlayerStopInput = nullptr;
}

void ResTransactorSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResTransactorComponentGroup>(
        [this, deltaTime](ResTransactorComponentGroup& group) { Tick(*group.data1, deltaTime); });
}

// Payment needs an active collector, but flights advance regardless, so models already launched
// still land after the player has left.
void ResTransactorSystem::Tick(ResTransactorComponent& transactor, float deltaTime) {
    ResCollectorComponent* collector = transactor.currentCollector.Get();
    if (transactor.isTransacting && collector != nullptr) {
        transactor.transferCooldownBetween -= deltaTime;
        if (transactor.transferCooldownBetween < 0.0f) {
            // Restarted at the full interval instead of carrying over the overshoot, so a tick
            // pays at most one unit: a 0.25 s frame at a 0.1 s interval pays one, not two. It also
            // restarts when nothing can be paid, so the next attempt waits as long.
            transactor.transferCooldownBetween = transactor.currentTransferCooldownBetweenDuration;
            PayOne(transactor, *collector);
        }
    }
    for (auto& flight : transactor.transferAnimations) {
        flight.Update(deltaTime);
    }
    // Walks backwards because erasing shifts the later elements down; those have been visited
    // already, so none is skipped.
    for (auto i = transactor.transferAnimations.size(); i-- > 0;) {
        const auto& flight = transactor.transferAnimations[i];
        if (flight.Time > flight.Duration) {
            transactor.transferAnimations.erase(transactor.transferAnimations.begin() +
                                                static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ResTransactorSystem::PayOne(ResTransactorComponent& transactor, ResCollectorComponent& collector) {
    ResTransactorComponent::Price* next = nullptr;
    // The first unfinished price blocks the ones after it. If the collector has run out of that
    // item, nothing is taken, even if it carries what a later price wants.
    for (ResTransactorComponent::Price& price : transactor.prices) {
        if (price.paidCount < price.count) {
            next = &price;
            break;
        }
    }
    if (next == nullptr || next->Item() == nullptr) {
        return;
    }
    const ResItem& item = *next->Item();
    const ResCollectorComponent::ResRuntime* held = collector.Find(item);
    if (held == nullptr || held->count <= 0) {
        return;
    }
    // Counted before any event goes out, so the callbacks and the panel data below already include
    // this unit.
    next->paidCount += 1;
    gameEvent->OnDecreaseCollectorItem.Raise(collector, item, 1);
    transactor.OnPartlyPaid.Invoke();
    if (ResDotPoleComponent* pole = transactor.resDotPole.Get()) {
        ResDotPoleData data = PoleData(transactor);
        gameEvent->OnUpdateResDotPole.Raise(*pole, data);
        gameEvent->OnBeatResDotPole.Raise(*pole);
    }
    gameEvent->onVibrate.Raise(Kelbrin::HapticsType::Light);
    FlyModel(transactor, collector, item);
    // Tested after the unit's own feedback, so the last unit also updates the panel and launches
    // its model before the zone finishes.
    if (transactor.IsAllPaid()) {
        Complete(transactor);
    }
}

// Purely visual: the unit is already paid, so a missing model costs only the animation. Without a
// collect point or landing point, the collector's or the zone's own object position is used.
void ResTransactorSystem::FlyModel(ResTransactorComponent& transactor, const ResCollectorComponent& collector,
                                   const ResItem& item) {
    const Platform::SceneObject* from = collector.collectPos.Get();
    const Platform::Vec3 start = from != nullptr ? from->Position() : collector.owner->gameObject->Position();
    Kelbrin::Entity* model = SpawnFromPoolAt(*gameEvent, item.TransactionModel(), start);
    if (model == nullptr) {
        return;
    }
    const Platform::SceneObject* end = transactor.endPos.Get();
    Platform::Vec3 target = end != nullptr ? end->Position() : transactor.owner->gameObject->Position();
    Platform::Random& random = *services->random;
    constexpr float RANGE = ResTransactorComponent::END_POS_RANDOM_RANGE;
    // Each axis gets its own offset between -0.75 and 0.75, height included, so models do not pile
    // up on one point.
    target.x += random.Range(-RANGE, RANGE);
    target.y += random.Range(-RANGE, RANGE);
    target.z += random.Range(-RANGE, RANGE);
    Kelbrin::GameEvent* bus = gameEvent;
    // A handle is captured, not a pointer, so that the callback can check whether the object still
    // exists before it is deactivated and its entity reported as removed.
    Platform::Handle<Platform::SceneObject> flown = model->gameObject;
    transactor.transferAnimations.emplace_back(
        *model->gameObject, target, transactor.transferDuration, transactor.transferPosCurve,
        transactor.transferPosCurveExtraY, transactor.transferScaleCurve,
        [bus, flown] {
            Platform::SceneObject* object = flown.Get();
            const Kelbrin::EntityComponent* ec =
                object != nullptr ? object->GetBehaviour<Kelbrin::EntityComponent>() : nullptr;
            if (ec != nullptr && ec->owner != nullptr) {
                object->SetActive(false);
                bus->OnRemovedEntity.Raise(*ec->owner);
            }
        },
        random);
}

// Reached from the payment of the last unit; a zone restored as paid does not pass through here,
// so it plays no effect and raises no build event.
void ResTransactorSystem::Complete(ResTransactorComponent& transactor) {
    if (ResDotPoleComponent* pole = transactor.resDotPole.Get()) {
        gameEvent->OnRemoveResDotPole_Completed.Raise(*pole);
    }
    // Dropped so that a later exit from the outer volume cannot hide a panel that the zone has
    // already given up.
    transactor.resDotPole = nullptr;
    if (transactor.completedVFXPrefab.Get() != nullptr) {
        Kelbrin::GameEvent* bus = gameEvent;
        // Everything the delayed callback needs is copied out of the component, so it does not
        // depend on the zone's state when it fires.
        const Platform::TemplateRef<Kelbrin::EntityComponent> prefab = transactor.completedVFXPrefab;
        const Platform::Handle<Platform::SceneObject> anchor = transactor.resDotPolePos;
        const Platform::Handle<Platform::SceneObject> fallback = transactor.owner->gameObject;
        const Platform::Vec3 offset = transactor.completeVFXPosOffset;
        gameEvent->OnDelayInvoke.Raise(std::make_shared<Kelbrin::EventInvokerSystem::DelayedEvent>(
            transactor.delayCompleteVFX, [bus, prefab, anchor, fallback, offset] {
                // Chosen when the delay ends, not now: if the panel anchor is unset or gone by
                // then, the zone's own object is used, and if that is gone too, no effect is
                // spawned.
                const Platform::SceneObject* at = anchor ? anchor.Get() : fallback.Get();
                if (at != nullptr) {
                    SpawnFromPoolAt(*bus, prefab, at->Position() + offset);
                }
            }));
    }
    // Siblings first, then the callbacks bound in content, the same order as for a zone restored
    // as paid.
    transactor.OnAllPaid.Invoke();
    transactor.onAllPaidBoundEvent.Invoke();
    ShowCircle(transactor, false);
}

// Takes a snapshot of all prices in list order, finished ones included. It does not follow later
// payments, so it is built afresh for each panel update.
ResDotPoleData ResTransactorSystem::PoleData(const ResTransactorComponent& transactor) const {
    std::vector<ResDotPoleCounterData> counters;
    for (const ResTransactorComponent::Price& price : transactor.prices) {
        counters.emplace_back(price.Item(), price.paidCount, price.count);
    }
    return {transactor.resDotPolePos.Get(), transactor.resDotPoleTitle, std::move(counters)};
}

} // namespace Tavrilo
