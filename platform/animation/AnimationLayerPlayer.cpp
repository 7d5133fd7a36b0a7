/*
 * Plays one layer's states from tables of indices that the constructor builds out of the
 * definition's names, so that stepping needs no name lookups. A playback is a state index plus a
 * time counted in plays of that state's length; current_ holds the state in play and previous_ the
 * one being left, and previous_ having a state is what marks a cross-fade. Advance moves both
 * playbacks and may start a transition. CollectClips changes nothing and reports the clips at the
 * times Advance left, so it belongs after Advance in a frame.
 */
#include "platform/animation/AnimationLayerPlayer.h"

#include <algorithm>

#include "platform/animation/AnimationId.h"

namespace Platform {

namespace {

// The nominal length, in seconds, of a state that has no clip.
constexpr double EMPTY_STATE_LENGTH = 1.0;

} // namespace

AnimationLayerPlayer::AnimationLayerPlayer(const AnimationLayerDef& definition,
                                           const AnimationParameters& parameters)
    : definition_(&definition) {
    for (const AnimationStateDef& s : definition.states) {
        states_.push_back(
            {AnimationNameId(s.name), &s, parameters.IndexOf(AnimationNameId(s.blendParameter)), {}});
    }
    // Transitions need a second pass because Resolve looks up target names in states_, and a
    // transition may lead to a state later in the list. Index i means the same state in states_
    // and in definition.states.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        states_[i].transitions = Resolve(definition.states[i].transitions, parameters);
    }
    anyState_ = Resolve(definition.anyState, parameters);
    // A default name that matches no state falls back to state 0. Only a layer without states gets
    // -1, which Advance and CollectClips test before they index states_.
    defaultState_ = states_.empty() ? -1 : std::max(0, StateIndex(definition.defaultState));
    Restart();
}

int AnimationLayerPlayer::StateIndex(std::string_view name) const {
    // With duplicate names the first state wins, so a transition cannot reach the later one by
    // name.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].definition->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<AnimationLayerPlayer::Transition>
AnimationLayerPlayer::Resolve(const std::vector<StateTransition>& transitions,
                              const AnimationParameters& parameters) const {
    std::vector<Transition> resolved;
    for (const StateTransition& t : transitions) {
        const int to = StateIndex(t.to);
        // A transition that could fire at every step, or leads nowhere, is left out (Validate reports it).
        if (to < 0 || (!t.hasExitTime && t.conditions.empty())) {
            continue;
        }
        Transition r{to, t.hasExitTime, t.exitTime, t.duration, {}};
        for (const TransitionCondition& c : t.conditions) {
            // An unknown parameter is stored as slot -1, for which Holds is false, so the
            // transition stays in the list but cannot fire.
            r.conditions.push_back({parameters.IndexOf(AnimationNameId(c.parameter)), c.mode, c.threshold});
        }
        resolved.push_back(std::move(r));
    }
    return resolved;
}

void AnimationLayerPlayer::Restart() {
    // The fade timers can keep their old values, since FadeIn reads them only while previous_ has
    // a state and Start sets both anew.
    current_ = {defaultState_, 0.0};
    previous_ = {};
}

bool AnimationLayerPlayer::Play(int stateId, std::optional<float> normalizedTime) {
    auto it =
        std::find_if(states_.begin(), states_.end(), [stateId](const State& s) { return s.id == stateId; });
    if (it == states_.end()) {
        return false;
    }
    const int index = static_cast<int>(it - states_.begin());
    if (!normalizedTime.has_value() && current_.state == index) {
        return true;
    }
    // A negative start time is raised to 0, while one above 1 is kept and counts as plays already
    // done.
    current_ = {index, std::max(0.0, static_cast<double>(normalizedTime.value_or(0.0f)))};
    previous_ = {};
    return true;
}

// Finds the two neighbouring blend entries around the parameter's value and splits the share
// linearly between them; a state without blend entries gives its single clip a share of 1. Length,
// events and sampling all go through here, so they agree on which clips play. The search expects
// thresholds in ascending order.
template <class F>
void AnimationLayerPlayer::ForEachClip(const State& state, const AnimationParameters& parameters,
                                       F&& visit) const {
    const AnimationStateDef& s = *state.definition;
    if (s.blend.empty()) {
        if (const AnimationClip* clip = s.clip.Get()) {
            visit(*clip, 1.0f);
        }
        return;
    }
    const float x = parameters.FloatAt(state.blendParameter);
    const std::size_t last = s.blend.size() - 1;
    std::size_t upper = 0;
    while (upper <= last && s.blend[upper].threshold <= x) {
        ++upper;
    }
    // An entry without a clip is passed over and its share is not given to the other entry, so the
    // shares visited can add up to less than 1.
    auto visitEntry = [&visit](const BlendClip& entry, float share) {
        if (entry.clip && share > 0.0f) {
            visit(*entry.clip.Get(), share);
        }
    };
    // Below the first threshold, or at or above the last, the end entry plays alone.
    if (upper == 0 || upper > last) {
        visitEntry(s.blend[upper == 0 ? 0 : last], 1.0f);
        return;
    }
    const BlendClip& a = s.blend[upper - 1];
    const BlendClip& b = s.blend[upper];
    // With thresholds 0, 2 and 6 and x = 3, upper is 2 and share is (3 - 2) / (6 - 2) = 0.25, so a
    // gets 0.75 and b 0.25. The search stopped because b's threshold is above x while a's is not,
    // so the divisor is above zero.
    const float share = (x - a.threshold) / (b.threshold - a.threshold);
    visitEntry(a, 1.0f - share);
    visitEntry(b, share);
}

// Averages the clip lengths by share: 1 s at 0.75 and 2 s at 0.25 give 1.25 s. The result is above
// zero in every case, which AdvancePlayback needs for its division.
double AnimationLayerPlayer::Length(const State& state, const AnimationParameters& parameters) const {
    double length = 0.0;
    ForEachClip(state, parameters,
                [&length](const AnimationClip& clip, float share) { length += clip.length * share; });
    return length > 0.0 ? length : EMPTY_STATE_LENGTH;
}

void AnimationLayerPlayer::AdvancePlayback(Playback& playback, float dt, float eventWeight,
                                           const AnimationParameters& parameters,
                                           std::vector<std::string_view>& events) const {
    const State& state = states_[static_cast<std::size_t>(playback.state)];
    const double from = playback.time;
    // Seconds become plays here: 0.1 s at speed 2 in a state 0.5 s long adds 0.4. All clips of a
    // blend share this time, so they stay in step whatever their own lengths.
    playback.time += dt * state.definition->speed / Length(state, parameters);
    ForEachClip(state, parameters, [&](const AnimationClip& clip, float share) {
        if (share * eventWeight >= EVENT_WEIGHT_THRESHOLD) {
            clip.CollectEvents(from, playback.time, events);
        }
    });
}

float AnimationLayerPlayer::FadeIn() const {
    return IsInTransition() && fadeDuration_ > 0.0f ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f;
}

void AnimationLayerPlayer::Advance(float dt, float eventWeight, AnimationParameters& parameters,
                                   std::vector<std::string_view>& events) {
    if (current_.state < 0) {
        return;
    }
    if (IsInTransition()) {
        // The fade moves on first, so the outgoing state's events are weighed by its share at the
        // end of this step.
        fadeElapsed_ += dt;
        AdvancePlayback(previous_, dt, eventWeight * (1.0f - FadeIn()), parameters, events);
    }
    AdvancePlayback(current_, dt, eventWeight, parameters, events);
    // A running fade ends the step here, even when it has just finished, so the next transition
    // can start in the following step at the earliest.
    if (IsInTransition()) {
        if (fadeElapsed_ >= fadeDuration_) {
            previous_ = {};
        }
        return;
    }
    for (const Transition& t : anyState_) {
        // Skipping the current state as a target keeps an any-state transition from restarting it
        // on each step while its conditions still hold.
        if (t.to != current_.state && Passes(t, parameters)) {
            Start(t, parameters);
            return;
        }
    }
    for (const Transition& t : states_[static_cast<std::size_t>(current_.state)].transitions) {
        if (Passes(t, parameters)) {
            Start(t, parameters);
            return;
        }
    }
}

bool AnimationLayerPlayer::Passes(const Transition& transition, const AnimationParameters& parameters) const {
    // The time is not wrapped at each loop, so an exit time of 0.75 is met from three quarters of
    // the first play onwards, not just once per loop. With no conditions to test, all_of is true
    // and the exit time alone decides.
    if (transition.hasExitTime && current_.time < transition.exitTime) {
        return false;
    }
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const Condition& c) {
        return parameters.Holds(c.parameter, c.mode, c.threshold);
    });
}

