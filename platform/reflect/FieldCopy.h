// Field-by-field copying and reference remapping, the two halves of copying a template. Both work on the
// authored fields only (what Visit names): run-time state is never copied, which is why a copy starts with
// no listeners and no cached bindings of its own source.
#pragma once

#include "platform/reflect/RecordField.h"
#include "platform/reflect/ReferenceMap.h"

namespace Platform {

// Copies every authored field of source into destination, two records of the same class: values as they
// are, references unchanged (they point where the source's point), lists element by element, records field
// by field, polymorphic lists as copies of their elements. With copies given, every copied element of a
// polymorphic list (at any depth) is recorded there next to its source, so that references to it can be
// remapped afterwards.
void CopyFields(const RecordField& source, const RecordField& destination, ReferenceMap* copies = nullptr);

// Points every object reference of record (inside its lists, records and polymorphic list elements too)
// whose target is a key of copies at the mapped copy. Template and asset references are never touched.
void RemapReferences(const RecordField& record, const ReferenceMap& copies);

} // namespace Platform
