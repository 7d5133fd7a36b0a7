/*
 * Builds a scene from the content and then walks its object tree, pointing the managers in it at
 * state held by process_, so that each scene built this way shares the same game data. Building
 * comes first, since Wire can only reach objects that already exist.
 */
#include "host/ContentScenes.h"

#include "framework/ecs/EntityComponent.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameProcess.h"
#include "game/shell/IntersceneManagerComponent.h"

namespace Tavrilo::Host {

void ContentScenes::BuildScene(std::string_view name, Platform::Scene& scene) {
    content_.BuildScene(name, scene);
    for (int i = 0; i < scene.RootCount(); ++i) {
        Wire(scene.RootAt(i));
    }
}

void ContentScenes::Wire(Platform::SceneObject& object) {
    if (auto* manager = object.GetBehaviour<GameManager>()) {
        if (const auto* authored = content_.FindAsset<GameData>(GameData::CONTENT_ID)) {
            // Runs for each GameManager found; without the authored asset, gameData keeps what it
            // holds.
            process_.gameData.TakeAuthoredSettings(*authored);
        }
        manager->gameData = &process_.gameData;
        manager->mapBase = &process_.mapBase;
        manager->mapHub = &process_.mapHub;
        manager->singleton = &process_.singleton;
        manager->raiseTrace = process_.raiseTrace;
        manager->onGameEnd = process_.onGameEnd;
    }
    if (auto* holder = object.GetBehaviour<Kelbrin::EntityComponent>()) {
        IntersceneManagerComponent* greeter = nullptr;
        // A runtime that is already set is left alone.
        if (holder->TryGetComponentRaw(greeter) && !greeter->runtime) {
            greeter->runtime = &process_.interscene;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Wire(*object.Child(i));
    }
}

} // namespace Tavrilo::Host
