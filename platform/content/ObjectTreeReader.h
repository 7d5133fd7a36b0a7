// Reads a scene object and its subtree from content JSON:
//   {"name": "Player", "layer": 8, "active": true,
//    "position": [0, 0, 0], "rotation": [0, -45, 0], "scale": [1, 1, 1],
//    "behaviours": [{"type": "EntityComponent", "components": [{"type": "HealthComponent", ...}]}],
//    "children": [{"name": "Hand", ...}]}
// "name" is required; the rest default to layer 0, active, the identity pose. "rotation" is Euler degrees
// (applied z, then x, then y, as Quat::Euler). Behaviours are created by "type" through the behaviour
// registry and their fields read through their Visit. An object with a "template" member is an instance of
// that template (TemplateInstanceReader.h).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/JsonFieldReader.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// The object read from value at path, detached and dormant; null (reported) when value is not an object.
// Problems inside it are reported and the object is still built from what could be read.
std::unique_ptr<SceneObject> ReadObjectTree(ReadContext& context, const nlohmann::json& value,
                                            const std::string& path);

} // namespace Platform
