/*
 * Keeps the parameters in a flat list of typed slots that is reached in two ways. Setters and
 * getters take a name id and go through Find, which also checks the type; FloatAt, Holds and
 * ConsumeTriggerAt take a slot that was looked up earlier with IndexOf. Slots follow the order of
 * the definitions, so Reset with another list makes the slots held by layer players stale.
 */
#include "platform/animation/AnimationParameters.h"

#include "platform/animation/AnimationId.h"
#include "platform/math/MathF.h"

namespace Platform {

void AnimationParameters::Reset(const std::vector<AnimationParameterDef>& definitions) {
    values_.clear();
    for (const AnimationParameterDef& d : definitions) {
        // Bools and triggers share the field b, so the type test makes every trigger start unset
        // whatever defaultBool says.
        values_.push_back({AnimationNameId(d.name), d.type, d.defaultFloat, d.defaultInt,
                           d.type == AnimationParameterType::Bool && d.defaultBool});
    }
}

int AnimationParameters::IndexOf(int id) const {
    // If two parameters have the same id, the first is the one found, and the later one cannot be
    // reached by id.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives null both for an unknown id and for a type mismatch, so callers need a single test. The
// pointer goes into values_ and must not be kept across a Reset.
AnimationParameters::Value* AnimationParameters::Find(int id, AnimationParameterType type) {
    const int index = IndexOf(id);
    if (index < 0 || values_[static_cast<std::size_t>(index)].type != type) {
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

const AnimationParameters::Value* AnimationParameters::Find(int id, AnimationParameterType type) const {
    // Casting const away is sound because the other overload changes nothing itself, and the
    // result is handed back as a pointer to const.
    return const_cast<AnimationParameters*>(this)->Find(id, type);
}

void AnimationParameters::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimationParameterType::Float)) {
        v->f = value;
    }
}

float AnimationParameters::GetFloat(int id) const {
    const Value* v = Find(id, AnimationParameterType::Float);
    return v != nullptr ? v->f : 0.0f;
}

void AnimationParameters::SetInteger(int id, std::int32_t value) {
    if (Value* v = Find(id, AnimationParameterType::Int)) {
        v->i = value;
    }
}

std::int32_t AnimationParameters::GetInteger(int id) const {
    const Value* v = Find(id, AnimationParameterType::Int);
    return v != nullptr ? v->i : 0;
}

void AnimationParameters::SetBool(int id, bool value) {
    if (Value* v = Find(id, AnimationParameterType::Bool)) {
        v->b = value;
    }
}

bool AnimationParameters::GetBool(int id) const {
    const Value* v = Find(id, AnimationParameterType::Bool);
    return v != nullptr && v->b;
}

void AnimationParameters::SetTrigger(int id) {
    if (Value* v = Find(id, AnimationParameterType::Trigger)) {
        v->b = true;
    }
}

void AnimationParameters::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimationParameterType::Trigger)) {
        v->b = false;
    }
}

bool AnimationParameters::IsTriggerSet(int id) const {
    const Value* v = Find(id, AnimationParameterType::Trigger);
    return v != nullptr && v->b;
}

float AnimationParameters::FloatAt(int index) const {
    // Only the -1 of a failed lookup is caught; any other index must come from IndexOf on the
    // present list.
    if (index < 0) {
        return 0.0f;
    }
    const Value& v = values_[static_cast<std::size_t>(index)];
    // Integers are converted so that they can drive blends and number conditions too. A float
    // holds whole numbers exactly up to 16777216; beyond that, neighbouring values can become
    // equal.
    return v.type == AnimationParameterType::Int ? static_cast<float>(v.i) : v.f;
}

bool AnimationParameters::Holds(int index, ConditionMode mode, float threshold) const {
    if (index < 0) {
        // A missing parameter fails every mode, ConditionMode::False included, so it is not
        // treated as a bool that is off.
        return false;
    }
    const Value& v = values_[static_cast<std::size_t>(index)];
    const float number = FloatAt(index);
    switch (mode) {
    case ConditionMode::Greater:
        // Both order tests are strict: an integer 3 is greater than 2.5, but not greater than 3.
        return number > threshold;
    case ConditionMode::Less:
        return number < threshold;
    case ConditionMode::Equals:
        // Integers are compared exactly after conversion, floats with a tolerance, since a
        // computed float seldom lands right on the threshold.
        return v.type == AnimationParameterType::Int ? static_cast<float>(v.i) == threshold
                                                     : Math::Approximately(v.f, threshold);
    case ConditionMode::True:
        return v.type == AnimationParameterType::Bool && v.b;
    case ConditionMode::False:
        return v.type == AnimationParameterType::Bool && !v.b;
    case ConditionMode::Trigger:
        // Testing leaves the trigger set; the transition that starts clears it through
        // ConsumeTriggerAt.
        return v.type == AnimationParameterType::Trigger && v.b;
    }
    return false;
}

void AnimationParameters::ConsumeTriggerAt(int index) {
    if (index >= 0 && values_[static_cast<std::size_t>(index)].type == AnimationParameterType::Trigger) {
        values_[static_cast<std::size_t>(index)].b = false;
    }
}

} // namespace Platform
