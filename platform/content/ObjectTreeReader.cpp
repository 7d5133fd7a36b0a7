// Reading runs top-down: each object is created from its own members and placed under its parent before
// its behaviours and children are read, so its world position is known when it is checked and the depth
// of the tree is counted on the way down. A template instance arrives whole, and is checked whole.
#include "platform/content/ObjectTreeReader.h"

#include <cmath>

#include "platform/content/TemplateInstanceReader.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/WorldLimits.h"

namespace Platform {

using nlohmann::json;

namespace {

// The scene object's own members, read like any record.
struct ObjectHeader {
    std::string name = "Object";
    std::int32_t layer = 0;
    bool active = true;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = Vec3::One();

    template <class V> void Visit(V& v) {
        v("name", name);
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// An array member, or null when absent; reported when present but not an array.
const json* ArrayMember(ReadContext& context, const json& value, const char* key, const std::string& path) {
    const auto it = value.find(key);
    if (it == value.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        context.Fail(JsonChild(path, key), JsonWrongType("an array", *it));
        return nullptr;
    }
    return &*it;
}

void CheckLayer(ReadContext& context, std::int32_t& layer, const std::string& path) {
    FieldIssues issues;
    RequireWithin(layer, 0, LAYER_COUNT - 1, 0, "layer", issues);
    context.Fail(path, issues);
}

// The object value describes: a new object of its own members whose behaviours and children are still to
// read, or a template instance, which is complete.
struct NewObject {
    std::unique_ptr<SceneObject> object;
    bool isInstance = false;
};

// Null (reported) when value is neither an object nor an instance.
NewObject ReadOwnMembers(ReadContext& context, const json& value, const std::string& path) {
    if (IsTemplateInstance(value)) {
        std::unique_ptr<SceneObject> instance = ReadTemplateInstance(context, value, path);
        if (instance != nullptr && value.contains("layer")) {
            CheckLayer(context, instance->layer, path);
        }
        return {std::move(instance), true};
    }
    ObjectHeader header;
    const bool isObject = JsonFieldReader::ReadObject(
        context, value, path, "scene object", [&header](FieldVisitor& reader) { header.Visit(reader); },
        {"behaviours", "children"});
    if (!isObject) {
        return {};
    }
    if (!value.contains("name")) {
        context.Fail(path, "missing field \"name\"");
    }
    CheckLayer(context, header.layer, path);
    auto object = std::make_unique<SceneObject>(header.name);
    object->layer = header.layer;
    object->SetLocalPose(header.position, Quat::Euler(header.rotation), header.scale);
    object->SetActive(header.active);
    return {std::move(object), false};
}

// The first object of the tree at object (itself included, when withSubtree its descendants too) placed
// beyond the world's limits, or null.
const SceneObject* OutsideTheWorld(const SceneObject& object, bool withSubtree) {
    const Vec3 p = object.Position();
    const auto within = [](float c) { return std::fabs(c) <= MAX_WORLD_COORDINATE; };
    if (!within(p.x) || !within(p.y) || !within(p.z)) {
        return &object;
    }
    for (int i = 0; withSubtree && i < object.ChildCount(); ++i) {
        if (const SceneObject* outside = OutsideTheWorld(*object.Child(i), true)) {
            return outside;
        }
    }
    return nullptr;
}

// Reports an object placed (through its parents) beyond the world's limits; for an instance, any of its
// parts, at the instance's position.
void CheckPlacement(ReadContext& context, const SceneObject& object, const std::string& path,
                    bool isInstance) {
    const SceneObject* outside = OutsideTheWorld(object, isInstance);
    if (outside == nullptr) {
        return;
    }
    const Vec3 p = outside->Position();
    context.Fail(JsonChild(path, "position"),
                 std::string(outside == &object ? "places the object" : "places a part of the instance") +
                     " at (" + NumberText(p.x) + ", " + NumberText(p.y) + ", " + NumberText(p.z) +
                     "), beyond " + NumberText(MAX_WORLD_COORDINATE) + " world units from the origin");
}

void ReadBehaviour(ReadContext& context, SceneObject& object, const json& value, const std::string& path) {
    if (!value.is_object()) {
        context.Fail(path, JsonWrongType("an object with a \"type\"", value));
        return;
    }
    const auto type = value.find("type");
    if (type == value.end() || !type->is_string()) {
        context.Fail(JsonChild(path, "type"), "missing \"type\" (a behaviour class name)");
        return;
    }
    const std::string typeName = type->get<std::string>();
    std::unique_ptr<Behaviour> created = BehaviourRegistry::Create(typeName);
    if (created == nullptr) {
        context.Fail(JsonChild(path, "type"), "unknown type \"" + typeName + "\"");
        return;
    }
    Behaviour& behaviour = object.AttachBehaviour(std::move(created));
    context.scope.places[&behaviour] = path;
    std::vector<Object*>& targets = context.scope.targets[&object];
    targets.push_back(&behaviour);
    context.objectTargets = &targets;
    JsonFieldReader::ReadObject(context, value, path, typeName,
                                [&behaviour](FieldVisitor& reader) { behaviour.Accept(reader); }, {"type"});
    context.objectTargets = nullptr;
}

// Reads the behaviours and children of object, placed where it belongs, at depth (the root is 1).
void ReadContents(ReadContext& context, SceneObject& object, const json& value, const std::string& path,
                  int depth) {
    if (const json* behaviours = ArrayMember(context, value, "behaviours", path)) {
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            ReadBehaviour(context, object, (*behaviours)[i], JsonIndex(JsonChild(path, "behaviours"), i));
        }
    }
    const json* children = ArrayMember(context, value, "children", path);
    if (children == nullptr || children->empty()) {
        return;
    }
    if (depth == MAX_OBJECT_DEPTH) {
        context.Fail(JsonChild(path, "children"),
                     "objects nested deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        const std::string childPath = JsonIndex(JsonChild(path, "children"), i);
        NewObject child = ReadOwnMembers(context, (*children)[i], childPath);
        if (child.object == nullptr) {
            continue;
        }
        SceneObject& placed = object.AdoptChild(std::move(child.object));
        CheckPlacement(context, placed, childPath, child.isInstance);
        if (!child.isInstance) {
            ReadContents(context, placed, (*children)[i], childPath, depth + 1);
        }
    }
}

} // namespace

std::unique_ptr<SceneObject> ReadObjectTree(ReadContext& context, const json& value,
                                            const std::string& path) {
    NewObject root = ReadOwnMembers(context, value, path);
    if (root.object != nullptr) {
        CheckPlacement(context, *root.object, path, root.isInstance);
        if (!root.isInstance) {
            ReadContents(context, *root.object, value, path, 1);
        }
    }
    return std::move(root.object);
}

} // namespace Platform
