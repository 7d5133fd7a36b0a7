/*
 * Runs the converter stations: spawning wires each station's two trigger zones and restores its
 * saved counts, and activation switches the zones on. The zone handlers move no units themselves;
 * they record on the component who is paying, how fast, and who sees the label. OnUpdate then
 * takes each station through payment, models, conversion, handover and label. All running state
 * lives on the component, so the system itself keeps only the pointer to the saved records.
 */
#include "game/economy/ResConverterSystem.h"

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "framework/systems/SpawnedComponent.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/common/PoolSpawning.h"
#include "platform/Services.h"

namespace Tavrilo {

namespace {

// The entity behind a collider, or null.
Kelbrin::Entity* EntityBehind(const Platform::Collider& collider) {
    Kelbrin::EntityComponent* ec = nullptr;
    return EntityComponentProxyUtility::TryGetEntityComponent(collider, ec) ? ec->owner : nullptr;
}

// Switches the collider behind the zone. A zone left unset, or a proxy without a collider, is
// passed over, so a station may be authored with only one of its zones.
void SetZoneEnabled(const Platform::Handle<ColliderTriggerProxy>& zone, bool enabled) {
    ColliderTriggerProxy* proxy = zone.Get();
    if (Platform::Collider* collider = proxy != nullptr ? proxy->Collider() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

} // namespace

void ResConverterSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&ResConverterSystem::OnSpawnedEntity>(this);
    gameEvent->OnActivateResConverter.Attach<&ResConverterSystem::OnActivateResConverter>(this);
}

void ResConverterSystem::Load(GameData& gameData) {
    saveDatas = &gameData.Save().resConverterDatas;
}

void ResConverterSystem::Save(GameData&) {
    entityManager->Foreach<ResConverterComponentGroup>([this](ResConverterComponentGroup& group) {
        const ResConverterComponent& converter = *group.data1;
        // Only a station with an id can be matched to its record again. The return ends this
        // station's turn, not the whole loop.
        if (!converter.isSaveable || converter.id.empty()) {
            return;
        }
        // Updates the record in place and appends one only for an id not seen before, so records
        // of stations that are not registered now survive. Whether the station is active is not
        // stored.
        for (GameData::ResConverterData& record : *saveDatas) {
            if (record.ID() == converter.id) {
                record.Set(converter.currentUnconvertedCount, converter.currentConvertedCount,
                           converter.decreaseCooldown, converter.convertCooldown);
                return;
            }
        }
        saveDatas->emplace_back(converter.id, converter.currentUnconvertedCount,
                                converter.currentConvertedCount, converter.decreaseCooldown,
                                converter.convertCooldown);
    });
}

void ResConverterSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    // The reset has to come before LoadRecord at the end, or it would wipe the restored counts and
    // cooldowns.
    ResConverterComponent* converter = Kelbrin::ResetSpawned<ResConverterComponent>(entity);
    if (converter == nullptr) {
        return;
    }
    // The trigger callbacks hold a handle instead of a reference and look it up on each call, so
    // they do nothing once the component is gone.
    const Platform::Handle<ResConverterComponent> handle(converter);
    // Both zones are wired the same way; onEnter and onExit are pointers to member functions,
    // called on this system with the live component.
    const auto subscribe = [this, handle](const Platform::Handle<ColliderTriggerProxy>& zone, auto onEnter,
                                          auto onExit) {
        ColliderTriggerProxy* proxy = zone.Get();
        if (proxy == nullptr) {
            return;
        }
        proxy->ClearEvents();
        proxy->OnTriggerEnterEvent.Add(this, [this, handle, onEnter](Platform::Collider& other) {
            if (ResConverterComponent* c = handle.Get()) {
                (this->*onEnter)(*c, other);
            }
        });
        proxy->OnTriggerExitEvent.Add(this, [this, handle, onExit](Platform::Collider& other) {
            if (ResConverterComponent* c = handle.Get()) {
                (this->*onExit)(*c, other);
            }
        });
    };
    subscribe(converter->colliderProxy, &ResConverterSystem::OnPayZoneEnter,
              &ResConverterSystem::OnPayZoneExit);
    subscribe(converter->showDotPoleCollider, &ResConverterSystem::OnLabelZoneEnter,
              &ResConverterSystem::OnLabelZoneExit);
    // The reset has just copied isActive from isInitiallyActive. An inactive station keeps both
    // zones off until OnActivateResConverter is raised for it.
    if (converter->isActive) {
        OnActivateResConverter(*converter);
    } else {
        SetZonesEnabled(*converter, false);
    }
    LoadRecord(*converter);
}

void ResConverterSystem::OnActivateResConverter(ResConverterComponent& converter) {
    // Set as well as isActive because ResetRuntimeData copies this field into isActive; a later
    // reset then leaves an activated station active.
    converter.isInitiallyActive = true;
    converter.isActive = true;
    SetZonesEnabled(converter, true);
}

void ResConverterSystem::SetZonesEnabled(ResConverterComponent& converter, bool enabled) const {
    SetZoneEnabled(converter.colliderProxy, enabled);
    SetZoneEnabled(converter.showDotPoleCollider, enabled);
}

void ResConverterSystem::LoadRecord(ResConverterComponent& converter) {
    if (!converter.isSaveable || converter.id.empty()) {
        return;
    }
    for (const GameData::ResConverterData& record : *saveDatas) {
        if (record.ID() != converter.id) {
            continue;
        }
        // The saved cooldowns replace the full ones set by the reset, so a half-finished batch
        // goes on where it stopped. A station without a record keeps the reset values.
        converter.currentUnconvertedCount = record.CurrentUnconvertedCount();
        converter.currentConvertedCount = record.CurrentConvertedCount();
        converter.decreaseCooldown = record.DecreaseCooldown();
        converter.convertCooldown = record.ConvertCooldown();
        // 0 means no tokens and would also divide by zero below. With 7 units waiting and one
        // token per 3, the whole-number division gives 2 tokens.
        if (converter.spawnFakeResDropEveryCount > 0) {
            for (int i = 0; i < converter.currentConvertedCount / converter.spawnFakeResDropEveryCount; ++i) {
                SpawnToken(converter);
            }
        }
        return;
    }
}

void ResConverterSystem::OnPayZoneEnter(ResConverterComponent& converter, Platform::Collider& other) {
    Kelbrin::Entity* entity = EntityBehind(other);
    ResCollectorComponent* collector =
        entity != nullptr ? entity->GetComponent<ResCollectorComponent>() : nullptr;
    PlayerInputComponent* player = entity != nullptr ? entity->GetComponent<PlayerInputComponent>() : nullptr;
    // The entity must have both a purse and player input, so other collectors that enter do not
    // start a payment.
    if (!converter.isActive || collector == nullptr || player == nullptr) {
        return;
    }
    // A player who walks in while still moving pays at the slow pace: with the default 0.1 seconds
    // the interval becomes 0.5, until the stop handler below restores it.
    converter.currentTransferCooldownBetweenDuration =
        player->isInputting ? converter.transferCooldownBetweenDuration *
                                  ResConverterComponent::SLOW_DOWN_COOLDOWN_BETWEEN_DURATION
                            : converter.transferCooldownBetweenDuration;
    // A repeated entry during a payment keeps the current collector and the wait already running.
    // A new payment starts with one full interval to wait.
    if (!converter.isTransacting) {
        converter.currentCollector = collector;
        converter.isTransacting = true;
        converter.transferCooldownBetween = converter.currentTransferCooldownBetweenDuration;
    }
    const Platform::Handle<ResConverterComponent> handle(&converter);
    // The converter's address is the key of the handler, so removing it first leaves one handler
    // per station however often the player enters.
    player->OnStopped.Remove(&converter);
    player->OnStopped.Add(&converter, [handle] {
        if (ResConverterComponent* c = handle.Get()) {
            c->currentTransferCooldownBetweenDuration = c->transferCooldownBetweenDuration;
        }
    });
    converter.handlePlayerStopInput = player;
    converter.currentPlayer = player;
    ShowLabel(converter);
}

void ResConverterSystem::OnPayZoneExit(ResConverterComponent& converter, Platform::Collider& other) {
    Kelbrin::Entity* entity = EntityBehind(other);
    ResCollectorComponent* collector =
        entity != nullptr ? entity->GetComponent<ResCollectorComponent>() : nullptr;
    PlayerInputComponent* player = entity != nullptr ? entity->GetComponent<PlayerInputComponent>() : nullptr;
    // Only the collector that is paying can end the payment; another one leaving changes nothing.
    if (collector == nullptr || player == nullptr || converter.currentCollector.Get() != collector) {
        return;
    }
    converter.currentCollector = nullptr;
    converter.isTransacting = false;
    if (PlayerInputComponent* stopped = converter.handlePlayerStopInput.Get()) {
        stopped->OnStopped.Remove(&converter);
    }
    // currentPlayer and the label are left alone here, since the player may still stand in the
    // label zone; OnLabelZoneExit clears them.
    converter.handlePlayerStopInput = nullptr;
}

void ResConverterSystem::OnLabelZoneEnter(ResConverterComponent& converter, Platform::Collider& other) {
    Kelbrin::Entity* entity = EntityBehind(other);
    PlayerInputComponent* player = entity != nullptr ? entity->GetComponent<PlayerInputComponent>() : nullptr;
    // No purse is needed to see the label, unlike in the pay zone.
    if (converter.isActive && player != nullptr) {
        converter.currentPlayer = player;
        ShowLabel(converter);
    }
}

void ResConverterSystem::OnLabelZoneExit(ResConverterComponent& converter, Platform::Collider& other) {
    Kelbrin::Entity* entity = EntityBehind(other);
    PlayerInputComponent* player = entity != nullptr ? entity->GetComponent<PlayerInputComponent>() : nullptr;
    // The label goes only when the player it was shown for leaves.
    if (player != nullptr && converter.currentPlayer.Get() == player) {
        converter.currentPlayer = nullptr;
        HideLabel(converter);
    }
}

void ResConverterSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResConverterComponentGroup>([this, deltaTime](ResConverterComponentGroup& group) {
        ResConverterComponent& converter = *group.data1;
        AdvancePayment(converter, deltaTime);
        AdvanceModels(converter, deltaTime);
        AdvanceConversion(converter, deltaTime);
        HandOver(converter);
        // Last, so that the label follows the steps that can change the counts in this frame.
        RefreshLabel(converter);
    });
}

} // namespace Tavrilo
