// Reads a scene object and its subtree from content JSON:
//   {"name": "Player", "layer": 8, "active": true,
//    "position": [0, 0, 0], "rotation": [0, -45, 0], "scale": [1, 1, 1],
//    "behaviours": [{"type": "EntityComponent", "components": [{"type": "HealthComponent", ...}]}],
//    "children": [{"name": "Hand", ...}]}
// "name" is required; the rest default to layer 0, active, the identity pose. "rotation" is Euler degrees
// (applied z, then x, then y, as Quat::Euler). Behaviours are created by "type" through the behaviour
// registry and their fields read through their Visit. An object with a "template" member is an instance of
// that template (TemplateInstanceReader.h). The layer lies within 0..31, objects nest at most
// MAX_OBJECT_DEPTH deep, and every object's position, seen from the file's roots (an instance's parts
// included), lies within MAX_WORLD_COORDINATE of the origin.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/JsonFieldReader.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// How many objects may enclose one another in a file, the root included.
inline constexpr int MAX_OBJECT_DEPTH = 24;

// The object read from value at path, detached and dormant; null (reported) when value is not an object.
// Problems inside it are reported and the object is still built from what could be read.
std::unique_ptr<SceneObject> ReadObjectTree(ReadContext& context, const nlohmann::json& value,
                                            const std::string& path);

} // namespace Platform
