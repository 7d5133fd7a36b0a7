/*
 * Repairs an authored controller definition in place and reports what was wrong with it. Validate
 * first thins out the parameters, then sends each layer through one ControllerChecker, which thins
 * out the states before it looks up the default state and the transition targets among them. The
 * order counts: a lookup by name has to see only surviving entries, or a transition could be kept
 * for a state or parameter that is then dropped.
 */
#include "platform/animation/AnimationControllerAsset.h"

#include <algorithm>
#include <set>

#include "platform/animation/AnimationId.h"
#include "platform/reflect/FieldChecks.h"

namespace Platform {

namespace {

// Keeps the first of each non-empty name, reporting the rest (and a name whose id another name already
// has); Named has a `name` member.
template <class Named>
void DropUnnamedAndRepeated(std::vector<Named>& entries, const std::string& path, FieldIssues& issues) {
    std::set<std::string> seen;
    std::set<int> seenIds;
    std::vector<Named> kept;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& name = entries[i].name;
        const std::string at = IndexedPath(path, i) + ".name";
        if (!CheckNamed(name, at, issues)) {
            continue;
        }
        // The name is tested before its id because equal names have equal ids, and a plain repeat
        // would otherwise be reported as an id clash. For the names a, b, a the third entry is
        // reported at index 2 of the authored list, and a, b remain.
        if (!seen.insert(name).second) {
            issues.push_back({at, "repeats \"" + name + "\""});
        } else if (!seenIds.insert(AnimationNameId(name)).second) {
            issues.push_back({at, "has the id of an earlier name: rename it"});
        } else {
            kept.push_back(std::move(entries[i]));
        }
    }
    entries = std::move(kept);
}

// The pointer goes into entries and is valid only until that vector changes; null when no name
// matches.
template <class Named> const Named* FindNamed(const std::vector<Named>& entries, std::string_view name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Named& e) { return e.name == name; });
    return it != entries.end() ? &*it : nullptr;
}

bool ModeFits(ConditionMode mode, AnimationParameterType type) {
    switch (mode) {
    case ConditionMode::Greater:
    case ConditionMode::Less:
    case ConditionMode::Equals:
        return type == AnimationParameterType::Float || type == AnimationParameterType::Int;
    case ConditionMode::True:
    case ConditionMode::False:
        return type == AnimationParameterType::Bool;
    case ConditionMode::Trigger:
        return type == AnimationParameterType::Trigger;
    }
    // Reached only for a mode outside the enumerators; such a condition fits no parameter type.
    return false;
}

class ControllerChecker {
public:
    ControllerChecker(const std::vector<AnimationParameterDef>& parameters, FieldIssues& issues)
        : parameters_(parameters), issues_(issues) {}

    void CheckLayer(AnimationLayerDef& layer, const std::string& path) {
        DropUnnamedAndRepeated(layer.states, path + ".states", issues_);
        ClampWithin(layer.weight, 0.0f, 1.0f, path + ".weight", issues_);
        if (!layer.defaultState.empty() && FindNamed(layer.states, layer.defaultState) == nullptr) {
            issues_.push_back(
                {path + ".defaultState", "names no state of the layer: \"" + layer.defaultState + "\""});
            layer.defaultState.clear();
        }
        // The list being rewritten belongs to the same layer that is passed along as const. This
        // works because CheckTransitions reads only the state names from that layer.
        CheckTransitions(layer.anyState, layer, path + ".anyState");
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            CheckState(layer.states[i], layer, IndexedPath(path + ".states", i));
        }
    }

private:
    void CheckState(AnimationStateDef& state, const AnimationLayerDef& layer, const std::string& path) {
        RequireNotNegative(state.speed, 1.0f, path + ".speed", issues_);
        if (!state.blend.empty()) {
            // Sorting comes first because front() below has to be the lowest clip: thresholds 4,
            // 0, 2 become 0, 2, 4, and the clip at 0 is the one kept.
            RequireSortedBy(state.blend, &BlendClip::threshold, path + ".blend", "threshold", issues_);
            const AnimationParameterDef* p = FindNamed(parameters_, state.blendParameter);
            if (p == nullptr || p->type != AnimationParameterType::Float) {
                issues_.push_back({path + ".blendParameter", "names no float parameter: \"" +
                                                                 state.blendParameter +
                                                                 "\" (the lowest clip plays alone)"});
                // Copied out before blend is cleared; it overwrites a clip authored on the state
                // itself.
                state.clip = state.blend.front().clip;
                state.blend.clear();
            }
        }
        CheckTransitions(state.transitions, layer, path + ".transitions");
    }

    void CheckTransitions(std::vector<StateTransition>& transitions, const AnimationLayerDef& layer,
                          const std::string& path) {
        std::vector<StateTransition> kept;
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            StateTransition& t = transitions[i];
            const std::string at = IndexedPath(path, i);
            RequireNotNegative(t.duration, 0.0f, at + ".duration", issues_);
            RequireNotNegative(t.exitTime, 0.0f, at + ".exitTime", issues_);
            if (FindNamed(layer.states, t.to) == nullptr) {
                issues_.push_back({at + ".to", "names no state of the layer: \"" + t.to + "\""});
            } else if (!t.hasExitTime && t.conditions.empty()) {
                // With no condition and no exit time there is nothing to wait for, so the
                // transition would fire as soon as it was checked. An exit time alone is enough,
                // since ConditionsFit accepts an empty list.
                issues_.push_back({at, "has neither a condition nor an exit time"});
            } else if (ConditionsFit(t.conditions, at + ".conditions")) {
                kept.push_back(std::move(t));
            }
        }
        transitions = std::move(kept);
    }

    // One unfit condition rejects the whole transition, since leaving out just that condition
    // would let it fire on the remaining ones alone. The check stops at the first misfit, so later
    // ones are not reported.
    bool ConditionsFit(const std::vector<TransitionCondition>& conditions, const std::string& path) {
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const TransitionCondition& c = conditions[i];
            const AnimationParameterDef* p = FindNamed(parameters_, c.parameter);
            if (p == nullptr) {
                issues_.push_back(
                    {IndexedPath(path, i) + ".parameter", "names no parameter: \"" + c.parameter + "\""});
                return false;
            }
            if (!ModeFits(c.mode, p->type)) {
                issues_.push_back(
                    {IndexedPath(path, i) + ".mode", "does not fit the parameter \"" + c.parameter + "\""});
                return false;
            }
        }
        return true;
    }

    // Held by reference: the parameter list and the issue list must outlive the checker, as they
    // do in Validate.
    const std::vector<AnimationParameterDef>& parameters_;
    FieldIssues& issues_;
};

} // namespace

void AnimationControllerAsset::Validate(FieldIssues& issues) {
    DropUnnamedAndRepeated(parameters, "parameters", issues);
    ControllerChecker checker(parameters, issues);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        checker.CheckLayer(layers[i], IndexedPath("layers", i));
    }
}

} // namespace Platform
