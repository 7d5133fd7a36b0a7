// A std::vector field seen without its element type: size, resize and a visit of one element. Elements are
// visited as fields with an empty name, so one visitor serves single fields and list elements alike.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/reflect/FieldTraits.h"

namespace Platform {

class ListField {
public:
    template <class T> explicit ListField(std::vector<T>& list) : list_(&list), ops_(&OPS<T>) {}

    std::size_t Size() const { return ops_->size(list_); }
    // New elements get their type's default value.
    void Resize(std::size_t size) const { ops_->resize(list_, size); }
    // Visits element index (below Size) as a field named "".
    void VisitElement(std::size_t index, FieldVisitor& visitor) const {
        ops_->visitElement(list_, index, visitor);
    }
    FieldKind ElementKind() const { return ops_->elementKind; }

private:
    struct Ops {
        std::size_t (*size)(const void*);
        void (*resize)(void*, std::size_t);
        void (*visitElement)(void*, std::size_t, FieldVisitor&);
        FieldKind elementKind;
    };
    template <class T>
    static constexpr Ops OPS = {
        [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
        [](void* l, std::size_t n) { static_cast<std::vector<T>*>(l)->resize(n); },
        [](void* l, std::size_t i, FieldVisitor& v) {
            v(std::string_view{}, (*static_cast<std::vector<T>*>(l))[i]);
        },
        FieldKindOf<T>(),
    };

    void* list_;
    const Ops* ops_;
};

} // namespace Platform
