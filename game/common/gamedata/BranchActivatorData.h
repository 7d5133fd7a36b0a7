// GameData::BranchActivatorData: the branches one branch activator has switched on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tavrilo::GameDataRecords {

// Keeps one activator's saved state as a plain value. Visit passes both fields by reference, so a
// visitor can fill them as well as read them.
class BranchActivatorData {
public:
    BranchActivatorData() = default;
    BranchActivatorData(std::string activatorId, std::vector<std::string> activeIds)
        : id(std::move(activatorId)), activeBranchesIDs(std::move(activeIds)) {}
    template <class V> void Visit(V& v) {
        v("id", id);
        v("activeBranchesIDs", activeBranchesIDs);
    }
    // Compares the list in order, so the same ids stored as a, b and as b, a make unequal records.
    bool operator==(const BranchActivatorData&) const = default;

    // The branch activator's id.
    const std::string& ID() const { return id; }
    const std::vector<std::string>& ActiveBranchesIDs() const { return activeBranchesIDs; }
    // Replaces the whole list; to add one id, pass the old ids along with it.
    void SetActiveBranchesIDs(std::vector<std::string> activeIds) {
        activeBranchesIDs = std::move(activeIds);
    }

private:
    std::string id;
    std::vector<std::string> activeBranchesIDs;
};

} // namespace Tavrilo::GameDataRecords
