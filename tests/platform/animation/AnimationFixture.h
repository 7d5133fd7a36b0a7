// A model object with an animation controller in a loaded scene, the controller asset it will play and
// the clips that asset refers to, with short builders for states, transitions and conditions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/AnimationController.h"
#include "platform/scene/SceneManager.h"

namespace AnimationTest {

using namespace Platform;

inline AnimationParameterDef Param(std::string name, AnimationParameterType type) {
    AnimationParameterDef p;
    p.name = std::move(name);
    p.type = type;
    return p;
}

inline TransitionCondition When(std::string parameter, ConditionMode mode, float threshold = 0.0f) {
    return {std::move(parameter), mode, threshold};
}

inline StateTransition To(std::string to, std::vector<TransitionCondition> conditions, float duration = 0.0f,
                          std::optional<float> exitTime = std::nullopt) {
    StateTransition t;
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.duration = duration;
    t.hasExitTime = exitTime.has_value();
    t.exitTime = exitTime.value_or(1.0f);
    return t;
}

inline AnimationStateDef State(std::string name, const AnimationClip* clip = nullptr,
                               std::vector<StateTransition> transitions = {}) {
    AnimationStateDef s;
    s.name = std::move(name);
    s.clip = clip;
    s.transitions = std::move(transitions);
    return s;
}

inline AnimationEventKey Event(float time, std::string name) {
    return {time, std::move(name)};
}

// A transform track moving the x position of the object at path from `from` at time 0 to `to` at `at`.
inline TransformTrack MoveX(std::string path, float from, float to, float at) {
    TransformTrack t;
    t.path = std::move(path);
    t.position = {{0.0f, {from, 0.0f, 0.0f}}, {at, {to, 0.0f, 0.0f}}};
    return t;
}

// Records the animation events its object receives.
class EventRecorder final : public Behaviour {
    PLATFORM_BEHAVIOUR(EventRecorder)

public:
    std::vector<std::string> events;

    void OnAnimationEvent(std::string_view eventName) override { events.emplace_back(eventName); }
};

class AnimationFixture : public ::testing::Test {
protected:
    // The asset and clips outlive the scene that plays them.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    AnimationControllerAsset asset;
    SceneManager scenes;
    Scene& scene = scenes.CreateScene("anim");
    SceneObject& model = scene.CreateObject("model");
    AnimationController& animator = model.AddBehaviour<AnimationController>();

    AnimationClip& NewClip(float length, bool loop = false, std::vector<AnimationEventKey> events = {}) {
        clips.push_back(std::make_unique<AnimationClip>());
        AnimationClip& clip = *clips.back();
        clip.length = length;
        clip.loop = loop;
        clip.events = std::move(events);
        return clip;
    }

    // One layer holding states, the first of them the default.
    AnimationLayerDef& AddLayer(std::vector<AnimationStateDef> states, float weight = 1.0f) {
        AnimationLayerDef layer;
        layer.name = "layer" + std::to_string(asset.layers.size());
        layer.weight = weight;
        layer.states = std::move(states);
        asset.layers.push_back(std::move(layer));
        return asset.layers.back();
    }

    // Hands the finished asset to the controller.
    void Use() { animator.controller = &asset; }

    // Evaluates in steps of step seconds until seconds have passed.
    void Run(float seconds, float step = 0.02f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            animator.Evaluate(step);
        }
    }
};

} // namespace AnimationTest
