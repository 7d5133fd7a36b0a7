// GameData::ResDropData: whether one authored drop has been collected.
#pragma once

#include <string>
#include <utility>

namespace Tavrilo::GameDataRecords {

// Remembers by id whether a drop was taken. A default record counts as not collected until the
// setter or a visitor changes it.
class ResDropData {
public:
    ResDropData() = default;
    ResDropData(std::string dropId, bool collected) : id(std::move(dropId)), isCollected(collected) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("isCollected", isCollected);
    }
    bool operator==(const ResDropData&) const = default;

    // The drop's id.
    const std::string& ID() const { return id; }
    bool IsCollected() const { return isCollected; }
    // Works both ways: passing false makes a collected drop count as uncollected again.
    void SetIsCollected(bool collected) { isCollected = collected; }

private:
    std::string id;
    bool isCollected = false;
};

} // namespace Tavrilo::GameDataRecords
