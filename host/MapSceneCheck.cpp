/*
 * Walks the objects of each stored scene and looks up the scene name of each map loader in the
 * same content tree. Problems are collected in one list rather than stopping the walk, so a single
 * run reports them all.
 */
#include "host/MapSceneCheck.h"

#include <string>

#include "game/shell/GEInvoker_LoadMap.h"
#include "platform/json/JsonPointer.h"

namespace Tavrilo::Host {

namespace {

// Checks the object's own behaviours and then its children, depth first, adding to the caller's
// list.
void CheckObject(const Platform::ContentDatabase& content, const Platform::SceneObject& object,
                 std::vector<Platform::ContentError>& errors) {
    for (int b = 0; b < object.BehaviourCount(); ++b) {
        const auto* loader = dynamic_cast<const GEInvoker_LoadMap*>(&object.BehaviourAt(b));
        if (loader == nullptr || content.HasScene(loader->map.SceneName())) {
            continue;
        }
        // The place can be null; the problem is then still reported, with "?" as the file and an
        // empty path.
        const Platform::ContentDatabase::Place* place = content.FindPlace(loader);
        const std::string file = place != nullptr ? place->file : "?";
        const std::string path = place != nullptr ? Platform::JsonChild(place->jsonPath, "map") : "";
        errors.push_back({file, path, "no scene \"" + loader->map.SceneName() + "\" to load as the map"});
    }
    for (int c = 0; c < object.ChildCount(); ++c) {
        CheckObject(content, *object.Child(c), errors);
    }
}

} // namespace

std::vector<Platform::ContentError> CheckMapScenes(const Platform::ContentDatabase& content) {
    std::vector<Platform::ContentError> errors;
    for (const std::string& name : content.SceneNames()) {
        // A name without a stored scene is skipped.
        if (const Platform::SceneObject* roots = content.StoredScene(name)) {
            CheckObject(content, *roots, errors);
        }
    }
    return errors;
}

} // namespace Tavrilo::Host
