// An animation controller on a scene object: named float, int, bool and trigger parameters that its
// states and transitions read, and states played by name on a layer. Identifiers are computed once from
// names (Id), so callers keep them as constants. This is the parameter surface the game drives; clips,
// transitions and their evaluation live behind it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Platform {

class AnimationController final : public Behaviour {
    PLATFORM_BEHAVIOUR(AnimationController)

public:
    // A stable identifier for a parameter or state name (FNV-1a of the name).
    static constexpr std::int32_t Id(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return static_cast<std::int32_t>(hash);
    }

    void SetFloat(std::int32_t id, float value);
    float GetFloat(std::int32_t id) const;
    void SetInteger(std::int32_t id, std::int32_t value);
    std::int32_t GetInteger(std::int32_t id) const;
    void SetBool(std::int32_t id, bool value);
    bool GetBool(std::int32_t id) const;
    void SetTrigger(std::int32_t id);
    // Plays the state on the layer from normalizedTime (0: its start).
    void Play(std::int32_t stateId, int layer = 0, float normalizedTime = 0.0f);
    // The state last played on the layer (0 when none).
    std::int32_t CurrentState(int layer) const;

private:
    struct Parameter {
        std::int32_t id = 0;
        float value = 0.0f;
        bool trigger = false;
    };
    Parameter& Find(std::int32_t id);
    const Parameter* FindExisting(std::int32_t id) const;

    std::vector<Parameter> parameters_;
    std::vector<std::int32_t> layerStates_;
};

} // namespace Platform
