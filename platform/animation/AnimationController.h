// An animation controller on a scene object: plays the controller asset it references on the object and
// its descendants. Parameters and states are named by ids from Id(name). The frame loop evaluates every
// active controller once per frame after the behaviour updates (AnimationWorld), so the pose overrides
// script writes to the same properties in that frame.
// Activation: switching the object on restarts every layer at its default state; parameters keep the
// values written before, also while the object was off. Events crossed during an evaluation reach
// OnAnimationEvent of the behaviours on this object that are active and enabled, after the pose is written.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationControllerAsset.h"
#include "platform/animation/AnimationId.h"
#include "platform/reflect/AssetRef.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class AnimatedPropertySink;
class AnimationLayerPlayer;

class AnimationController final : public Behaviour {
    PLATFORM_BEHAVIOUR(AnimationController)

public:
    // The definition played; a change takes effect at the next call (parameters restart at its defaults).
    AssetRef<AnimationControllerAsset> controller;

    template <class V> void Visit(V& v) { v("controller", controller); }

    AnimationController();
    ~AnimationController() override;

    // The id of a parameter or state name.
    static constexpr int Id(std::string_view name) { return AnimationNameId(name); }

    // Parameters: writes to a parameter the controller lacks, or of another type, change nothing; reads of
    // one give 0 or false.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Id(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
    void SetInteger(int id, std::int32_t value);
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(Id(name), value); }
    std::int32_t GetInteger(int id) const;
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(Id(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(Id(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(Id(name)); }
    // Set until a transition that tests it fires (which consumes it) or until reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(Id(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    bool HasParameter(int id) const;

    // States: Play starts a state of a layer from normalizedTime (plays of its length: 0 the start);
    // without a time, a state that is already current keeps playing where it is and any other starts
    // from its beginning. False when there is no such layer or state.
    bool Play(int stateId, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    bool Play(std::string_view stateName, int layer = 0, std::optional<float> normalizedTime = std::nullopt) {
        return Play(Id(stateName), layer, normalizedTime);
    }
    int LayerCount() const;
    // The state a layer plays, or fades into.
    bool CurrentStateIs(int layer, std::string_view stateName) const;
    int CurrentStateId(int layer) const;
    double NormalizedTime(int layer) const;
    bool IsInTransition(int layer) const;

    // Moves every layer on by deltaTime (scaled seconds), writes the pose (colour and float properties
    // through sink, when given) and delivers the events crossed. Nothing while inactive or without an
    // asset; a negative (or not-a-number) delta counts as 0.
    void Evaluate(float deltaTime, AnimatedPropertySink* sink = nullptr);

    void OnEnable() override;

private:
    struct Playing;

    // What plays the referenced asset, built or rebuilt when the reference changed; null without one.
    Playing* Current() const;
    AnimationLayerPlayer* Layer(int layer) const;
    void Deliver();

    mutable std::unique_ptr<Playing> playing_;
    // The events crossed by the evaluation under way; kept here, not with what plays the asset, since a
    // receiver may swap the asset while they are delivered.
    std::vector<std::string_view> events_;
    bool evaluating_ = false;
};

} // namespace Platform
