// The converter's floating label: shown while the hero is in the pay zone or the label zone, it reads the
// queued input, the waiting output and the progress of the running batch.
#include <cmath>
#include <string>

#include "framework/event/GameEvent.h"
#include "game/economy/ResConverterSystem.h"
#include "game/economy/StaticDotPoleComponent.h"
#include "game/economy/StaticDotPoleData.h"
#include "util/MathUtility.h"

namespace Tavrilo {

// The test of currentDotPole keeps a repeated call from spawning a second label while one is up.
void ResConverterSystem::ShowLabel(ResConverterComponent& converter) {
    if (!converter.isActive || converter.currentDotPole || !converter.dotPolePrefab) {
        return;
    }
    const ResItem* from = converter.fromItem.Get();
    StaticDotPoleData data(converter.dotPolePos.Get(), from != nullptr ? from->Icon() : nullptr,
                           Morvalt::GenericUti::MathUtility::SecondsToTimeString(converter.convertCooldown));
    StaticDotPoleComponent* label =
        gameEvent->OnSpawnStaticDotPoleCustom.Raise(data, *converter.dotPolePrefab.Get());
    // The converter keeps the conversion component, not the label component, since that one holds
    // the texts and images to refresh. HideLabel finds the way back through the shared owner.
    converter.currentDotPole =
        label != nullptr ? label->owner->GetComponent<StaticDotPole_ConvesionComponent>() : nullptr;
    RefreshLabel(converter);
}

void ResConverterSystem::HideLabel(ResConverterComponent& converter) {
    StaticDotPole_ConvesionComponent* conversion = converter.currentDotPole.Get();
    // The handle is cleared before the removal is raised, so during the event the converter
    // already counts as having no label.
    converter.currentDotPole = nullptr;
    if (StaticDotPoleComponent* label =
            conversion != nullptr ? conversion->owner->GetComponent<StaticDotPoleComponent>() : nullptr) {
        gameEvent->OnRemoveStaticDotPole.Raise(*label);
    }
}

void ResConverterSystem::RefreshLabel(ResConverterComponent& converter) {
    StaticDotPole_ConvesionComponent* label = converter.currentDotPole.Get();
    if (label == nullptr) {
        return;
    }
    // convertCooldown counts down from baseConvertDuration, so progress rises from 0 to 1 over a
    // batch and falls back when the clock is refilled. With a duration of 10 s and 2.5 s left it
    // is 0.75, shown as 75%. The text is rounded to the nearest whole per cent, while the fill
    // image takes the unrounded value.
    const float progress = 1.0f - converter.convertCooldown / converter.baseConvertDuration;
    if (Platform::TextLabel* rate = label->conversionRateText.Get()) {
        rate->SetText(std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + "%");
    }
    if (Platform::Image* fill = label->fillImage.Get()) {
        fill->fillAmount = progress;
    }
    const ResItem* from = converter.fromItem.Get();
    const ResItem* to = converter.toItem.Get();
    if (Platform::Image* icon = label->fromIconImage.Get()) {
        icon->SetSprite(from != nullptr ? from->Icon() : nullptr);
    }
    if (Platform::TextLabel* count = label->fromCountText.Get()) {
        count->SetText(std::to_string(converter.currentUnconvertedCount));
    }
    // The beat flag is on exactly while the queue is empty and goes off with the first queued
    // unit.
    if (Platform::AnimationController* beat = label->fromCountTextAnimator.Get()) {
        beat->SetBool(StaticDotPole_ConvesionComponent::Parameter_Beat,
                      converter.currentUnconvertedCount == 0);
    }
    if (Platform::Image* icon = label->toIconImage.Get()) {
        icon->SetSprite(to != nullptr ? to->Icon() : nullptr);
    }
    if (Platform::TextLabel* count = label->toCountText.Get()) {
        // Waiting output of zero is shown as an empty text, unlike the queued input, which shows
        // 0.
        count->SetText(converter.currentConvertedCount > 0 ? std::to_string(converter.currentConvertedCount)
                                                           : "");
    }
}

} // namespace Tavrilo
