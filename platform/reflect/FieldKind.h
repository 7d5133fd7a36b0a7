// The kinds of authored field the reflection carries. Loading, copying and inspection all switch on these;
// a new kind (curves, gradients) is a new entry here, a new FieldVisitor method and a FieldKindOf rule.
#pragma once

#include <string_view>

namespace Platform {

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Quat,
    Color,
    // Any enum, carried as an int32 with optional value names (EnumNames).
    Enum,
    // std::vector of any supported kind.
    List,
    // A nested struct with its own Visit.
    Record,
    // Handle<T>: a scene object or a behaviour of type T.
    ObjectRef,
    // TemplateRef<T>: a stored object template.
    TemplateRef,
    // AssetRef<T>: a process-wide asset.
    AssetRef,
    // A list of owned objects, each stored with its own class (an EntityComponent's components).
    PolymorphicList,
};

// The kind's name for inspection and error messages ("Bool", "ObjectRef", ...).
constexpr std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Bool:
        return "Bool";
    case FieldKind::Int:
        return "Int";
    case FieldKind::Float:
        return "Float";
    case FieldKind::String:
        return "String";
    case FieldKind::Vec2:
        return "Vec2";
    case FieldKind::Vec3:
        return "Vec3";
    case FieldKind::Quat:
        return "Quat";
    case FieldKind::Color:
        return "Color";
    case FieldKind::Enum:
        return "Enum";
    case FieldKind::List:
        return "List";
    case FieldKind::Record:
        return "Record";
    case FieldKind::ObjectRef:
        return "ObjectRef";
    case FieldKind::TemplateRef:
        return "TemplateRef";
    case FieldKind::AssetRef:
        return "AssetRef";
    case FieldKind::PolymorphicList:
        return "PolymorphicList";
    }
    return "Unknown";
}

} // namespace Platform
