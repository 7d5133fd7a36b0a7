// A list of owned objects, each stored with its own class, seen without the element type: the element
// classes' names, a visit of one element's fields, and the ways a loader or a copier fills the list. The
// owner of the list type supplies the operations (FieldTraits); the framework does so for the components
// of an EntityComponent.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/reflect/ReferenceMap.h"
#include "util/Assert.h"

namespace Platform {

class FieldVisitor;

class PolymorphicListField {
public:
    struct Ops {
        std::size_t (*size)(const void* list);
        std::string_view (*typeNameAt)(const void* list, std::size_t index);
        void (*acceptAt)(void* list, std::size_t index, FieldVisitor& visitor);
        void (*clear)(void* list);
        // Appends a default-constructed element of the class called typeName; false when unknown.
        bool (*appendNew)(void* list, std::string_view typeName);
        // Appends a copy of source's element index; copies (may be null) takes the pairs of copied objects.
        void (*appendCopyOf)(void* list, const void* source, std::size_t index, ReferenceMap* copies);
        // Element index as a handle target, or null (an empty element, or a class that is not an Object).
        Object* (*objectAt)(void* list, std::size_t index);
    };

    PolymorphicListField(void* list, const Ops& ops) : list_(list), ops_(&ops) {}

    std::size_t Size() const { return ops_->size(list_); }
    // The class name of element index, as content files name it.
    std::string_view TypeNameAt(std::size_t index) const { return ops_->typeNameAt(list_, index); }
    // Visits the fields of element index through its own class.
    void AcceptAt(std::size_t index, FieldVisitor& visitor) const { ops_->acceptAt(list_, index, visitor); }
    void Clear() const { ops_->clear(list_); }
    // Appends a new element of the class called typeName; false (list unchanged) when the class is unknown.
    bool AppendNew(std::string_view typeName) const { return ops_->appendNew(list_, typeName); }
    // Appends a copy of element index of source, a list of the same type, and records the element and its
    // copy (and any objects copied inside it) in copies when given.
    void AppendCopyOf(const PolymorphicListField& source, std::size_t index, ReferenceMap* copies) const {
        MORVALT_ASSERT(source.ops_ == ops_, "copying between polymorphic lists of different types");
        ops_->appendCopyOf(list_, source.list_, index, copies);
        Object* original = source.ObjectAt(index);
        Object* copy = ObjectAt(Size() - 1);
        if (copies != nullptr && original != nullptr && copy != nullptr) {
            copies->emplace(original, copy);
        }
    }
    // Element index as a handle target, or null.
    Object* ObjectAt(std::size_t index) const { return ops_->objectAt(list_, index); }

private:
    void* list_;
    const Ops* ops_;
};

} // namespace Platform
