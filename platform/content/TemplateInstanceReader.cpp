/*
 * Builds a scene object by copying a template's tree and laying the JSON's own values over the
 * copy. ReadTemplateInstance reads the header, looks up the template and its file scope by name,
 * copies the tree and sets name, layer, active state and pose on the new root. AdoptTargets then
 * enters the copies in the scope being read, and ApplyOverrides runs "set" over the parts PartsOf
 * gathers from the root. Problems go to the shared ReadContext: a bad override is skipped, while a
 * bad header or unknown template yields null.
 */
#include "platform/content/TemplateInstanceReader.h"

#include <charconv>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/content/ContentDatabase.h"
#include "platform/scene/TreeCopy.h"

namespace Platform {

using nlohmann::json;

namespace {

// The instance's own members, read like any record.
struct InstanceHeader {
    std::string name = "Object";
    std::string templateName;
    std::int32_t layer = 0;
    bool active = true;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = Vec3::One();

    template <class V> void Visit(V& v) {
        v("name", name);
        v("template", templateName);
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// A behaviour of an object, or an element of a behaviour's polymorphic list: its class name, the object
// itself and how to visit its fields.
struct Part {
    std::string_view typeName;
    // May be null; ApplyOverrides checks before recording a place for it.
    Object* object;
    std::function<void(FieldVisitor&)> accept;
};

// Collects the elements of the polymorphic lists of what it visits.
class ElementCollector final : public FieldVisitor {
public:
    explicit ElementCollector(std::vector<Part>& parts) : parts_(parts) {}

    void VisitPolymorphicList(std::string_view /*name*/, const PolymorphicListField& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // The closure keeps its own copy of the list field and the index, because it is called
            // after this visit has ended.
            parts_.push_back({list.TypeNameAt(i), list.ObjectAt(i),
                              [list, i](FieldVisitor& visitor) { list.AcceptAt(i, visitor); }});
        }
    }

private:
    std::vector<Part>& parts_;
};

// The behaviours of object, then the elements of their polymorphic lists (an entity's components).
std::vector<Part> PartsOf(SceneObject& object) {
    std::vector<Part> parts;
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        Behaviour& behaviour = object.BehaviourAt(i);
        parts.push_back({behaviour.TypeName(), &behaviour,
                         [&behaviour](FieldVisitor& visitor) { behaviour.Accept(visitor); }});
    }
    // A second pass puts list elements after all behaviours, which fixes the order that "#n"
    // counts in. The collector does not visit the elements themselves, so lists nested inside them
    // are not gathered.
    ElementCollector collector(parts);
    for (int i = 0; i < object.BehaviourCount(); ++i) {
        object.BehaviourAt(i).Accept(collector);
    }
    return parts;
}

// The typeName views into the key it was parsed from, so a PartKey must not outlive that string.
struct PartKey {
    std::string_view typeName;
    std::size_t index = 0;
    bool valid = true;
};

// "Type" or "Type#n".
PartKey ParseKey(std::string_view key) {
    const std::size_t hash = key.find('#');
    if (hash == std::string_view::npos) {
        return {key, 0, !key.empty()};
    }
    PartKey parsed{key.substr(0, hash), 0, hash > 0};
    const std::string_view number = key.substr(hash + 1);
    // The number must fill the rest of the key: "Door#1" gives index 1, while "Door#", "Door#1x"
    // and a number too large for size_t are invalid.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed.index);
    parsed.valid =
        parsed.valid && ec == std::errc{} && end == number.data() + number.size() && !number.empty();
    return parsed;
}

// Makes the copy's objects, behaviours and components targets of the scene's paths, written at path.
void AdoptTargets(FileScope& scene, const FileScope& source, const TreeCopy& copy, const std::string& path) {
    // The template's scope lists its targets by original object; each is translated to its
    // counterpart in this copy, and those without one are passed over.
    for (const auto& [original, targets] : source.targets) {
        SceneObject* object = copy.CopyOf(original);
        if (object == nullptr) {
            continue;
        }
        std::vector<Object*>& copied = scene.targets[object];
        for (const Object* target : targets) {
            if (Object* c = copy.CopyOf(target)) {
                copied.push_back(c);
                scene.places[c] = path;
            }
        }
    }
}

void ApplyOverrides(ReadContext& context, SceneObject& root, const json& set, const std::string& setPath) {
    if (!set.is_object()) {
        context.Fail(setPath, JsonWrongType("an object of overrides by class name", set));
        return;
    }
    // Gathered once from the root alone, so every key counts over the same list and parts of child
    // objects cannot be overridden.
    const std::vector<Part> parts = PartsOf(root);
    for (const auto& [key, fields] : set.items()) {
        const std::string path = JsonChild(setPath, key);
        const PartKey wanted = ParseKey(key);
        if (!wanted.valid) {
            context.Fail(path,
                         "bad override key \"" + key + "\" (expected a class name, optionally with \"#n\")");
            continue;
        }
        std::size_t seen = 0;
        const Part* part = nullptr;
        for (const Part& candidate : parts) {
            // The count rises only on a matching class name. For "Door#1" the first Door compares
            // 0 with 1 and moves on, the second compares 1 with 1 and is taken.
            if (candidate.typeName == wanted.typeName && seen++ == wanted.index) {
                part = &candidate;
                break;
            }
        }
        if (part == nullptr) {
            // After a failed search seen holds the total of that class, so "Door#2" on a root with
            // two reports 2.
            context.Fail(path, "the template's root carries " + std::to_string(seen) + " " +
                                   std::string(wanted.typeName));
            continue;
        }
        // Overrides are read against the root's own target list, and the pointer is cleared
        // afterwards so that later reads do not keep using it.
        context.objectTargets = &context.scope.targets[&root];
        JsonFieldReader::ReadObject(context, fields, path, part->typeName, part->accept);
        context.objectTargets = nullptr;
        if (part->object != nullptr) {
            // Replaces the instance path AdoptTargets recorded, so the part's place is now its
            // entry under "set".
            context.scope.places[part->object] = path;
        }
    }
}

} // namespace

bool IsTemplateInstance(const json& value) {
    return value.is_object() && value.contains("template");
}

std::unique_ptr<SceneObject> ReadTemplateInstance(ReadContext& context, const json& value,
                                                  const std::string& path) {
    InstanceHeader header;
    // "set" is not a header field; it is named here and read at the end by ApplyOverrides.
    if (!JsonFieldReader::ReadObject(context, value, path, "template instance",
                                     [&header](FieldVisitor& reader) { header.Visit(reader); }, {"set"})) {
        return nullptr;
    }
    // Reported without stopping: the instance is still built, under the header's default name.
    if (!value.contains("name")) {
        context.Fail(path, "missing field \"name\"");
    }
    const std::string templatePath = JsonChild(path, "template");
    if (context.templates == nullptr) {
        context.Fail(templatePath, "template instances are placed in scenes only");
        return nullptr;
    }
    const ObjectTemplate* source = context.templates->content->FindTemplate(header.templateName);
    const auto scope = context.templates->scopes.find(header.templateName);
    // Both lookups must succeed, since the tree is copied from one and the targets are translated
    // through the other.
    if (source == nullptr || scope == context.templates->scopes.end()) {
        context.Fail(templatePath, "dangling reference: no template \"" + header.templateName + "\"");
        return nullptr;
    }
    // TakeRoot hands over ownership of the tree, but copy must live on until AdoptTargets has used
    // its map from originals to copies.
    TreeCopy copy(source->Root());
    std::unique_ptr<SceneObject> root = copy.TakeRoot();
    root->name = header.name;
    // Presence is tested on the JSON because the header's defaults look like real values; without
    // the test an omitted layer would reset the template's to 0.
    if (value.contains("layer")) {
        root->layer = header.layer;
    }
    if (value.contains("active")) {
        root->SetActive(header.active);
    }
    root->SetLocalPose(value.contains("position") ? header.position : root->LocalPosition(),
                       value.contains("rotation") ? Quat::Euler(header.rotation) : root->LocalRotation(),
                       value.contains("scale") ? header.scale : root->LocalScale());
    // Must come before the overrides, or it would overwrite the places they record.
    AdoptTargets(context.scope, *scope->second, copy, path);
    if (const auto set = value.find("set"); set != value.end()) {
        ApplyOverrides(context, *root, *set, JsonChild(path, "set"));
    }
    return root;
}

} // namespace Platform
