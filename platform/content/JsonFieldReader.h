// Reads authored fields from JSON through reflection: a record's Visit names each field, and the reader
// takes the member of that name from the JSON object (a list element is read from the element itself).
// Values are type-checked and stored; references are queued for resolving once the whole tree is read;
// every problem is reported with the JSON path and reading carries on, so one pass finds all of them.
// Members no field took are reported as unknown fields. The checks of the records read (their Validate)
// are queued to run after the references.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentReferences.h"
#include "platform/json/JsonScalarReader.h"
#include "platform/reflect/FieldVisitor.h"

namespace Platform {

// The check of a record read from a file, run once the whole tree is read and its references are set
// (a check may look at what they point to).
struct PendingCheck {
    FieldCheck check;
    // The record's own JSON path; the check's issues are reported below it.
    std::string jsonPath;
    // Index of the file's scope.
    std::size_t scope = 0;
};

// The JSON pointer of a field issue's path ("transforms[0].position[2].time") inside the record at
// recordPath: "<recordPath>/transforms/0/position/2/time".
std::string JsonPathOfField(const std::string& recordPath, std::string_view fieldPath);

// Where a file's reading reports and queues things.
struct ReadContext {
    FileScope& scope;
    std::size_t scopeIndex;
    std::vector<ContentError>& errors;
    std::vector<PendingReference>& references;
    std::vector<PendingCheck>& checks;
    // The fitting targets of the object whose behaviours are read (components land here), or null.
    std::vector<Object*>* objectTargets = nullptr;
    // The templates instances are copied from; null where no instance may be placed (outside scenes).
    const TemplateSources* templates = nullptr;

    void Fail(const std::string& jsonPath, std::string reason) const {
        errors.push_back({scope.file, jsonPath, std::move(reason)});
    }
    // Reports each issue of the record at recordPath.
    void Fail(const std::string& recordPath, const FieldIssues& issues) const {
        for (const FieldIssue& issue : issues) {
            Fail(JsonPathOfField(recordPath, issue.path), issue.reason);
        }
    }
};

class JsonFieldReader final : public FieldVisitor {
public:
    // Reads the fields that accept(FieldVisitor&) visits from the JSON object value at path; members
    // named in handled are the caller's and not reported. typeName names the record in messages. False
    // when value is not an object.
    template <class Accept>
    static bool ReadObject(ReadContext& context, const nlohmann::json& value, const std::string& path,
                           std::string_view typeName, Accept&& accept,
                           std::initializer_list<std::string_view> handled = {}) {
        if (!value.is_object()) {
            context.Fail(path, JsonWrongType("an object", value));
            return false;
        }
        JsonFieldReader reader(context, value, path, false);
        accept(static_cast<FieldVisitor&>(reader));
        reader.ReportUnknownMembers(typeName, handled);
        return true;
    }

    void VisitBool(std::string_view name, bool& value) override;
    void VisitInt(std::string_view name, std::int32_t& value) override;
    void VisitFloat(std::string_view name, float& value) override;
    void VisitString(std::string_view name, std::string& value) override;
    void VisitVec2(std::string_view name, Vec2& value) override;
    void VisitVec3(std::string_view name, Vec3& value) override;
    void VisitQuat(std::string_view name, Quat& value) override;
    void VisitColor(std::string_view name, Color& value) override;
    void VisitEnum(std::string_view name, const EnumField& field) override;
    void VisitObjectRef(std::string_view name, const ObjectRefField& field) override;
    void VisitTemplateRef(std::string_view name, const TemplateRefField& field) override;
    void VisitAssetRef(std::string_view name, const AssetRefField& field) override;
    void VisitList(std::string_view name, const ListField& list) override;
    void VisitRecord(std::string_view name, const RecordField& record) override;
    void VisitPolymorphicList(std::string_view name, const PolymorphicListField& list) override;
    // Queues the check of the record being read, at the record's path.
    void VisitCheck(const FieldCheck& check) override;

private:
    // With isElement, value is a list element and every field name is "".
    JsonFieldReader(ReadContext& context, const nlohmann::json& value, std::string path, bool isElement);

    struct Found {
        const nlohmann::json* value = nullptr;
        std::string path;
    };
    // The JSON for the field called name, or a null value when the member is absent (the field keeps its
    // default).
    Found Find(std::string_view name);
    // Reads the field called name through the shared scalar reader, reporting a value that does not fit.
    template <class T> void ReadScalar(std::string_view name, T& value);
    // Reads numbers into out (count of them, or any count from minCount to out.size()); false, reported,
    // otherwise: a wrong shape at the field, a number out of the float range at its element.
    bool ReadNumbers(const Found& found, std::span<float> out, std::size_t minCount,
                     std::string_view expected);
    void QueueReference(std::string_view name,
                        std::variant<ObjectRefField, AssetRefField, TemplateRefField, CurvePresetTarget> f,
                        std::string_view what);
    void ReportUnknownMembers(std::string_view typeName, std::initializer_list<std::string_view> handled);

    ReadContext& context_;
    const nlohmann::json& value_;
    std::string path_;
    bool isElement_;
    std::vector<std::string_view> taken_;
};

} // namespace Platform
