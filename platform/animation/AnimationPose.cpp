/*
 * Binding is done once, in the constructor: each track of each clip is resolved to the index of a
 * channel, and tracks of different clips that animate the same property of the same object share
 * one. A frame then needs no path lookups. It calls Begin, then AddLayer for each layer from the
 * bottom up, because each layer blends over the result so far, and then Apply. The sums in the
 * channels and the touched_ list are scratch data of a single AddLayer call and are empty between
 * calls.
 */
#include "platform/animation/AnimationPose.h"

#include <algorithm>

#include "platform/animation/AnimatedPropertySink.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

// The object at a '/'-separated path of child names below root (the first child of each name), or null.
SceneObject* FindByPath(SceneObject& root, std::string_view path) {
    // An empty path gives root itself, and empty names are skipped, so "/Arm//Hand" finds the same
    // object as "Arm/Hand".
    SceneObject* at = &root;
    while (at != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        // There is no going back: if two children are called "Arm", only the first is searched for
        // "Hand", even when just the second has one.
        SceneObject* next = nullptr;
        for (int i = 0; i < at->ChildCount() && next == nullptr; ++i) {
            if (at->Child(i)->name == name) {
                next = at->Child(i);
            }
        }
        at = next;
    }
    return at;
}

std::array<float, 4> FromVec3(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
std::array<float, 4> FromQuat(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
std::array<float, 4> FromColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}
Vec3 ToVec3(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2]};
}
Quat ToQuat(const std::array<float, 4>& v) {
    // Weighted sums of quaternions are not of unit length, so they are normalised before they are
    // used as a rotation.
    return Quat(v[0], v[1], v[2], v[3]).Normalized();
}

} // namespace

AnimationPose::AnimationPose(SceneObject& root, const AnimationControllerAsset& controller) {
    auto bindClip = [&](const AssetRef<AnimationClip>& clip) {
        // A clip used by several states is bound once, as bindings are keyed by the clip's
        // address.
        if (clip && clips_.find(clip.Get()) == clips_.end()) {
            Bind(root, *clip.Get());
        }
    };
    for (const AnimationLayerDef& layer : controller.layers) {
        for (const AnimationStateDef& state : layer.states) {
            bindClip(state.clip);
            for (const BlendClip& b : state.blend) {
                bindClip(b.clip);
            }
        }
    }
}

// Appends one entry per track even when its object is not found, with -1 in place of a channel.
// AddClip relies on this, as it walks tracks and bindings with the same index.
void AnimationPose::Bind(SceneObject& root, const AnimationClip& clip) {
    ClipBinding& binding = clips_[&clip];
    for (const TransformTrack& t : clip.transforms) {
        TransformBinding tb;
        if (SceneObject* target = FindByPath(root, t.path)) {
            // A track without keys also gets -1, so AddClip never samples an empty key list and
            // the property is not claimed by this clip.
            tb.position = t.position.empty() ? -1 : ChannelFor(*target, Kind::Position, {});
            tb.rotation = t.rotation.empty() ? -1 : ChannelFor(*target, Kind::Rotation, {});
            tb.scale = t.scale.empty() ? -1 : ChannelFor(*target, Kind::Scale, {});
        }
        binding.transforms.push_back(tb);
    }
    for (const ColorTrack& t : clip.colors) {
        SceneObject* target = FindByPath(root, t.path);
        binding.colors.push_back(
            target != nullptr && !t.keys.empty() ? ChannelFor(*target, Kind::Color, t.property) : -1);
    }
    for (const FloatTrack& t : clip.floats) {
        SceneObject* target = FindByPath(root, t.path);
        binding.floats.push_back(
            target != nullptr && !t.keys.empty() ? ChannelFor(*target, Kind::Float, t.property) : -1);
    }
}

// Returns the existing channel for this object, kind and property, or adds one. The search is
// linear but runs only while binding. The property name is kept as a view, so the clip's text must
// outlive the pose.
int AnimationPose::ChannelFor(SceneObject& target, Kind kind, std::string_view property) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.target.Get() == &target && c.kind == kind && c.property == property) {
            return static_cast<int>(i);
        }
    }
    Channel c;
    c.target = &target;
    c.kind = kind;
    c.property = property;
    // The rest value is read when the channel is first made, so the objects should be in their
    // rest pose when the pose is built. Colour and float channels have none to read and keep
    // zeros.
    if (kind == Kind::Position) {
        c.rest = FromVec3(target.LocalPosition());
    } else if (kind == Kind::Rotation) {
        c.rest = FromQuat(target.LocalRotation());
    } else if (kind == Kind::Scale) {
        c.rest = FromVec3(target.LocalScale());
    }
    channels_.push_back(c);
    return static_cast<int>(channels_.size() - 1);
}

void AnimationPose::Begin() {
    for (Channel& c : channels_) {
        const bool isTransform =
            c.kind == Kind::Position || c.kind == Kind::Rotation || c.kind == Kind::Scale;
        c.value = c.rest;
        // Transforms count as set from the start, so even the first layer blends from rest: with
        // rest 0, a mean of 4 and a layer weight of 0.5 the result is 2.
        c.set = isTransform;
    }
}

