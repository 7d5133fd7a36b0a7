/*
 * Checks a pay zone's authored values, measures how far it is paid, and puts it back to an unpaid,
 * idle state. The reset copies authored values into their run-time twins, so it has to run before
 * anything else touches the zone's run-time state.
 */
#include "game/economy/ResTransactorComponent.h"

#include <string>

namespace Tavrilo {

void ResTransactorComponent::Validate(Platform::FieldIssues& issues) {
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const std::string path = Platform::IndexedPath("prices", i);
        if (!prices[i].item) {
            issues.push_back({path + ".item", "names no item (the price could never be paid)"});
        }
        Platform::RequirePositive(prices[i].count, 1, path + ".count", issues);
    }
    Platform::RequireNotNegative(transferDuration, 0.66f, "transferDuration", issues);
    Platform::RequireNotNegative(transferCooldownBetweenDuration, 0.1f, "transferCooldownBetweenDuration",
                                 issues);
    Platform::RequireNotNegative(delayCompleteVFX, 0.35f, "delayCompleteVFX", issues);
}

float ResTransactorComponent::PaidRatio() const {
    std::int32_t paid = 0;
    std::int32_t total = 0;
    for (const Price& price : prices) {
        paid += price.paidCount;
        total += price.count;
    }
    // Units weigh the same whatever the item: 2 of 3 paid on one price and 0 of 1 on another give
    // 2 / 4 = 0.5.
    return total > 0 ? static_cast<float>(paid) / static_cast<float>(total) : 1.0f;
}

void ResTransactorComponent::ResetRuntimeData() {
    for (Price& price : prices) {
        price.paidCount = 0;
    }
    currentCollector = nullptr;
    isTransacting = false;
    isDetectable = isInitiallyDetectable;
    currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
    transferCooldownBetween = 0.0f;
    transferAnimations.clear();
    resDotPole = nullptr;
    // Emptied because the sibling handlers are added again at each registration; leftovers would
    // run twice.
    OnAllPaid.Clear();
    OnPartlyPaid.Clear();
    handlePlayerStopInput = nullptr;
}

} // namespace Tavrilo
