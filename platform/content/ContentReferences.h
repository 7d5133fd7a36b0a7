// References met while reading content files, kept until every file of the tree is read and then
// resolved: object paths inside the file (or template) that holds them, asset ids and template names
// across the tree, curve preset ids.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/math/Curve.h"
#include "platform/reflect/AssetRefField.h"
#include "platform/reflect/ObjectRefField.h"
#include "platform/reflect/TemplateRefField.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class ContentDatabase;

// One file's objects as its paths see them.
struct FileScope {
    std::string file;
    // The objects a path's first part names: a scene's roots, a template's root; none in an asset file.
    std::vector<SceneObject*> roots;
    // What a path to an object may point at besides the object: its behaviours, then the elements of
    // their polymorphic lists (an entity's components), in authored order.
    std::unordered_map<const SceneObject*, std::vector<Object*>> targets;
    // Where things of the file are written, as JSON paths: each behaviour, and each part of a template
    // instance (at the instance, or at its override).
    std::unordered_map<const Object*, std::string> places;
};

// What the instances in scenes are copied from: the finished templates and, per template name, the scope
// that names the objects, behaviours and components of its tree.
struct TemplateSources {
    const ContentDatabase* content = nullptr;
    std::unordered_map<std::string, const FileScope*> scopes;
};

// A Curve field authored as the id of a CurvePreset.
struct CurvePresetTarget {
    Curve* curve;
};

struct PendingReference {
    std::variant<ObjectRefField, AssetRefField, TemplateRefField, CurvePresetTarget> field;
    // The path, asset id or template name as written.
    std::string target;
    std::string jsonPath;
    // Index of the file's scope.
    std::size_t scope = 0;
};

// Sets every pending reference, or reports why it cannot be set. Object paths have the form
// "/Root/Child/Grandchild", optionally followed by "#n" to take the n-th (from 0) fitting target on that
// object when it carries several.
void ResolveReferences(const std::vector<PendingReference>& references, const std::deque<FileScope>& scopes,
                       const ContentDatabase& content, std::vector<ContentError>& errors);

} // namespace Platform
