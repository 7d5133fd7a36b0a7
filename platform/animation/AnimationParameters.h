// The parameter values of one controller behaviour, keyed by name id. A write to a parameter the
// controller does not have, or of another type, changes nothing; a read of one gives 0 or false.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/animation/AnimationControllerAsset.h"

namespace Platform {

class AnimationParameters {
public:
    // Takes the parameters of a definition at their defaults, dropping any earlier ones.
    void Reset(const std::vector<AnimationParameterDef>& definitions);

    // The slot of the parameter with this id, or -1.
    int IndexOf(int id) const;
    bool Has(int id) const { return IndexOf(id) >= 0; }

    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetInteger(int id, std::int32_t value);
    std::int32_t GetInteger(int id) const;
    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    // A trigger stays set until a transition that tests it fires, or until it is reset.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;

    // By slot (IndexOf), for the layers' conditions and blends.
    float FloatAt(int index) const;
    bool Holds(int index, ConditionMode mode, float threshold) const;
    void ConsumeTriggerAt(int index);

private:
    struct Value {
        int id = 0;
        AnimationParameterType type = AnimationParameterType::Float;
        float f = 0.0f;
        std::int32_t i = 0;
        // The bool's value, or whether the trigger is set.
        bool b = false;
    };

    Value* Find(int id, AnimationParameterType type);
    const Value* Find(int id, AnimationParameterType type) const;

    std::vector<Value> values_;
};

} // namespace Platform
