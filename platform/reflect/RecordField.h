// Anything with authored fields seen without its type: a nested record (a struct with its own Visit), a
// behaviour or a component (through their virtual Accept). Visiting it visits its fields in order.
#pragma once

#include "platform/reflect/FieldTraits.h"

namespace Platform {

class RecordField {
public:
    template <class R> explicit RecordField(R& record) : record_(&record), accept_(&AcceptOf<R>) {}

    // Visits every authored field of the record with visitor.
    void Accept(FieldVisitor& visitor) const { accept_(record_, visitor); }
    // The record's address: two views of one record compare equal here.
    const void* Address() const { return record_; }
    // The record when it is an R (exactly, as it was viewed), else null; for readers that give a record
    // type a form of its own.
    template <class R> R* As() const { return accept_ == &AcceptOf<R> ? static_cast<R*>(record_) : nullptr; }

private:
    template <class R> static void AcceptOf(void* r, FieldVisitor& v) {
        R& self = *static_cast<R*>(r);
        if constexpr (requires { self.Accept(v); }) {
            self.Accept(v);
        } else {
            VisitFields(self, v);
        }
    }

    void* record_;
    void (*accept_)(void*, FieldVisitor&);
};

} // namespace Platform
