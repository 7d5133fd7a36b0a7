// The run-time side of the reflection. Components and behaviours list their authored fields once, in a
// member template `Visit(V& v)` calling `v("contentName", member)`; handed a FieldVisitor, that call lands
// on the visitor's method for the field's kind. Loading, copying, reference remapping and inspection are
// FieldVisitors. Values arrive by reference (a visitor may write them); the other kinds arrive as small
// views that hide the C++ type. The default methods ignore values and walk into lists, records and
// polymorphic lists, so a visitor overrides only the kinds it cares about.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/reflect/AssetRefField.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/ListField.h"
#include "platform/reflect/ObjectRefField.h"
#include "platform/reflect/PolymorphicListField.h"
#include "platform/reflect/RecordField.h"
#include "platform/reflect/TemplateRefField.h"

namespace Platform {

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // The call a Visit member makes for each field; dispatches on the field's kind.
    template <class T> void operator()(std::string_view name, T& field) {
        constexpr FieldKind kind = FieldKindOf<T>();
        if constexpr (HasFieldTraits<T>) {
            static_assert(kind == FieldKind::PolymorphicList, "FieldTraits may add polymorphic lists only");
            VisitPolymorphicList(name, FieldTraits<T>::View(field));
        } else if constexpr (kind == FieldKind::Bool) {
            VisitBool(name, field);
        } else if constexpr (kind == FieldKind::Int) {
            VisitInt(name, field);
        } else if constexpr (kind == FieldKind::Float) {
            VisitFloat(name, field);
        } else if constexpr (kind == FieldKind::String) {
            VisitString(name, field);
        } else if constexpr (kind == FieldKind::Vec2) {
            VisitVec2(name, field);
        } else if constexpr (kind == FieldKind::Vec3) {
            VisitVec3(name, field);
        } else if constexpr (kind == FieldKind::Quat) {
            VisitQuat(name, field);
        } else if constexpr (kind == FieldKind::Color) {
            VisitColor(name, field);
        } else if constexpr (kind == FieldKind::Enum) {
            VisitEnum(name, EnumField(field));
        } else if constexpr (kind == FieldKind::List) {
            VisitList(name, ListField(field));
        } else if constexpr (kind == FieldKind::ObjectRef) {
            VisitObjectRef(name, ObjectRefField(field));
        } else if constexpr (kind == FieldKind::TemplateRef) {
            VisitTemplateRef(name, TemplateRefField(field));
        } else if constexpr (kind == FieldKind::AssetRef) {
            VisitAssetRef(name, AssetRefField(field));
        } else {
            VisitRecord(name, RecordField(field));
        }
    }

    virtual void VisitBool(std::string_view /*name*/, bool& /*value*/) {}
    virtual void VisitInt(std::string_view /*name*/, std::int32_t& /*value*/) {}
    virtual void VisitFloat(std::string_view /*name*/, float& /*value*/) {}
    virtual void VisitString(std::string_view /*name*/, std::string& /*value*/) {}
    virtual void VisitVec2(std::string_view /*name*/, Vec2& /*value*/) {}
    virtual void VisitVec3(std::string_view /*name*/, Vec3& /*value*/) {}
    virtual void VisitQuat(std::string_view /*name*/, Quat& /*value*/) {}
    virtual void VisitColor(std::string_view /*name*/, Color& /*value*/) {}
    virtual void VisitEnum(std::string_view /*name*/, const EnumField& /*field*/) {}
    virtual void VisitObjectRef(std::string_view /*name*/, const ObjectRefField& /*field*/) {}
    virtual void VisitTemplateRef(std::string_view /*name*/, const TemplateRefField& /*field*/) {}
    virtual void VisitAssetRef(std::string_view /*name*/, const AssetRefField& /*field*/) {}
    // Default: each element in order, with this visitor.
    virtual void VisitList(std::string_view name, const ListField& list);
    // Default: the record's fields, with this visitor.
    virtual void VisitRecord(std::string_view name, const RecordField& record);
    // Default: each element's fields in order, with this visitor.
    virtual void VisitPolymorphicList(std::string_view name, const PolymorphicListField& list);
    // The check of the record whose fields were just visited (its Validate); default: not run.
    virtual void VisitCheck(const FieldCheck& /*check*/) {}

protected:
    FieldVisitor() = default;
    FieldVisitor(const FieldVisitor&) = default;
    FieldVisitor& operator=(const FieldVisitor&) = default;
};

} // namespace Platform
