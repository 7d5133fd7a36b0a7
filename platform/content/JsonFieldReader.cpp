/*
 * Fills records from JSON while their fields are visited. Each Visit method for a field asks Find
 * for its member, checks the JSON type, then stores the value, queues a reference or goes down
 * into a list or record with a further reader. In a record, Find also notes the names asked for,
 * so that after the visit ReportUnknownMembers can name the members no field took. Problems go to
 * the shared ReadContext and reading carries on; an absent member leaves its field untouched.
 */
#include "platform/content/JsonFieldReader.h"

#include <algorithm>
#include <array>

namespace Platform {

using nlohmann::json;

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Joins the names for messages, as in "A, B, C"; the separator is left out before the first.
std::string EnumChoices(std::span<const EnumEntry> entries) {
    std::string names;
    for (const EnumEntry& e : entries) {
        names += (names.empty() ? "" : ", ") + std::string(e.name);
    }
    return names;
}

} // namespace

// Walks the field path one separator at a time. "items[2].time" under "/objects/0" first adds
// "items", then "/2" from the brackets, then "time", giving "/objects/0/items/2/time".
std::string JsonPathOfField(const std::string& recordPath, std::string_view fieldPath) {
    std::string path = recordPath;
    std::string_view rest = fieldPath;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(".[]");
        // After a "]" the rest begins with ".", so end is 0 and there is no name to add; without
        // this test an empty part would get into the path.
        if (end != 0) {
            path = JsonChild(path, rest.substr(0, end));
        }
        if (end == std::string_view::npos) {
            break;
        }
        if (rest[end] == '[') {
            const std::size_t close = rest.find(']', end);
            path += "/" + std::string(rest.substr(end + 1, close - end - 1));
            // An unclosed "[" takes the remaining text as its index and ends the loop.
            rest = close == std::string_view::npos ? std::string_view{} : rest.substr(close + 1);
        } else {
            rest = rest.substr(end + 1);
        }
    }
    return path;
}

// Keeps a reference to value, so the JSON must outlive the reader.
JsonFieldReader::JsonFieldReader(ReadContext& context, const json& value, std::string path, bool isElement)
    : context_(context), value_(value), path_(std::move(path)), isElement_(isElement) {}

// In element mode the name is ignored and the reader's own value and path are the answer, which
// lets the same Visit methods read both members and bare list elements.
JsonFieldReader::Found JsonFieldReader::Find(std::string_view name) {
    if (isElement_) {
        return {&value_, path_};
    }
    // Noted before the lookup and whatever the value's type, so a member with a wrong value is not
    // reported a second time as unknown. Only a view is kept: the name must live until
    // ReportUnknownMembers has run.
    taken_.push_back(name);
    const auto it = value_.find(name);
    if (it == value_.end()) {
        return {};
    }
    return {&*it, JsonChild(path_, name)};
}

// Must run after the record's visit, when taken_ is complete. Names in handled, such as "type" in
// a polymorphic list, were read by the caller and would otherwise count as unknown.
void JsonFieldReader::ReportUnknownMembers(std::string_view typeName,
                                           std::initializer_list<std::string_view> handled) {
    for (const auto& member : value_.items()) {
        const std::string& key = member.key();
        const auto known = [&key](std::string_view n) { return n == key; };
        if (std::none_of(taken_.begin(), taken_.end(), known) &&
            std::none_of(handled.begin(), handled.end(), known)) {
            context_.Fail(JsonChild(path_, key),
                          "unknown field " + Quoted(key) + " of " + std::string(typeName));
        }
    }
}

template <class T> void JsonFieldReader::ReadScalar(std::string_view name, T& value) {
    const Found found = Find(name);
    if (found.value == nullptr) {
        return;
    }
    if (std::string problem = ReadJsonScalar(*found.value, value); !problem.empty()) {
        context_.Fail(found.path, std::move(problem));
    }
}

void JsonFieldReader::VisitBool(std::string_view name, bool& value) {
    ReadScalar(name, value);
}

void JsonFieldReader::VisitInt(std::string_view name, std::int32_t& value) {
    ReadScalar(name, value);
}

void JsonFieldReader::VisitFloat(std::string_view name, float& value) {
    ReadScalar(name, value);
}

