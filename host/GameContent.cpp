/*
 * Loads a content tree and then checks it as a whole. The loader runs first, and a tree it refuses
 * is returned at once, because the later checks need loaded content to walk. The core check and
 * the three checks from other headers then add to one error list, and a single entry in it is
 * enough to drop the content.
 */
#include "host/GameContent.h"

#include <string>

#include "framework/ecs/EntityComponent.h"
#include "game/GameContentTypes.h"
#include "game/player/PlayerComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameProcess.h"
#include "host/MapSceneCheck.h"
#include "host/SaveIdCheck.h"
#include "host/SceneGlueCheck.h"
#include "platform/log/Log.h"

namespace Tavrilo::Host {

namespace {

// Whether object or anything below it passes has.
template <class Has> bool AnyInTree(const Platform::SceneObject& object, Has has) {
    if (has(object)) {
        return true;
    }
    // Depth first, stopping at the first match, so has may not run on every object.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (AnyInTree(*object.Child(i), has)) {
            return true;
        }
    }
    return false;
}

bool HasGameManager(const Platform::SceneObject& object) {
    return object.GetBehaviour<GameManager>() != nullptr;
}

bool IsPlayer(const Platform::SceneObject& object) {
    const auto* holder = object.GetBehaviour<Kelbrin::EntityComponent>();
    // The pointer's type tells the lookup which component to find; the pointer itself is not used
    // afterwards.
    PlayerComponent* player = nullptr;
    return holder != nullptr && holder->TryGetComponentRaw(player);
}

// Where a missing scene would be.
std::string MissingSceneFile(const std::string& name) {
    return "scenes/" + name + ".json";
}

// Each missing piece, at the file that should hold it; the scene names are the process's maps'.
std::vector<Platform::ContentError> MissingCoreContent(const Platform::ContentDatabase& content) {
    // A process built only to read the scene names its maps carry, so that this check and the game
    // use the same names.
    const GameProcess process;
    const std::string& baseName = process.mapBase.SceneName();
    const std::string& hubName = process.mapHub.SceneName();
    std::vector<Platform::ContentError> errors;
    if (const Platform::SceneObject* base = content.StoredScene(baseName)) {
        const std::string file = content.SceneFile(baseName);
        if (!AnyInTree(*base, HasGameManager)) {
            errors.push_back({file, "/objects", "no object carries a GameManager, which runs the game"});
        }
        if (!AnyInTree(*base, IsPlayer)) {
            errors.push_back(
                {file, "/objects", "no entity carries a PlayerComponent: the game has no player"});
        }
    } else {
        errors.push_back(
            {MissingSceneFile(baseName), "", "missing: every run starts in the scene \"" + baseName + "\""});
    }
    // Only the presence of the hub scene is checked here, while the base scene is also searched
    // for its required objects.
    if (!content.HasScene(hubName)) {
        errors.push_back({MissingSceneFile(hubName), "",
                          "missing: the game manager loads the scene \"" + hubName + "\" at the start"});
    }
    return errors;
}

} // namespace

Platform::ContentLoadResult LoadGameContent(const std::filesystem::path& dir, Platform::Log* log) {
    // Comes before the load, which needs the types. GameHost's constructor registers them too, so
    // registration must bear being repeated.
    RegisterGameContentTypes();
    Platform::ContentLoadResult result = Platform::ContentLoader::Load(Platform::ContentRoot(dir), log);
    if (!result.Ok()) {
        return result;
    }
    // Each check runs even when an earlier one found something, so one call reports problems of
    // every kind.
    result.errors = MissingCoreContent(*result.content);
    const std::vector<Platform::ContentError> sharedIds = CheckSaveIds(*result.content);
    result.errors.insert(result.errors.end(), sharedIds.begin(), sharedIds.end());
    const std::vector<Platform::ContentError> missingMaps = CheckMapScenes(*result.content);
    result.errors.insert(result.errors.end(), missingMaps.begin(), missingMaps.end());
    const std::vector<Platform::ContentError> glue = CheckSceneGlue(*result.content);
    result.errors.insert(result.errors.end(), glue.begin(), glue.end());
    if (!result.errors.empty()) {
        // Leaves the caller no content to run on. The loader's own errors returned earlier, so
        // this loop logs only what the checks above found.
        result.content.reset();
        for (const Platform::ContentError& error : result.errors) {
            if (log != nullptr) {
                log->Error(error.Message());
            }
        }
    }
    return result;
}

} // namespace Tavrilo::Host
