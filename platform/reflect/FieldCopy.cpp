// Copying walks source and destination in step: the source's fields of one level are recorded first, then
// the destination is visited and each of its fields takes the recorded field at the same position. Both
// are the same class, so their Visit names the same fields in the same order; lists and records recurse
// one level at a time.
#include "platform/reflect/FieldCopy.h"

#include <utility>
#include <variant>
#include <vector>

#include "platform/reflect/FieldVisitor.h"
#include "util/Assert.h"

namespace Platform {

namespace {

using FieldSlot = std::variant<bool*, std::int32_t*, float*, std::string*, Vec2*, Vec3*, Quat*, Color*,
                               EnumField, ObjectRefField, TemplateRefField, AssetRefField, ListField,
                               RecordField, PolymorphicListField>;

// One field of the source as a pointer or field handle, not a copy of its value. The value is read
// only when the writer takes the slot, so the source must stay alive and unchanged until then.
struct RecordedField {
    std::string_view name;
    FieldSlot slot;
};

// Collects the fields of one level, without walking into lists or records.
class FieldRecorder final : public FieldVisitor {
public:
    // In the order the source's Visit names them; FieldWriter relies on that order.
    std::vector<RecordedField> fields;

    void VisitBool(std::string_view name, bool& value) override { fields.push_back({name, &value}); }
    void VisitInt(std::string_view name, std::int32_t& value) override { fields.push_back({name, &value}); }
    void VisitFloat(std::string_view name, float& value) override { fields.push_back({name, &value}); }
    void VisitString(std::string_view name, std::string& value) override { fields.push_back({name, &value}); }
    void VisitVec2(std::string_view name, Vec2& value) override { fields.push_back({name, &value}); }
    void VisitVec3(std::string_view name, Vec3& value) override { fields.push_back({name, &value}); }
    void VisitQuat(std::string_view name, Quat& value) override { fields.push_back({name, &value}); }
    void VisitColor(std::string_view name, Color& value) override { fields.push_back({name, &value}); }
    void VisitEnum(std::string_view name, const EnumField& f) override { fields.push_back({name, f}); }
    void VisitObjectRef(std::string_view name, const ObjectRefField& f) override {
        fields.push_back({name, f});
    }
    void VisitTemplateRef(std::string_view name, const TemplateRefField& f) override {
        fields.push_back({name, f});
    }
    void VisitAssetRef(std::string_view name, const AssetRefField& f) override {
        fields.push_back({name, f});
    }
    // Lists and records are kept whole as one slot. If their inner fields were recorded here as
    // well, every later position would shift against the destination's.
    void VisitList(std::string_view name, const ListField& f) override { fields.push_back({name, f}); }
    void VisitRecord(std::string_view name, const RecordField& f) override { fields.push_back({name, f}); }
    void VisitPolymorphicList(std::string_view name, const PolymorphicListField& f) override {
        fields.push_back({name, f});
    }
};

// Writes the recorded source fields into the destination it visits, in order.
class FieldWriter final : public FieldVisitor {
public:
    FieldWriter(std::vector<RecordedField> source, ReferenceMap* copies)
        : source_(std::move(source)), copies_(copies) {}
    // Take notices a surplus or differing field at once, but a missing one shows only when the
    // visit is over. The check therefore sits in the destructor, and a writer must be destroyed
    // only after its one visit is complete.
    ~FieldWriter() override {
        MORVALT_ASSERT(next_ == source_.size(), "a Visit named fewer fields on the copy than on its source");
    }

