// GameData::ResCountData: how much of one price item a transactor has been paid.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

class ResCountData {
public:
    ResCountData() = default;
    ResCountData(std::string itemId, std::int32_t paid) : id(std::move(itemId)), paidCount(paid) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("paidCount", paidCount);
    }
    bool operator==(const ResCountData&) const = default;

    // The price item's id.
    const std::string& ID() const { return id; }
    std::int32_t PaidCount() const { return paidCount; }

private:
    std::string id;
    std::int32_t paidCount = 0;
};

} // namespace Tavrilo::GameDataRecords
