/*
 * Holds the registry's tables: a component's id and a group's slot are positions in two vectors,
 * with maps leading from C++ type to position. Init fills them through the two Add functions;
 * later, lookups by type use the maps, lookups by name scan the vector, and creation calls the
 * function stored in the entry.
 */
#include "framework/ecs/ECSDefinition.h"

#include <string>

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentChunk.h"
#include "util/Assert.h"

namespace Kelbrin {

void ECSDefinition::AddComponent(ComponentEntry entry) {
    // The id is the size before the push: with three entries present, the new one gets id 3 and
    // bit 3, and the count becomes 4. Init reads the same size just before calling, so TypeSlot
    // agrees.
    const auto id = static_cast<std::int32_t>(components_.size());
    entry.bit.set(static_cast<std::size_t>(id));
    componentIds_.emplace(entry.type, id);
    components_.push_back(std::move(entry));
    ComponentCount = static_cast<std::int32_t>(components_.size());
}

void ECSDefinition::AddGroup(GroupEntry entry) {
    groupSlots_.emplace(entry.type, static_cast<std::int32_t>(groups_.size()));
    groups_.push_back(std::move(entry));
    ComponentGroupCount = static_cast<std::int32_t>(groups_.size());
}

std::int32_t ECSDefinition::GetComponentId(std::type_index type) {
    const auto it = componentIds_.find(type);
    if (it == componentIds_.end()) {
        // This call does not return, so the end iterator is never dereferenced below.
        FailUnregistered(type.name());
    }
    return it->second;
}

std::int32_t ECSDefinition::GetComponentGroupIDSlot(std::type_index type) {
    const auto it = groupSlots_.find(type);
    if (it == groupSlots_.end()) {
        FailUnregistered(type.name());
    }
    return it->second;
}

std::string_view ECSDefinition::GroupComponentName(std::int32_t slot) {
    return ComponentName(groups_[Index(slot)].componentId);
}

std::int32_t ECSDefinition::FindComponentId(std::string_view name) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].name == name) {
            return static_cast<std::int32_t>(i);
        }
    }
    // Unlike a lookup by type, an unknown name is an ordinary result that the caller must test
    // before using the id.
    return -1;
}

std::unique_ptr<IComponent> ECSDefinition::CreateComponent(std::int32_t id) {
    return components_[Index(id)].create();
}

std::unique_ptr<ComponentChunk> ECSDefinition::CreateChunk(std::int32_t slot) {
    return groups_[Index(slot)].createChunk(slot);
}

void ECSDefinition::FailUnregistered(const char* what) {
    // Asking for a type the registry does not know is a programming error in every build type: there is
    // no default id to carry on with, so this reports through the assert path even where asserts are off.
    const std::string message = std::string(what) +
                                " is not registered (missing from the type lists given to Init, or Init "
                                "has not run)";
    Morvalt::EngineUti::AssertFailed("ECSDefinition knows the type", message.c_str(), __FILE__, __LINE__);
}

} // namespace Kelbrin
