// Data-asset classes by the names content files use: loading creates an asset from its "type" through
// here and reads its fields through the class's Visit. Each layer registers its own asset classes once at
// start-up; registering a class again changes nothing.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/reflect/Asset.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/FieldVisitor.h"

namespace Platform {

class AssetTypeRegistry {
public:
    struct Entry {
        std::string_view name;
        std::unique_ptr<Asset> (*create)();
        // Visits the authored fields of an asset created by create.
        void (*accept)(Asset& asset, FieldVisitor& visitor);
    };

    // Registers T under T::TYPE_NAME.
    template <class T> static void Register() {
        static_assert(std::is_base_of_v<Asset, T>, "asset classes derive from Platform::Asset");
        static_assert(std::is_default_constructible_v<T>, "content creates assets without arguments");
        Add({T::TYPE_NAME, [] { return std::unique_ptr<Asset>(std::make_unique<T>()); },
             [](Asset& asset, FieldVisitor& visitor) { VisitFields(static_cast<T&>(asset), visitor); }});
    }
    // The class called typeName, or null.
    static const Entry* Find(std::string_view typeName);

private:
    static void Add(Entry entry);
};

} // namespace Platform
