// The state machine of one controller layer: which state plays, where in it, and the cross-fade from the
// state it left. Each step moves playback on, collects the events crossed, then takes the first
// transition whose conditions hold (any-state transitions first, then the current state's in order);
// no new transition starts while a cross-fade runs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationControllerAsset.h"
#include "platform/animation/AnimationParameters.h"

namespace Platform {

// A clip in play on a layer, its share of the layer's pose and the clip time to sample.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
    float time = 0.0f;
};

class AnimationLayerPlayer {
public:
    // Events of clips playing at less than this share of the layer (a blend's far clip, a state that is
    // fading out) are not delivered. The state being faded into counts at its full share from its start.
    static constexpr float EVENT_WEIGHT_THRESHOLD = 0.1f;

    // Resolves the layer's state and parameter names; the definition must outlive the player and stay
    // as it is (assets are validated when they load, before anything plays them). Starts in the default
    // state.
    AnimationLayerPlayer(const AnimationLayerDef& definition, const AnimationParameters& parameters);

    // Back to the default state at its start, with no cross-fade.
    void Restart();
    // Plays the state with this id from normalizedTime (plays of its length); without a time, a state
    // that is already current keeps playing where it is, and any other starts from its beginning. A
    // cross-fade under way is dropped. False (nothing changes) when the layer has no such state.
    bool Play(int stateId, std::optional<float> normalizedTime);

    // Moves playback on by dt seconds, appends the names of the events crossed by clips whose share times
    // eventWeight (the layer's weight) reaches EVENT_WEIGHT_THRESHOLD, then starts a transition if one
    // holds.
    void Advance(float dt, float eventWeight, AnimationParameters& parameters,
                 std::vector<std::string_view>& events);
    // Appends the clips in play, each with its share of this layer's pose.
    void CollectClips(const AnimationParameters& parameters, std::vector<ClipSample>& clips) const;

    bool HasStates() const { return !states_.empty(); }
    // The state playing, or being faded into; 0 and "" for a layer without states.
    int CurrentStateId() const;
    std::string_view CurrentStateName() const;
    // Plays of the current state's length since it started (may pass 1).
    double NormalizedTime() const { return current_.time; }
    bool IsInTransition() const { return previous_.state >= 0; }
    float Weight() const { return definition_->weight; }

private:
    struct Condition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::True;
        float threshold = 0.0f;
    };
    struct Transition {
        int to = -1;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        std::vector<Condition> conditions;
    };
    struct State {
        int id = 0;
        const AnimationStateDef* definition = nullptr;
        int blendParameter = -1;
        std::vector<Transition> transitions;
    };
    struct Playback {
        int state = -1;
        double time = 0.0;
    };

    int StateIndex(std::string_view name) const;
    std::vector<Transition> Resolve(const std::vector<StateTransition>& transitions,
                                    const AnimationParameters& parameters) const;
    // Calls visit(clip, share) for every clip of the state at its blend.
    template <class F>
    void ForEachClip(const State& state, const AnimationParameters& parameters, F&& visit) const;
    double Length(const State& state, const AnimationParameters& parameters) const;
    void AdvancePlayback(Playback& playback, float dt, float eventWeight,
                         const AnimationParameters& parameters, std::vector<std::string_view>& events) const;
    bool Passes(const Transition& transition, const AnimationParameters& parameters) const;
    void Start(const Transition& transition, AnimationParameters& parameters);
    float FadeIn() const;

    const AnimationLayerDef* definition_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    int defaultState_ = -1;
    Playback current_;
    Playback previous_;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

} // namespace Platform