void JsonFieldReader::VisitString(std::string_view name, std::string& value) {
    ReadScalar(name, value);
}

// Expects found.value to be set; callers test it first. The shape is checked as a whole and gives
// one error, while numbers that do not fit are reported one by one at their own index.
bool JsonFieldReader::ReadNumbers(const Found& found, std::span<float> out, std::size_t minCount,
                                  std::string_view expected) {
    const json& j = *found.value;
    // is_array comes first because size() also answers for other JSON kinds: a string or number
    // has size 1, an object its member count.
    const bool countFits = j.is_array() && j.size() >= minCount && j.size() <= out.size();
    if (!countFits || !std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); })) {
        context_.Fail(found.path, JsonWrongType(expected, j));
        return false;
    }
    bool allFit = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (std::string problem = ReadJsonScalar(j[i], out[i]); !problem.empty()) {
            context_.Fail(JsonIndex(found.path, i), std::move(problem));
            allFit = false;
        }
    }
    return allFit;
}

void JsonFieldReader::VisitVec2(std::string_view name, Vec2& value) {
    const Found found = Find(name);
    // Read into a local array, so the field changes only if all numbers fit; [1, "a"] leaves the
    // old vector intact.
    std::array<float, 2> n{};
    if (found.value != nullptr && ReadNumbers(found, n, 2, "an array of 2 numbers [x, y]")) {
        value = {n[0], n[1]};
    }
}

void JsonFieldReader::VisitVec3(std::string_view name, Vec3& value) {
    const Found found = Find(name);
    std::array<float, 3> n{};
    if (found.value != nullptr && ReadNumbers(found, n, 3, "an array of 3 numbers [x, y, z]")) {
        value = {n[0], n[1], n[2]};
    }
}

void JsonFieldReader::VisitQuat(std::string_view name, Quat& value) {
    const Found found = Find(name);
    std::array<float, 4> n{};
    if (found.value != nullptr && ReadNumbers(found, n, 4, "an array of 4 numbers [x, y, z, w]")) {
        value = Quat{n[0], n[1], n[2], n[3]};
    }
}

void JsonFieldReader::VisitColor(std::string_view name, Color& value) {
    const Found found = Find(name);
    // Alpha starts at 1 because three numbers are enough: [1, 0.5, 0] leaves n[3] alone and gives
    // an opaque color.
    std::array<float, 4> n{0.0f, 0.0f, 0.0f, 1.0f};
    if (found.value != nullptr && ReadNumbers(found, n, 3, "an array of 3 or 4 numbers [r, g, b, a]")) {
        value = {n[0], n[1], n[2], n[3]};
    }
}

void JsonFieldReader::VisitEnum(std::string_view name, const EnumField& field) {
    const Found found = Find(name);
    if (found.value == nullptr) {
        return;
    }
    // An enum without named entries is read as a plain integer. The value is already found, so an
    // element reader is set on it, and VisitInt, called with an empty name, reads it directly and
    // reports at the same path.
    if (field.Entries().empty()) {
        std::int32_t number = field.Get();
        JsonFieldReader element(context_, *found.value, found.path, true);
        element.VisitInt({}, number);
        field.Set(number);
        return;
    }
    if (!found.value->is_string()) {
        context_.Fail(found.path, JsonWrongType("one of " + EnumChoices(field.Entries()), *found.value));
        return;
    }
    const std::string text = found.value->get<std::string>();
    // The text must match an entry's name; the error lists the choices.
    if (!field.SetByName(text)) {
        context_.Fail(found.path, "unknown value " + Quoted(text) + " (expected one of " +
                                      EnumChoices(field.Entries()) + ")");
    }
}

// Stores the field view itself, to be written through when references are resolved. The record
// that holds the field must therefore stay at its address until then.
void JsonFieldReader::QueueReference(
    std::string_view name,
    std::variant<ObjectRefField, AssetRefField, TemplateRefField, CurvePresetTarget> field,
    std::string_view what) {
    const Found found = Find(name);
    // An explicit null is the same as leaving the member out: nothing is queued and the field
    // keeps its value.
    if (found.value == nullptr || found.value->is_null()) {
        return;
    }
    if (!found.value->is_string()) {
        context_.Fail(found.path, JsonWrongType(what, *found.value));
        return;
    }
    context_.references.push_back(
        {std::move(field), found.value->get<std::string>(), found.path, context_.scopeIndex});
}

