// Carries an EntityComponent's component list through reflection as a polymorphic list: each element is
// named, created and copied through its own registered class.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/ecs/ECSDefinition.h"
#include "framework/ecs/IComponent.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/PolymorphicListField.h"

namespace Kelbrin {

using ComponentList = std::vector<std::unique_ptr<IComponent>>;

// The list operations; an empty element (an authoring error) has no name, no fields and copies as empty.
struct ComponentListOps {
    // The operations take untyped pointers, so each one must be given the address of a
    // ComponentList; AsList casts without a check.
    static std::size_t Size(const void* list) { return AsList(list).size(); }
    static std::string_view TypeNameAt(const void* list, std::size_t index) {
        const auto& c = AsList(list)[index];
        return c == nullptr ? std::string_view{} : c->ComponentTypeName();
    }
    static void AcceptAt(void* list, std::size_t index, Platform::FieldVisitor& visitor) {
        if (const auto& c = AsList(list)[index]) {
            c->Accept(visitor);
        }
    }
    // The list owns its components, so this destroys them, and pointers obtained from ObjectAt
    // dangle afterwards.
    static void Clear(void* list) { AsList(list).clear(); }
    static bool AppendNew(void* list, std::string_view typeName) {
        const std::int32_t id = ECSDefinition::FindComponentId(typeName);
        // An unknown class name leaves the list as it was and returns false; the test also keeps
        // -1 from being used as an index in CreateComponent.
        if (id < 0) {
            return false;
        }
        AsList(list).push_back(ECSDefinition::CreateComponent(id));
        return true;
    }
    static void AppendCopyOf(void* list, const void* source, std::size_t index,
                             Platform::ReferenceMap* copies) {
        const auto& original = AsList(source)[index];
        // An empty element is appended, not skipped, so positions stay aligned: copying A, empty,
        // B in turn gives three elements with the gap still at index 1.
        AsList(list).push_back(original == nullptr ? nullptr : original->Clone(copies));
    }
    // The pointer is borrowed, since the list keeps ownership; it is null for an empty element.
    static Platform::Object* ObjectAt(void* list, std::size_t index) { return AsList(list)[index].get(); }

    // The entries are matched by position, so their order must follow the members of Ops.
    static constexpr Platform::PolymorphicListField::Ops OPS = {&Size,      &TypeNameAt,   &AcceptAt, &Clear,
                                                                &AppendNew, &AppendCopyOf, &ObjectAt};

private:
    static ComponentList& AsList(void* list) { return *static_cast<ComponentList*>(list); }
    static const ComponentList& AsList(const void* list) { return *static_cast<const ComponentList*>(list); }
};

} // namespace Kelbrin

template <> struct Platform::FieldTraits<Kelbrin::ComponentList> {
    static constexpr FieldKind KIND = FieldKind::PolymorphicList;
    static PolymorphicListField View(Kelbrin::ComponentList& list) {
        // The view gets the list's address, so operations through it change the caller's list.
        return PolymorphicListField(&list, Kelbrin::ComponentListOps::OPS);
    }
};
