// The game's scenes as content files: each load copies the stored scene, then wires what content cannot
// name, the objects of the process, into it: the game manager's game data (with the settings of the
// content's "gamedata" asset, when there is one), maps, save document holder and raise trace, and the
// inter-scene runtime of the inter-scene entity.
#pragma once

#include "platform/content/ContentDatabase.h"
#include "platform/scene/SceneManager.h"

namespace Tavrilo {
struct GameProcess;
}

namespace Tavrilo::Host {

class ContentScenes final : public Platform::SceneSource {
public:
    ContentScenes(const Platform::ContentDatabase& content, GameProcess& process)
        : content_(content), process_(process) {}

    bool HasScene(std::string_view name) const override { return content_.HasScene(name); }
    void BuildScene(std::string_view name, Platform::Scene& scene) override;

private:
    void Wire(Platform::SceneObject& object);

    const Platform::ContentDatabase& content_;
    GameProcess& process_;
};

} // namespace Tavrilo::Host
