/*
 * Keeps the asset classes in one list, searched by type name. Add searches before it appends, so a
 * repeated registration leaves the list as it was.
 */
#include "platform/content/AssetTypeRegistry.h"

#include <algorithm>
#include <vector>

#include "util/Assert.h"

namespace Platform {

namespace {

// Main thread only; filled at start-up.
std::vector<AssetTypeRegistry::Entry>& Entries() {
    static std::vector<AssetTypeRegistry::Entry> entries;
    return entries;
}

} // namespace

const AssetTypeRegistry::Entry* AssetTypeRegistry::Find(std::string_view typeName) {
    const auto& entries = Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == typeName; });
    // Points into the vector, so adding another class later can invalidate it.
    return it == entries.end() ? nullptr : &*it;
}

void AssetTypeRegistry::Add(Entry entry) {
    if (const Entry* existing = Find(entry.name)) {
        MORVALT_ASSERT(existing->create == entry.create, "two asset classes share one type name");
        return;
    }
    Entries().push_back(entry);
}

} // namespace Platform
