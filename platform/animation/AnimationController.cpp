/*
 * Plays a controller asset on a scene object. The accessors go through Current, which builds
 * parameters and layer players from the referenced asset when first needed and discards them when
 * the reference changes. Evaluate moves the layers on, combines the clips they collect into one
 * pose, writes it, and only then hands the crossed events to the behaviours on the same object.
 * Events come last because a receiver may call back into the controller or change what it plays.
 */
#include "platform/animation/AnimationController.h"

#include "platform/animation/AnimationLayerPlayer.h"
#include "platform/animation/AnimationParameters.h"
#include "platform/animation/AnimationPose.h"
#include "platform/scene/SceneObject.h"
#include "util/Assert.h"

namespace Platform {

// What the controller plays: parameters and layers built from the asset, and the pose bound to the
// objects at the first evaluation (so the rest pose is the one the object has by then).
struct AnimationController::Playing {
    // Parameters take their defaults before the layers are built, since each layer player is
    // constructed from them.
    explicit Playing(const AnimationControllerAsset& definition) : asset(&definition) {
        parameters.Reset(definition.parameters);
        for (const AnimationLayerDef& layer : definition.layers) {
            layers.emplace_back(layer, parameters);
        }
    }

    const AnimationControllerAsset* asset;
    AnimationParameters parameters;
    std::vector<AnimationLayerPlayer> layers;
    std::unique_ptr<AnimationPose> pose;
    // Scratch list reused by every evaluation.
    std::vector<ClipSample> clips;
};

AnimationController::AnimationController() = default;
AnimationController::~AnimationController() = default;

// Compares asset addresses, so a swap loses parameters, layer states and the bound pose, while
// edits inside the same asset cause no rebuild. Do not keep the returned pointer across other
// calls: a later one may replace what it points to.
AnimationController::Playing* AnimationController::Current() const {
    const AnimationControllerAsset* asset = controller.Get();
    if (asset == nullptr) {
        playing_.reset();
    } else if (playing_ == nullptr || playing_->asset != asset) {
        playing_ = std::make_unique<Playing>(*asset);
    }
    return playing_.get();
}

void AnimationController::SetFloat(int id, float value) {
    if (Playing* p = Current()) {
        p->parameters.SetFloat(id, value);
    }
}

float AnimationController::GetFloat(int id) const {
    const Playing* p = Current();
    return p != nullptr ? p->parameters.GetFloat(id) : 0.0f;
}

void AnimationController::SetInteger(int id, std::int32_t value) {
    if (Playing* p = Current()) {
        p->parameters.SetInteger(id, value);
    }
}

std::int32_t AnimationController::GetInteger(int id) const {
    const Playing* p = Current();
    return p != nullptr ? p->parameters.GetInteger(id) : 0;
}

void AnimationController::SetBool(int id, bool value) {
    if (Playing* p = Current()) {
        p->parameters.SetBool(id, value);
    }
}

bool AnimationController::GetBool(int id) const {
    const Playing* p = Current();
    return p != nullptr && p->parameters.GetBool(id);
}

void AnimationController::SetTrigger(int id) {
    if (Playing* p = Current()) {
        p->parameters.SetTrigger(id);
    }
}

void AnimationController::ResetTrigger(int id) {
    if (Playing* p = Current()) {
        p->parameters.ResetTrigger(id);
    }
}

bool AnimationController::IsTriggerSet(int id) const {
    const Playing* p = Current();
    return p != nullptr && p->parameters.IsTriggerSet(id);
}

bool AnimationController::HasParameter(int id) const {
    const Playing* p = Current();
    return p != nullptr && p->parameters.Has(id);
}

// The pointer goes into the layers vector and lasts only as long as its Playing. Negative and too
// large indexes give null, which the callers turn into false or 0.
AnimationLayerPlayer* AnimationController::Layer(int layer) const {
    Playing* p = Current();
    if (p == nullptr || layer < 0 || layer >= static_cast<int>(p->layers.size())) {
        return nullptr;
    }
    return &p->layers[static_cast<std::size_t>(layer)];
}

bool AnimationController::Play(int stateId, int layer, std::optional<float> normalizedTime) {
    AnimationLayerPlayer* player = Layer(layer);
    return player != nullptr && player->Play(stateId, normalizedTime);
}

int AnimationController::LayerCount() const {
    const Playing* p = Current();
    return p != nullptr ? static_cast<int>(p->layers.size()) : 0;
}

bool AnimationController::CurrentStateIs(int layer, std::string_view stateName) const {
    const AnimationLayerPlayer* player = Layer(layer);
    return player != nullptr && player->HasStates() && player->CurrentStateName() == stateName;
}

int AnimationController::CurrentStateId(int layer) const {
    const AnimationLayerPlayer* player = Layer(layer);
    return player != nullptr ? player->CurrentStateId() : 0;
}

double AnimationController::NormalizedTime(int layer) const {
    const AnimationLayerPlayer* player = Layer(layer);
    return player != nullptr ? player->NormalizedTime() : 0.0;
}

bool AnimationController::IsInTransition(int layer) const {
    const AnimationLayerPlayer* player = Layer(layer);
    return player != nullptr && player->IsInTransition();
}

// Uses playing_ directly instead of Current: when nothing has been built yet, there is nothing to
// restart.
void AnimationController::OnEnable() {
    if (playing_ != nullptr) {
        for (AnimationLayerPlayer& layer : playing_->layers) {
            layer.Restart();
        }
    }
}

void AnimationController::Evaluate(float deltaTime, AnimatedPropertySink* sink) {
    Playing* p = Current();
    if (p == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const float dt = deltaTime > 0.0f ? deltaTime : 0.0f;
    if (p->pose == nullptr) {
        p->pose = std::make_unique<AnimationPose>(GetSceneObject(), *p->asset);
    }
    // Deliver walks events_, which a nested evaluation would clear during the loop, so the flag
    // stays set until delivery is over.
    MORVALT_ASSERT(!evaluating_, "a controller was evaluated again from one of its own animation events");
    evaluating_ = true;
    events_.clear();
    for (AnimationLayerPlayer& layer : p->layers) {
        layer.Advance(dt, layer.Weight(), p->parameters, events_);
    }
    // Every layer has advanced by now. Layers are added in their authored order, because each one
    // goes over the result of those before it.
    p->pose->Begin();
    for (const AnimationLayerPlayer& layer : p->layers) {
        p->clips.clear();
        layer.CollectClips(p->parameters, p->clips);
        p->pose->AddLayer(p->clips, layer.Weight());
    }
    p->pose->Apply(sink);
    // Do not use p from here on: a receiver that changes controller and then calls, say, SetFloat
    // makes Current replace what p points to.
    Deliver();
    evaluating_ = false;
}

void AnimationController::Deliver() {
    SceneObject& object = GetSceneObject();
    // One event reaches all behaviours before the next begins: with events step and hit and
    // behaviours A and B, the order is A step, B step, A hit, B hit.
    for (const std::string_view name : events_) {
        // A receiver may switch the object off, swap the asset or destroy the object: stop delivering then.
        for (int i = 0; i < object.BehaviourCount() && IsActiveAndEnabled(); ++i) {
            Behaviour& b = object.BehaviourAt(i);
            if (b.IsActiveAndEnabled()) {
                b.OnAnimationEvent(name);
            }
        }
        // The inner loop's condition ends only the current event; this return drops the remaining
        // ones too.
        if (!IsActiveAndEnabled()) {
            return;
        }
    }
}

} // namespace Platform