void JsonFieldReader::VisitObjectRef(std::string_view name, const ObjectRefField& field) {
    QueueReference(name, field, "an object path such as \"/Root/Child\", or null");
}

void JsonFieldReader::VisitTemplateRef(std::string_view name, const TemplateRefField& field) {
    QueueReference(name, field, "a template name, or null");
}

void JsonFieldReader::VisitAssetRef(std::string_view name, const AssetRefField& field) {
    QueueReference(name, field, "an asset id, or null");
}

// An array replaces the list's length, so [] empties a list that had default elements. Each
// element gets its own reader and path, such as ".../2" for the third.
void JsonFieldReader::VisitList(std::string_view name, const ListField& list) {
    const Found found = Find(name);
    if (found.value == nullptr) {
        return;
    }
    if (!found.value->is_array()) {
        context_.Fail(found.path, JsonWrongType("an array", *found.value));
        return;
    }
    // Sized once, so that element views queued for resolving stay valid.
    list.Resize(found.value->size());
    for (std::size_t i = 0; i < found.value->size(); ++i) {
        JsonFieldReader element(context_, (*found.value)[i], JsonIndex(found.path, i), true);
        list.VisitElement(i, element);
    }
}

void JsonFieldReader::VisitRecord(std::string_view name, const RecordField& record) {
    const Found found = Find(name);
    if (found.value == nullptr) {
        return;
    }
    // A Curve may be given as a string, the id of a preset. QueueReference looks the member up
    // again, which only notes the name twice. Any other JSON goes on to ReadObject, so null is an
    // error here, unlike for ordinary references.
    if (Curve* curve = record.As<Curve>(); curve != nullptr && found.value->is_string()) {
        QueueReference(name, CurvePresetTarget{curve}, "a curve preset id");
        return;
    }
    // Starts a fresh reader that is not in element mode, so a record inside a list again finds its
    // fields by name.
    ReadObject(context_, *found.value, found.path, name.empty() ? "a list element" : Quoted(name),
               [&record](FieldVisitor& reader) { record.Accept(reader); });
}

void JsonFieldReader::VisitPolymorphicList(std::string_view name, const PolymorphicListField& list) {
    const Found found = Find(name);
    if (found.value == nullptr) {
        return;
    }
    if (!found.value->is_array()) {
        context_.Fail(found.path, JsonWrongType("an array", *found.value));
        return;
    }
    // The authored elements replace any defaults rather than being added to them. This happens
    // only once the value is known to be an array.
    list.Clear();
    for (std::size_t i = 0; i < found.value->size(); ++i) {
        const json& element = (*found.value)[i];
        const std::string path = JsonIndex(found.path, i);
        if (!element.is_object()) {
            context_.Fail(path, JsonWrongType("an object with a \"type\"", element));
            continue;
        }
        const auto type = element.find("type");
        if (type == element.end() || !type->is_string()) {
            context_.Fail(JsonChild(path, "type"), "missing \"type\" (a class name)");
            continue;
        }
        const std::string typeName = type->get<std::string>();
        // The element is created from its type name before its fields are read, since the type
        // decides which fields there are.
        if (!list.AppendNew(typeName)) {
            context_.Fail(JsonChild(path, "type"), "unknown type " + Quoted(typeName));
            continue;
        }
        // Not i, because refused elements are skipped: if element 0 has an unknown type, element 1
        // lands at list index 0 while its errors still say "/1".
        const std::size_t index = list.Size() - 1;
        // Added before the element's own fields are read, so an object precedes anything nested in
        // it. This order is what "#n" in an object path counts.
        if (context_.objectTargets != nullptr && list.ObjectAt(index) != nullptr) {
            context_.objectTargets->push_back(list.ObjectAt(index));
        }
        ReadObject(context_, element, path, typeName,
                   [&list, index](FieldVisitor& reader) { list.AcceptAt(index, reader); }, {"type"});
    }
}

// Only queued, since the references the check may look at are not set yet.
void JsonFieldReader::VisitCheck(const FieldCheck& check) {
    context_.checks.push_back({check, path_, context_.scopeIndex});
}

} // namespace Platform