    void VisitBool(std::string_view name, bool& value) override { value = *Take<bool*>(name); }
    void VisitInt(std::string_view name, std::int32_t& value) override { value = *Take<std::int32_t*>(name); }
    void VisitFloat(std::string_view name, float& value) override { value = *Take<float*>(name); }
    void VisitString(std::string_view name, std::string& value) override {
        value = *Take<std::string*>(name);
    }
    void VisitVec2(std::string_view name, Vec2& value) override { value = *Take<Vec2*>(name); }
    void VisitVec3(std::string_view name, Vec3& value) override { value = *Take<Vec3*>(name); }
    void VisitQuat(std::string_view name, Quat& value) override { value = *Take<Quat*>(name); }
    void VisitColor(std::string_view name, Color& value) override { value = *Take<Color*>(name); }
    // Copied by number rather than by name, so a value without an entry in EnumNames survives.
    void VisitEnum(std::string_view name, const EnumField& f) override { f.Set(Take<EnumField>(name).Get()); }
    void VisitObjectRef(std::string_view name, const ObjectRefField& f) override {
        // Stores the same target the source refers to, even if that object is being copied too;
        // redirecting it to the copy is left to RemapReferences. Set stands outside the assertion
        // so that the store does not depend on the assertion being evaluated.
        const bool stored = f.Set(Take<ObjectRefField>(name).Get());
        MORVALT_ASSERT(stored, "source and copy disagree on a reference's type");
    }
    void VisitTemplateRef(std::string_view name, const TemplateRefField& f) override {
        const bool stored = f.Set(Take<TemplateRefField>(name).Get());
        MORVALT_ASSERT(stored, "source and copy disagree on a template reference's type");
    }
    void VisitAssetRef(std::string_view name, const AssetRefField& f) override {
        const bool stored = f.Set(Take<AssetRefField>(name).Get());
        MORVALT_ASSERT(stored, "source and copy disagree on an asset reference's type");
    }
    void VisitList(std::string_view name, const ListField& f) override {
        const ListField source = Take<ListField>(name);
        // Sizes are matched first so that each index visited on the source also exists in the
        // destination. With 3 source elements and 5 in the destination, it shrinks to 3 and then
        // each is overwritten.
        f.Resize(source.Size());
        for (std::size_t i = 0; i < source.Size(); ++i) {
            // Each element gets a recorder and writer of its own, so its fields are counted from 0
            // and its count is checked when the writer ends, before the next element starts.
            FieldRecorder recorder;
            source.VisitElement(i, recorder);
            FieldWriter writer(std::move(recorder.fields), copies_);
            f.VisitElement(i, writer);
        }
    }
    void VisitRecord(std::string_view name, const RecordField& f) override {
        CopyFields(Take<RecordField>(name), f);
    }
    void VisitPolymorphicList(std::string_view name, const PolymorphicListField& f) override {
        const PolymorphicListField source = Take<PolymorphicListField>(name);
        // Elements at the same index may be of different classes, which copying in step cannot
        // handle, so the old ones are dropped and new ones appended in source order.
        f.Clear();
        for (std::size_t i = 0; i < source.Size(); ++i) {
            f.AppendCopyOf(source, i, copies_);
        }
    }

private:
    // Returns the slot at next_ and moves on by one, so each Visit function must call it exactly
    // once. If the source recorded "speed" and then "count", a destination that names "count"
    // first trips the assertion at position 0.
    template <class T> T Take(std::string_view name) {
        MORVALT_ASSERT(
            next_ < source_.size() && source_[next_].name == name &&
                std::holds_alternative<T>(source_[next_].slot),
            "a Visit named different fields on two objects of one class (does it depend on values?)");
        // std::get throws std::bad_variant_access if the slot holds another type.
        return std::get<T>(source_[next_++].slot);
    }

    std::vector<RecordedField> source_;
    // Not owned and not read in this class, only passed on to the writers of list elements and to
    // AppendCopyOf.
    ReferenceMap* copies_;
    std::size_t next_ = 0;
};

// Rewrites references found in the map; walks lists, records and polymorphic lists through the defaults.
class ReferenceRemapper final : public FieldVisitor {
public:
    explicit ReferenceRemapper(const ReferenceMap& copies) : copies_(copies) {}

    void VisitObjectRef(std::string_view /*name*/, const ObjectRefField& f) override {
        // A target missing from the map keeps its reference, so links to objects outside the
        // copied group still lead to the originals. If B was copied to B2 and C was not, a field
        // holding B now holds B2 and one holding C is left alone. The result is not looked up
        // again.
        const auto it = copies_.find(f.Get());
        if (it != copies_.end()) {
            const bool stored = f.Set(it->second);
            MORVALT_ASSERT(stored, "an object was mapped to a copy of another type");
        }
    }

private:
    // Held by reference, so the map must outlive the remapper.
    const ReferenceMap& copies_;
};

} // namespace

// Source and destination must be of the same class. The source is recorded completely before the
// destination is visited, and the writer's destructor checks the field count on return.
void CopyFields(const RecordField& source, const RecordField& destination, ReferenceMap* copies) {
    FieldRecorder recorder;
    source.Accept(recorder);
    FieldWriter writer(std::move(recorder.fields), copies);
    destination.Accept(writer);
}

// Changes the record in place. Call it once the map holds all the copies, because a reference
// whose target is not yet in the map is passed over.
void RemapReferences(const RecordField& record, const ReferenceMap& copies) {
    ReferenceRemapper remapper(copies);
    record.Accept(remapper);
}

} // namespace Platform