void AnimationPose::AddSample(int channel, const Value& value, float share) {
    if (channel < 0) {
        return;
    }
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // A share of zero means this layer has not reached the channel yet, so it is listed once
    // however many clips add to it. This holds because AddLayer lets only weights above zero
    // through.
    if (c.share == 0.0f) {
        touched_.push_back(channel);
    }
    float sign = 1.0f;
    if (c.kind == Kind::Rotation && c.share > 0.0f) {
        // q and -q are the same rotation, but adding them would cancel out. A sample pointing away
        // from the running sum is therefore negated first; the first sample of a layer sets the
        // side.
        const float dot =
            c.sum[0] * value[0] + c.sum[1] * value[1] + c.sum[2] * value[2] + c.sum[3] * value[3];
        sign = dot < 0.0f ? -1.0f : 1.0f;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        c.sum[i] += value[i] * share * sign;
    }
    c.share += share;
}

void AnimationPose::AddClip(const ClipSample& sample) {
    // A clip that was not bound has no channels and adds nothing.
    auto found = clips_.find(sample.clip);
    if (found == clips_.end()) {
        return;
    }
    const ClipBinding& binding = found->second;
    const AnimationClip& clip = *sample.clip;
    const float t = sample.time;
    for (std::size_t i = 0; i < clip.transforms.size(); ++i) {
        const TransformTrack& track = clip.transforms[i];
        const TransformBinding& tb = binding.transforms[i];
        if (tb.position >= 0) {
            AddSample(tb.position, FromVec3(SampleKeys(track.position, track.interpolation, t)),
                      sample.weight);
        }
        if (tb.rotation >= 0) {
            const Vec3 euler = SampleKeys(track.rotation, track.interpolation, t);
            // Keys hold Euler angles and are interpolated as such; the conversion comes after
            // sampling, so that clips are mixed as quaternions.
            AddSample(tb.rotation, FromQuat(Quat::Euler(euler)), sample.weight);
        }
        if (tb.scale >= 0) {
            AddSample(tb.scale, FromVec3(SampleKeys(track.scale, track.interpolation, t)), sample.weight);
        }
    }
    for (std::size_t i = 0; i < clip.colors.size(); ++i) {
        const ColorTrack& track = clip.colors[i];
        if (binding.colors[i] >= 0) {
            AddSample(binding.colors[i], FromColor(SampleKeys(track.keys, track.interpolation, t)),
                      sample.weight);
        }
    }
    for (std::size_t i = 0; i < clip.floats.size(); ++i) {
        const FloatTrack& track = clip.floats[i];
        if (binding.floats[i] >= 0) {
            AddSample(binding.floats[i], {SampleKeys(track.keys, track.interpolation, t), 0.0f, 0.0f, 0.0f},
                      sample.weight);
        }
    }
}

void AnimationPose::AddLayer(const std::vector<ClipSample>& clips, float layerWeight) {
    for (const ClipSample& sample : clips) {
        // Dropping zero weights also keeps c.share above zero for every touched channel, which the
        // division below needs.
        if (sample.weight > 0.0f) {
            AddClip(sample);
        }
    }
    for (const int index : touched_) {
        Channel& c = channels_[static_cast<std::size_t>(index)];
        Value mean;
        for (std::size_t i = 0; i < 4; ++i) {
            // Samples of 2 and 6 at a weight of 0.25 each give a sum of 2 and a share of 0.5, so
            // the mean is 4. With a layer weight of 1, alpha is 0.5, and a running value of 0
            // moves to 2.
            mean[i] = c.sum[i] / c.share;
        }
        const float alpha = std::min(c.share, 1.0f) * layerWeight;
        // There is no earlier value to blend from, so a clip that is only partly faded in still
        // gives its full mean here.
        if (!c.set) {
            c.value = mean;
            c.set = true;
        } else if (c.kind == Kind::Rotation) {
            c.value = FromQuat(Quat::LerpNormalized(ToQuat(c.value), ToQuat(mean), alpha));
        } else {
            for (std::size_t i = 0; i < 4; ++i) {
                c.value[i] += (mean[i] - c.value[i]) * alpha;
            }
        }
        // The reset has to happen here, since Begin does not touch sum or share and the next layer
        // starts adding straight away.
        c.sum = {};
        c.share = 0.0f;
    }
    touched_.clear();
}

void AnimationPose::Apply(AnimatedPropertySink* sink) const {
    for (const Channel& c : channels_) {
        SceneObject* target = c.target.Get();
        // Channels whose object is gone are passed over. So are colour and float properties that
        // no layer set this frame, which means the sink hears nothing about them.
        if (target == nullptr || !c.set) {
            continue;
        }
        // Unchanged transforms are not written, so a still pose does not count as a move for physics.
        switch (c.kind) {
        case Kind::Position:
            if (target->LocalPosition() != ToVec3(c.value)) {
                target->SetLocalPosition(ToVec3(c.value));
            }
            break;
        case Kind::Rotation:
            if (target->LocalRotation() != ToQuat(c.value)) {
                target->SetLocalRotation(ToQuat(c.value));
            }
            break;
        case Kind::Scale:
            if (target->LocalScale() != ToVec3(c.value)) {
                target->SetLocalScale(ToVec3(c.value));
            }
            break;
        case Kind::Color:
            // Unlike transforms, these are sent on every call without a comparison, as the sink is
            // only written to here.
            if (sink != nullptr) {
                sink->SetColor(*target, c.property, Color(c.value[0], c.value[1], c.value[2], c.value[3]));
            }
            break;
        case Kind::Float:
            if (sink != nullptr) {
                sink->SetFloat(*target, c.property, c.value[0]);
            }
            break;
        }
    }
}

} // namespace Platform
