/*
 * Maps type names to factory functions in one list shared by the whole program, which Add extends
 * and the other calls search or copy from in order.
 */
#include "platform/scene/BehaviourRegistry.h"

#include <algorithm>

#include "util/Assert.h"

namespace Platform {

namespace {

struct Entry {
    // Only a view, so the characters must outlive the list; a class's constant TYPE_NAME does.
    std::string_view name;
    std::unique_ptr<Behaviour> (*factory)();
};

// Main thread only; filled at start-up.
std::vector<Entry>& Entries() {
    // Built on first use, so registration does not depend on the initialisation order of globals.
    static std::vector<Entry> entries;
    return entries;
}

const Entry* Find(std::string_view typeName) {
    const auto& entries = Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == typeName; });
    // The pointer leads into the vector and holds only until the next Add.
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

void BehaviourRegistry::Add(std::string_view typeName, Factory factory) {
    if (const Entry* existing = Find(typeName)) {
        // The same name with the same factory is a harmless repeat.
        MORVALT_ASSERT(existing->factory == factory, "two behaviour classes share one type name");
        return;
    }
    Entries().push_back({typeName, factory});
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view typeName) {
    const Entry* entry = Find(typeName);
    return entry == nullptr ? nullptr : entry->factory();
}

bool BehaviourRegistry::IsRegistered(std::string_view typeName) {
    return Find(typeName) != nullptr;
}

std::vector<std::string_view> BehaviourRegistry::TypeNames() {
    std::vector<std::string_view> names;
    for (const Entry& e : Entries()) {
        names.push_back(e.name);
    }
    return names;
}

} // namespace Platform
