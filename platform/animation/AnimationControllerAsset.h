// An animation controller definition, a data asset authored in content and shared by every controller
// behaviour that plays it: named parameters, and layers of states with clips and transitions between
// them. Everything is referred to by name; the behaviour resolves names once when it takes the asset up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/EnumField.h"
#include "platform/reflect/FieldIssue.h"

namespace Platform {

enum class AnimationParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

template <> struct EnumNames<AnimationParameterType> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Float"}, {1, "Int"}, {2, "Bool"}, {3, "Trigger"}};
};

// Greater, Less and Equals compare a float or int parameter with the threshold; True and False test a
// bool; Trigger holds while a trigger is set, and the transition that fires consumes it.
enum class ConditionMode { Greater = 0, Less = 1, Equals = 2, True = 3, False = 4, Trigger = 5 };

template <> struct EnumNames<ConditionMode> {
    static constexpr EnumEntry ENTRIES[] = {{0, "Greater"}, {1, "Less"},  {2, "Equals"},
                                            {3, "True"},    {4, "False"}, {5, "Trigger"}};
};

struct AnimationParameterDef {
    std::string name;
    AnimationParameterType type = AnimationParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;

    template <class V> void Visit(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0.0f;

    template <class V> void Visit(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// Leaves a state for state `to` when every condition holds and, with an exit time, once the state has
// played that many times its length (0.9: nine tenths of the first play). The new state starts at its
// beginning and fades in over duration seconds while the old one goes on playing and fades out.
struct StateTransition {
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    std::vector<TransitionCondition> conditions;

    template <class V> void Visit(V& v) {
        v("to", to);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("duration", duration);
        v("conditions", conditions);
    }
};

// One clip of a blended state and the blend parameter's value at which it plays alone.
struct BlendClip {
    AssetRef<AnimationClip> clip;
    float threshold = 0.0f;

    template <class V> void Visit(V& v) {
        v("clip", clip);
        v("threshold", threshold);
    }
};

// A state plays its clip, or blends the clips of `blend` by the float parameter `blendParameter` (the two
// neighbouring thresholds share the weight linearly; beyond the ends the end clip plays alone). Blended
// clips keep in step: they are at the same fraction of their length, and the state's length is the
// weighted mean of theirs. A state with no clip lasts one second and animates nothing.
struct AnimationStateDef {
    std::string name;
    AssetRef<AnimationClip> clip;
    std::string blendParameter;
    std::vector<BlendClip> blend;
    // Playback rate; 1 plays the clip at its authored pace.
    float speed = 1.0f;
    // Checked in order after the layer's any-state transitions.
    std::vector<StateTransition> transitions;

    template <class V> void Visit(V& v) {
        v("name", name);
        v("clip", clip);
        v("blendParameter", blendParameter);
        v("blend", blend);
        v("speed", speed);
        v("transitions", transitions);
    }
};

// A layer runs its own state machine. Layers are applied in order; each one's pose replaces what the
// layers below it gave, by its weight, for the properties its clips animate.
struct AnimationLayerDef {
    std::string name;
    float weight = 1.0f;
    // The state the layer starts in and returns to when its object is switched on; empty: the first.
    std::string defaultState;
    std::vector<AnimationStateDef> states;
    // Transitions checked from whichever state is current (never into the current state itself).
    std::vector<StateTransition> anyState;

    template <class V> void Visit(V& v) {
        v("name", name);
        v("weight", weight);
        v("defaultState", defaultState);
        v("states", states);
        v("anyState", anyState);
    }
};

class AnimationControllerAsset final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "AnimationControllerAsset";

    std::string id;
    std::vector<AnimationParameterDef> parameters;
    std::vector<AnimationLayerDef> layers;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("parameters", parameters);
        v("layers", layers);
    }

    // Reports and repairs what the controller could not play as authored: unnamed or repeated parameter
    // and state names (dropped), a default state that does not exist (the first is used), transitions to
    // unknown states, on unknown parameters, with a condition that does not fit the parameter's type, or
    // with neither a condition nor an exit time (dropped), negative speeds, durations and exit times, a
    // layer weight outside 0..1, and a blend without its float parameter (its lowest clip plays alone);
    // sorts blends by threshold.
    void Validate(FieldIssues& issues);
};

} // namespace Platform
