// GameData::ResData: how many units of one resource item the collector carries.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

class ResData {
public:
    ResData() = default;
    ResData(std::string itemId, std::int32_t units) : id(std::move(itemId)), count(units) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("count", count);
    }
    bool operator==(const ResData&) const = default;

    // The resource item's id.
    const std::string& ID() const { return id; }
    std::int32_t Count() const { return count; }

private:
    std::string id;
    std::int32_t count = 0;
};

} // namespace Tavrilo::GameDataRecords
