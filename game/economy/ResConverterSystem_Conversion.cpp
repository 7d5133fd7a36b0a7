// The clocks of a converter: the payment interval, the paid models in flight, the burning of the queue and
// the batches, the hand-over of the waiting output and the tokens on the shelf.
#include <memory>

#include "framework/event/GameEvent.h"
#include "game/common/PoolSpawning.h"
#include "game/economy/ResConverterSystem.h"
#include "platform/Services.h"

namespace Tavrilo {

namespace {

// How close to zero, in seconds, a conversion clock counts as run down. The units of a queue buy exactly a
// batch's running time, but the two clocks count it down in different steps and round differently: without
// the margin the last unit may run out a hair before the batch, which then waits at 100 per cent for more
// input.
constexpr float CLOCK_MARGIN = 1e-4f;

} // namespace

// The payment clock moves only while a transaction is on and the collector still exists. Otherwise
// it keeps its value, so a pause neither pays nor resets the interval here.
void ResConverterSystem::AdvancePayment(ResConverterComponent& converter, float deltaTime) {
    ResCollectorComponent* collector = converter.currentCollector.Get();
    if (!converter.isTransacting || collector == nullptr) {
        return;
    }
    converter.transferCooldownBetween -= deltaTime;
    // The clock restarts at the full interval and drops any overshoot, so one call pays at most
    // one unit. With 0.05 s left and a frame of 0.2 s it reaches -0.15, one unit is paid, and the
    // next full interval begins.
    if (converter.transferCooldownBetween < 0.0f) {
        converter.transferCooldownBetween = converter.currentTransferCooldownBetweenDuration;
        PayOneUnit(converter, *collector);
    }
}

// The payment itself is the queue increment and the decrease event; the flying model is only
// decoration. A missing endpoint or an empty pool result therefore ends the method after the unit
// has been paid, and nothing is rolled back.
void ResConverterSystem::PayOneUnit(ResConverterComponent& converter, ResCollectorComponent& collector) {
    const ResItem* item = converter.fromItem.Get();
    const ResCollectorComponent::ResRuntime* record = item != nullptr ? collector.Find(*item) : nullptr;
    if (record == nullptr || record->count <= 0) {
        return;
    }
    converter.currentUnconvertedCount += 1;
    gameEvent->OnDecreaseCollectorItem.Raise(collector, *item, 1);
    const Platform::SceneObject* from = collector.collectPos.Get();
    const Platform::SceneObject* to = converter.endPos.Get();
    if (from == nullptr || to == nullptr) {
        return;
    }
    Kelbrin::Entity* model = SpawnFromPoolAt(*gameEvent, item->TransactionModel(), from->Position());
    if (model == nullptr) {
        return;
    }
    Platform::Random& random = *services->random;
    const float range = ResConverterComponent::END_POS_RANDOM_RANGE;
    const float x = random.Range(-range, range);
    const float y = random.Range(-range, range);
    const float z = random.Range(-range, range);
    const Platform::Handle<Platform::SceneObject> modelHandle(model->gameObject);
    // Each axis of the landing point is shifted on its own by up to END_POS_RANDOM_RANGE either
    // way, so models do not all land on one spot. The callback keeps a handle and looks the object
    // up again, because the model may be gone by the time it runs.
    converter.transferAnimations.emplace_back(
        *model->gameObject, to->Position() + Platform::Vec3{x, y, z}, converter.transferDuration,
        converter.transferPosCurve, converter.transferPosCurveExtraY, converter.transferScaleCurve,
        [this, modelHandle] {
            Platform::SceneObject* object = modelHandle.Get();
            Kelbrin::EntityComponent* ec =
                object != nullptr ? object->GetBehaviour<Kelbrin::EntityComponent>() : nullptr;
            if (ec != nullptr && ec->owner != nullptr) {
                object->SetActive(false);
                gameEvent->OnRemovedEntity.Raise(*ec->owner);
            }
        },
        random);
}

void ResConverterSystem::AdvanceModels(ResConverterComponent& converter, float deltaTime) {
    std::vector<ResDropTransferAnimation::ParabolaAnimation>& flights = converter.transferAnimations;
    // Walking backwards lets a finished flight be erased at once: only entries already updated
    // shift down, so none is skipped or updated twice.
    for (std::size_t i = flights.size(); i-- > 0;) {
        flights[i].Update(deltaTime);
        if (flights[i].Time > flights[i].Duration || !flights[i].ResDropModel) {
            flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Two clocks run side by side: one burns queued units, the other completes batches. With an empty
// queue both stand still, so a half-finished batch keeps its progress until more input arrives.
void ResConverterSystem::AdvanceConversion(ResConverterComponent& converter, float deltaTime) {
    if (converter.currentUnconvertedCount <= 0) {
        return;
    }
    converter.decreaseCooldown -= deltaTime;
    if (converter.decreaseCooldown < CLOCK_MARGIN) {
        converter.currentUnconvertedCount -= 1;
        converter.decreaseCooldown = converter.CurrentDecreaseDuration();
    }
    // This clock also advances in the frame that burned the last unit. The queue is tested only at
    // the top, so a batch due in that same frame is still completed.
    converter.convertCooldown -= deltaTime;
    if (converter.convertCooldown < CLOCK_MARGIN) {
        converter.currentConvertedCount += converter.toCount;
        converter.convertCooldown = converter.baseConvertDuration;
        // The first test also keeps the modulo from dividing by zero. With toCount 2 and a token
        // every 4, the count runs 2, 4, 6, 8 and tokens appear at 4 and 8.
        if (converter.spawnFakeResDropEveryCount > 0 &&
            converter.currentConvertedCount % converter.spawnFakeResDropEveryCount == 0) {
            SpawnToken(converter);
        }
    }
}

// The amount handed over comes from currentConvertedCount, not from the number of tokens, so
// output that found no free slot is still delivered. Without a collector or an output item
// everything stays waiting.
void ResConverterSystem::HandOver(ResConverterComponent& converter) {
    ResCollectorComponent* collector = converter.currentCollector.Get();
    const ResItem* item = converter.toItem.Get();
    if (converter.currentConvertedCount <= 0 || collector == nullptr || item == nullptr) {
        return;
    }
    gameEvent->OnIncreaseCollectorItem.Raise(*collector, *item, converter.currentConvertedCount);
    converter.currentConvertedCount = 0;
    // The loop runs over a copy, so it does not depend on the member list staying unchanged while
    // the handlers run. Tokens that no longer exist are skipped.
    for (const Platform::Handle<ResDropComponent>& token : std::vector(converter.fakeResDrops)) {
        if (ResDropComponent* drop = token.Get()) {
            gameEvent->OnCollectResDrop.Raise(*drop, *collector->owner->gameObject);
        }
    }
    converter.fakeResDrops.clear();
}

void ResConverterSystem::SpawnToken(ResConverterComponent& converter) {
    Platform::SceneObject* shelf = converter.fakeResDropParent.Get();
    if (shelf == nullptr || !converter.fakeResDropPrefab) {
        return;
    }
    Platform::SceneObject* freeSlot = nullptr;
    for (int s = 0; s < shelf->ChildCount(); ++s) {
        Platform::SceneObject& slot = *shelf->Child(s);
        // Inactive children no longer count as shelf contents and are detached to free their slot.
        // The index runs down because detaching shortens the child list. The outer loop goes on
        // after a free slot is found, so the remaining slots are cleared of them too.
        for (int c = slot.ChildCount(); c-- > 0;) {
            if (!slot.Child(c)->ActiveSelf()) {
                slot.Child(c)->SetParent(nullptr);
            }
        }
        if (freeSlot == nullptr && slot.ChildCount() == 0) {
            freeSlot = &slot;
        }
    }
    if (freeSlot == nullptr) {
        return;
    }
    ResDropComponent* drop = gameEvent->OnDropRes.Raise(*converter.fakeResDropPrefab.Get(), shelf->Position(),
                                                        freeSlot->Position());
    if (drop == nullptr) {
        return;
    }
    // Becoming a child of the slot is what marks it as taken for the next scan.
    drop->owner->gameObject->SetParent(freeSlot);
    gameEvent->OnSetTrueResDropCanBeCollected.Raise(*drop);
    converter.fakeResDrops.emplace_back(drop);
}

} // namespace Tavrilo
