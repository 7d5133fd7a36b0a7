// The component type registry: dense component ids in declaration order, one bit set per type, and the
// slots of the component group classes. Built once per process by Init; fixed for the rest of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/ecs/ComponentBits.h"
#include "framework/ecs/TypeList.h"

namespace Kelbrin {

class IComponent;
class ComponentChunk;

class ECSDefinition {
public:
    // Number of registered component types and group types; valid after Init.
    static inline std::int32_t ComponentCount = 0;
    static inline std::int32_t ComponentGroupCount = 0;

    // Builds the tables from the component classes and the concrete group classes, in the order given.
    // Later calls change nothing. Defined in ECSDefinitionInit.h, which the one place that registers the
    // game's types includes.
    template <class... Components, class... Groups>
    static void Init(TypeList<Components...>, TypeList<Groups...>);
    static bool IsInitialized() { return initialized_; }

    template <class T> static std::int32_t GetComponentId();
    static std::int32_t GetComponentId(std::type_index type);
    // The shared bit set of a component type; callers never modify it.
    template <class T> static const ComponentBits& GetComponentBit() { return BitOf(GetComponentId<T>()); }
    static const ComponentBits& GetComponentBit(std::type_index type) { return BitOf(GetComponentId(type)); }
    template <class G> static std::int32_t GetComponentGroupIDSlot();
    static std::int32_t GetComponentGroupIDSlot(std::type_index type);

    // Names for inspection and content files.
    static std::string_view ComponentName(std::int32_t id) { return components_[Index(id)].name; }
    static std::string_view GroupName(std::int32_t slot) { return groups_[Index(slot)].name; }
    static std::string_view GroupComponentName(std::int32_t slot);
    // Id of a component type by its class name, or -1.
    static std::int32_t FindComponentId(std::string_view name);
    // A default-constructed component of the registered type id.
    static std::unique_ptr<IComponent> CreateComponent(std::int32_t id);
    // The chunk for a group slot, empty; the entity manager builds one per slot.
    static std::unique_ptr<ComponentChunk> CreateChunk(std::int32_t slot);

private:
    struct ComponentEntry {
        std::string_view name;
        std::type_index type;
        std::unique_ptr<IComponent> (*create)();
        ComponentBits bit;
    };
    struct GroupEntry {
        std::string_view name;
        std::type_index type;
        std::int32_t componentId;
        std::unique_ptr<ComponentChunk> (*createChunk)(std::int32_t slot);
    };
    template <class T> struct TypeSlot { static inline std::int32_t id = -1; };

    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }
    static const ComponentBits& BitOf(std::int32_t id) { return components_[Index(id)].bit; }
    static void AddComponent(ComponentEntry entry);
    static void AddGroup(GroupEntry entry);
    [[noreturn]] static void FailUnregistered(const char* what);

    static inline bool initialized_ = false;
    static inline std::vector<ComponentEntry> components_;
    static inline std::vector<GroupEntry> groups_;
    static inline std::unordered_map<std::type_index, std::int32_t> componentIds_;
    static inline std::unordered_map<std::type_index, std::int32_t> groupSlots_;
};

} // namespace Kelbrin

#include "framework/ecs/ECSDefinitionLookups.inl"
