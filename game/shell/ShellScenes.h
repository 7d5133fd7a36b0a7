// The scenes of the game built in code: the base scene (the game manager and the always-present objects)
// and the hub map. This is the one place that builds them, so that content files can take over as the
// scene source without touching anything else.
#pragma once

#include "platform/scene/SceneManager.h"

namespace Tavrilo {

struct GameProcess;

class ShellScenes final : public Platform::SceneSource {
public:
    static constexpr std::string_view BASE = "base";
    static constexpr std::string_view HUB = "hub";

    // The base scene's game manager is wired to process (assets and the save document holder).
    explicit ShellScenes(GameProcess& process) : process_(process) {}

    bool HasScene(std::string_view name) const override;
    void BuildScene(std::string_view name, Platform::Scene& scene) override;

private:
    void BuildBase(Platform::Scene& scene);
    static void BuildHub(Platform::Scene& scene);

    GameProcess& process_;
};

} // namespace Tavrilo
