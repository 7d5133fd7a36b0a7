#include "platform/content/ObjectTreeReader.h"

#include "platform/content/TemplateInstanceReader.h"
#include "platform/scene/BehaviourRegistry.h"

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

} // namespace

std::unique_ptr<SceneObject> ReadObjectTree(ReadContext& context, const json& value,
                                            const std::string& path) {
    if (IsTemplateInstance(value)) {
        return ReadTemplateInstance(context, value, path);
    }
    ObjectHeader header;
    const bool isObject = JsonFieldReader::ReadObject(
        context, value, path, "scene object", [&header](FieldVisitor& reader) { header.Visit(reader); },
        {"behaviours", "children"});
    if (!isObject) {
        return nullptr;
    }
    if (!value.contains("name")) {
        context.Fail(path, "missing field \"name\"");
    }
    auto object = std::make_unique<SceneObject>(header.name);
    object->layer = header.layer;
    object->SetLocalPose(header.position, Quat::Euler(header.rotation), header.scale);
    object->SetActive(header.active);
    if (const json* behaviours = ArrayMember(context, value, "behaviours", path)) {
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            ReadBehaviour(context, *object, (*behaviours)[i], JsonIndex(JsonChild(path, "behaviours"), i));
        }
    }
    if (const json* children = ArrayMember(context, value, "children", path)) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            if (auto child =
                    ReadObjectTree(context, (*children)[i], JsonIndex(JsonChild(path, "children"), i))) {
                object->AdoptChild(std::move(child));
            }
        }
    }
    return object;
}

} // namespace Platform
