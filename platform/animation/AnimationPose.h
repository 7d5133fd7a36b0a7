// The properties a controller's clips animate, bound to the objects below the controller's object, and
// the pose blended from its layers each frame. Algorithm, per frame:
// 1. every animated transform property starts at its rest value (the object's local pose when the pose
//    was bound); colour and float properties start unset;
// 2. each layer sums its clips' samples by share (rotations as quaternions on one hemisphere), divides by
//    the total share, and moves the running value towards that by min(total share, 1) * layer weight;
//    the first layer that sets a colour or float property sets it outright;
// 3. the result is written: transforms to the objects, colour and float properties through the sink.
// A transform property that no clip in play animates goes back to rest.
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationControllerAsset.h"
#include "platform/animation/AnimationLayerPlayer.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

class AnimatedPropertySink;

class AnimationPose {
public:
    // Binds the tracks of every clip the controller's states play to the objects at their paths below
    // root; tracks whose path finds no object are left out.
    AnimationPose(SceneObject& root, const AnimationControllerAsset& controller);

    void Begin();
    void AddLayer(const std::vector<ClipSample>& clips, float layerWeight);
    void Apply(AnimatedPropertySink* sink) const;

    // How many (object, property) pairs the clips animate.
    int ChannelCount() const { return static_cast<int>(channels_.size()); }

private:
    using Value = std::array<float, 4>;
    enum class Kind { Position, Rotation, Scale, Color, Float };
    struct Channel {
        Handle<SceneObject> target;
        Kind kind = Kind::Position;
        std::string_view property;
        Value rest{};
        Value value{};
        bool set = false;
        // The current layer's weighted sum and total share.
        Value sum{};
        float share = 0.0f;
    };
    struct TransformBinding {
        int position = -1;
        int rotation = -1;
        int scale = -1;
    };
    struct ClipBinding {
        std::vector<TransformBinding> transforms;
        std::vector<int> colors;
        std::vector<int> floats;
    };

    void Bind(SceneObject& root, const AnimationClip& clip);
    int ChannelFor(SceneObject& target, Kind kind, std::string_view property);
    void AddSample(int channel, const Value& value, float share);
    void AddClip(const ClipSample& sample);

    std::unordered_map<const AnimationClip*, ClipBinding> clips_;
    std::vector<Channel> channels_;
    // Channels the current layer has added to.
    std::vector<int> touched_;
};

} // namespace Platform
