// How a field's C++ type maps to a FieldKind, and the extension point for types the built-in rules do not
// know. The rules, in order: a FieldTraits specialisation; bool, int32, float, std::string, Vec2, Vec3,
// Quat, Color; enums; std::vector; Handle<T>; TemplateRef<T>; AssetRef<T>; a struct with its own Visit.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/FieldCheck.h"
#include "platform/reflect/FieldKind.h"
#include "platform/reflect/Handle.h"

namespace Platform {

class FieldVisitor;
template <class T> class TemplateRef;
template <class T> class AssetRef;

// Specialise with `static constexpr FieldKind KIND` and `static View(T&)` returning the kind's view to carry
// a type the rules above do not cover (the framework does this for its component list).
template <class T> struct FieldTraits {};

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<Handle<T>> : std::true_type {};
template <class T> struct IsTemplateRef : std::false_type {};
template <class T> struct IsTemplateRef<TemplateRef<T>> : std::true_type {};
template <class T> struct IsAssetRef : std::false_type {};
template <class T> struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T> inline constexpr bool UNSUPPORTED_FIELD = false;

} // namespace detail

// Whether T follows the reflection convention: a member template Visit(V&) naming each authored field.
template <class T>
concept HasVisit = requires(T& object, FieldVisitor& visitor) {
    object.Visit(visitor);
};

// Whether FieldTraits<T> has been specialised.
template <class T>
concept HasFieldTraits = requires {
    FieldTraits<T>::KIND;
};

// The kind a field of type T is carried as; an unsupported type fails to compile here.
template <class T> constexpr FieldKind FieldKindOf() {
    if constexpr (HasFieldTraits<T>) {
        return FieldTraits<T>::KIND;
    } else if constexpr (std::is_same_v<T, bool>) {
        return FieldKind::Bool;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return FieldKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return FieldKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return FieldKind::String;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return FieldKind::Vec2;
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return FieldKind::Vec3;
    } else if constexpr (std::is_same_v<T, Quat>) {
        return FieldKind::Quat;
    } else if constexpr (std::is_same_v<T, Color>) {
        return FieldKind::Color;
    } else if constexpr (std::is_enum_v<T>) {
        return FieldKind::Enum;
    } else if constexpr (detail::IsVector<T>::value) {
        static_assert(!std::is_same_v<typename T::value_type, bool>,
                      "std::vector<bool> has no element references; use a list of records or int32");
        return FieldKind::List;
    } else if constexpr (detail::IsHandle<T>::value) {
        return FieldKind::ObjectRef;
    } else if constexpr (detail::IsTemplateRef<T>::value) {
        return FieldKind::TemplateRef;
    } else if constexpr (detail::IsAssetRef<T>::value) {
        return FieldKind::AssetRef;
    } else if constexpr (HasVisit<T>) {
        return FieldKind::Record;
    } else {
        static_assert(detail::UNSUPPORTED_FIELD<T>,
                      "this field type has no reflection kind: use a supported type, give the struct a "
                      "Visit, or specialise Platform::FieldTraits");
        return FieldKind::Record;
    }
}

// Hands check to visitor's VisitCheck (FieldVisitor is only declared here).
void VisitFieldCheck(FieldVisitor& visitor, const FieldCheck& check);

// Calls object.Visit(visitor) when the class declares one (a class without authored fields needs none),
// then hands the visitor the class's check of those fields when it has one.
template <class T> void VisitFields(T& object, FieldVisitor& visitor) {
    if constexpr (HasVisit<T>) {
        object.Visit(visitor);
    }
    if constexpr (HasValidate<T>) {
        VisitFieldCheck(visitor, FieldCheck(object));
    }
}

} // namespace Platform