void AnimationLayerPlayer::Start(const Transition& transition, AnimationParameters& parameters) {
    // Triggers are cleared only once the whole transition has passed, so one that is set waits
    // while another condition still fails.
    for (const Condition& c : transition.conditions) {
        if (c.mode == ConditionMode::Trigger) {
            parameters.ConsumeTriggerAt(c.parameter);
        }
    }
    // The outgoing playback has to be copied before current_ is overwritten. A duration of zero
    // leaves previous_ empty, which makes the change a hard cut with no fade.
    previous_ = transition.duration > 0.0f ? current_ : Playback{};
    current_ = {transition.to, 0.0};
    fadeElapsed_ = 0.0f;
    fadeDuration_ = transition.duration;
}

void AnimationLayerPlayer::CollectClips(const AnimationParameters& parameters,
                                        std::vector<ClipSample>& clips) const {
    if (current_.state < 0) {
        return;
    }
    auto collect = [&](const Playback& playback, float weight) {
        ForEachClip(states_[static_cast<std::size_t>(playback.state)], parameters,
                    [&](const AnimationClip& clip, float share) {
                        // A clip with a blend share of 0.25 in a state faded in to 0.4 gets a
                        // weight of 0.1.
                        clips.push_back({&clip, share * weight, clip.TimeAt(playback.time)});
                    });
    };
    const float fadeIn = FadeIn();
    if (IsInTransition()) {
        collect(previous_, 1.0f - fadeIn);
    }
    collect(current_, fadeIn);
}

int AnimationLayerPlayer::CurrentStateId() const {
    return current_.state >= 0 ? states_[static_cast<std::size_t>(current_.state)].id : 0;
}

std::string_view AnimationLayerPlayer::CurrentStateName() const {
    return current_.state >= 0
               ? std::string_view(states_[static_cast<std::size_t>(current_.state)].definition->name)
               : std::string_view();
}

} // namespace Platform
