/*
 * Keeps the stage list in the order the building system depends on and steps from the shown stage
 * to the one above it. Index 0 is the finished look, so a higher stage has a lower index.
 */
#include "game/progression/BuildingBuilderComponent.h"

#include <algorithm>

namespace Tavrilo {

void BuildingBuilderComponent::Validate(Platform::FieldIssues& issues) {
    if (buildingParts.empty()) {
        issues.push_back({"buildingParts", "is empty (a building needs at least one stage)"});
    }
    bool descending = true;
    for (std::size_t i = 0; i < buildingParts.size(); ++i) {
        const std::string path = Platform::IndexedPath("buildingParts", i);
        Platform::ClampWithin(buildingParts[i].buildRatioAbove, 0.0f, 1.0f, path + ".buildRatioAbove",
                              issues);
        Platform::RequireNotNegative(buildingParts[i].vfxScale, 1.0f, path + ".vfxScale", issues);
        // Compares with the threshold before it after that one has been through its range check;
        // only the first break in the order is reported. Thresholds 0.5, 0.9, 0.1 give one issue,
        // at index 1, and are sorted to 0.9, 0.5, 0.1.
        if (descending && i > 0 && buildingParts[i].buildRatioAbove > buildingParts[i - 1].buildRatioAbove) {
            descending = false;
            issues.push_back({path + ".buildRatioAbove",
                              "must not be above the one before it (stages go from the finished look down)"});
        }
    }
    if (!descending) {
        std::stable_sort(buildingParts.begin(), buildingParts.end(),
                         [](const BuildingPart& a, const BuildingPart& b) {
                             return a.buildRatioAbove > b.buildRatioAbove;
                         });
    }
    Platform::RequirePositive(showDuration, 0.5f, "showDuration", issues);
}

int BuildingBuilderComponent::NextBuildPart() const {
    if (lastBuiltPart < 0) {
        return lastBuiltPart;
    }
    const int i = std::min(lastBuiltPart, static_cast<int>(buildingParts.size()) - 1);
    // With three stages, 2 gives 1 and 0 stays 0.
    return i == 0 ? lastBuiltPart : i - 1;
}

} // namespace Tavrilo
