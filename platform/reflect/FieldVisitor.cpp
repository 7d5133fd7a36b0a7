/*
 * The default walks hand the same visitor down, so an overridden value method is reached at any
 * nesting depth.
 */
#include "platform/reflect/FieldVisitor.h"

namespace Platform {

void FieldVisitor::VisitList(std::string_view /*name*/, const ListField& list) {
    // Size is read again on each pass, so elements appended during the walk are visited too.
    for (std::size_t i = 0; i < list.Size(); ++i) {
        list.VisitElement(i, *this);
    }
}

void FieldVisitor::VisitRecord(std::string_view /*name*/, const RecordField& record) {
    record.Accept(*this);
}

void FieldVisitor::VisitPolymorphicList(std::string_view /*name*/, const PolymorphicListField& list) {
    for (std::size_t i = 0; i < list.Size(); ++i) {
        list.AcceptAt(i, *this);
    }
}

void VisitFieldCheck(FieldVisitor& visitor, const FieldCheck& check) {
    visitor.VisitCheck(check);
}

} // namespace Platform
