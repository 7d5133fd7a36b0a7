#include "platform/animation/AnimationController.h"

namespace Platform {

AnimationController::Parameter& AnimationController::Find(std::int32_t id) {
    for (Parameter& p : parameters_) {
        if (p.id == id) {
            return p;
        }
    }
    parameters_.push_back({id, 0.0f, false});
    return parameters_.back();
}

const AnimationController::Parameter* AnimationController::FindExisting(std::int32_t id) const {
    for (const Parameter& p : parameters_) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void AnimationController::SetFloat(std::int32_t id, float value) {
    Find(id).value = value;
}

float AnimationController::GetFloat(std::int32_t id) const {
    const Parameter* p = FindExisting(id);
    return p != nullptr ? p->value : 0.0f;
}

void AnimationController::SetInteger(std::int32_t id, std::int32_t value) {
    Find(id).value = static_cast<float>(value);
}

std::int32_t AnimationController::GetInteger(std::int32_t id) const {
    return static_cast<std::int32_t>(GetFloat(id));
}

void AnimationController::SetBool(std::int32_t id, bool value) {
    Find(id).value = value ? 1.0f : 0.0f;
}

bool AnimationController::GetBool(std::int32_t id) const {
    return GetFloat(id) != 0.0f;
}

void AnimationController::SetTrigger(std::int32_t id) {
    Parameter& p = Find(id);
    p.value = 1.0f;
    p.trigger = true;
}

void AnimationController::Play(std::int32_t stateId, int layer, float /*normalizedTime*/) {
    if (layer < 0) {
        return;
    }
    if (static_cast<std::size_t>(layer) >= layerStates_.size()) {
        layerStates_.resize(static_cast<std::size_t>(layer) + 1, 0);
    }
    layerStates_[static_cast<std::size_t>(layer)] = stateId;
}

std::int32_t AnimationController::CurrentState(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layerStates_.size()) {
        return 0;
    }
    return layerStates_[static_cast<std::size_t>(layer)];
}

} // namespace Platform
