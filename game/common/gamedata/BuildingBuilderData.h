// GameData::BuildingBuilderData: the paid ratio of one building.
#pragma once

#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

class BuildingBuilderData {
public:
    BuildingBuilderData() = default;
    BuildingBuilderData(std::string buildingId, float paidRatio)
        : id(std::move(buildingId)), ratio(paidRatio) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("ratio", ratio);
    }
    bool operator==(const BuildingBuilderData&) const = default;

    // The building's id.
    const std::string& ID() const { return id; }
    // The paid ratio, 0 to 1; 1 means finished.
    float Ratio() const { return ratio; }
    void SetRatio(float newRatio) { ratio = newRatio; }

private:
    std::string id;
    float ratio = 0.0f;
};

} // namespace Tavrilo::GameDataRecords
