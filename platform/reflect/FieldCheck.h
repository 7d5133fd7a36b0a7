// A record's check of its own authored values, seen without the record's type. A record, behaviour,
// component or asset that declares `void Validate(FieldIssues&)` hands it to every visitor of its fields
// (after the fields themselves), so a reader checks everything it reads in the one way the type defines.
#pragma once

#include "platform/reflect/FieldIssue.h"

namespace Platform {

// Whether T checks its authored values: Validate reports each problem at the field's path (see
// FieldChecks.h) and repairs the value, so that an object built in code stays usable.
template <class T>
concept HasValidate = requires(T& object, FieldIssues& issues) {
    object.Validate(issues);
};

class FieldCheck {
public:
    template <HasValidate R>
    explicit FieldCheck(R& record)
        : record_(&record),
          validate_([](void* r, FieldIssues& issues) { static_cast<R*>(r)->Validate(issues); }) {}

    // Runs the check; valid while the record lives.
    void Run(FieldIssues& issues) const { validate_(record_, issues); }

private:
    void* record_;
    void (*validate_)(void*, FieldIssues&);
};

} // namespace Platform
