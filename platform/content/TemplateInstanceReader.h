// Scene objects written as instances of a template, so that a map places many copies of one shape in a
// line each:
//   {"name": "Oak_01", "template": "res.tree_oak", "position": [-14, 0, -6], "rotation": [0, 40, 0],
//    "set": {"HealthComponent": {"id": "hub.tree.01", "isSaveable": true},
//            "ResurrectorComponent": {"cooldownDuration": 25}}}
// The instance is a copy of the template's tree (its inside references pointing into the copy, as pooled
// copies do). "name" is required; "layer", "active", "position", "rotation" and "scale" replace the
// template root's own when given. "set" overrides authored fields of the behaviours and components on the
// copy's root, each keyed by its class name ("Type#1" for the second of a class); fields left out keep
// the template's values, and references in overrides are scene paths. Paths of the scene reach inside
// instances like inside any object. Instances are placed in scenes only.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/JsonFieldReader.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Whether value is written as a template instance (an object with a "template" member).
bool IsTemplateInstance(const nlohmann::json& value);

// The copy of the template value names, detached and dormant, with value's overrides applied; null
// (reported) when the template is missing, when value is not an instance of the right form, or outside a
// scene. The copy's objects, behaviours and components become targets of the scene's paths.
std::unique_ptr<SceneObject> ReadTemplateInstance(ReadContext& context, const nlohmann::json& value,
                                                  const std::string& path);

} // namespace Platform
