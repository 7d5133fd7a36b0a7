// GEInvoker_BossActivator: wakes a boss up, at once or after delay seconds of game time: lets its health
// be damaged, lets it walk to the player and attack, and activates and starts its spawner (each only if
// the boss holds that component), then sets the authored bool parameters on its animator.
#pragma once

#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "game/common/GEInvoker.h"
#include "platform/animation/AnimationController.h"
#include "platform/time/Routine.h"

namespace Tavrilo {

class GEInvoker_BossActivator final : public GEInvoker {
    PLATFORM_BEHAVIOUR(GEInvoker_BossActivator)

public:
    struct BoolParameter {
        std::string parameterName;
        bool boolValue = false;

        template <class V> void Visit(V& v) {
            v("parameterName", parameterName);
            v("boolValue", boolValue);
        }
    };

    Platform::Handle<Kelbrin::EntityComponent> boss;
    // Seconds of game time before the activation; 0 or less: at once.
    float delay = -1.0f;
    Platform::Handle<Platform::AnimationController> animator;
    std::vector<BoolParameter> boolParameters;

    template <class V> void Visit(V& v) {
        v("boss", boss);
        v("delay", delay);
        v("animator", animator);
        v("boolParameters", boolParameters);
    }

    void InvokeGE() override;

private:
    void Activate();
    Platform::Routine ActivateAfterDelay(float seconds);
};

} // namespace Tavrilo
