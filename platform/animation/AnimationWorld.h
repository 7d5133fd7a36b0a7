// Runs the animation controllers of the loaded scenes. The frame loop calls Update once per frame with
// the scaled frame time, after the behaviour updates, frame routines and navigation agents, so that a
// controller's pose overrides script writes of the same frame and its events come from the animation
// update. Controllers are evaluated in the order they were switched on (the scene's list of them, no scene
// walk); one switched off by an earlier controller's event is skipped, and one created during the update
// waits for the next.
#pragma once

namespace Platform {

class AnimatedPropertySink;
class SceneManager;

class AnimationWorld {
public:
    explicit AnimationWorld(AnimatedPropertySink* sink = nullptr) : sink_(sink) {}

    // The render layer's writer of colour and float properties; null: such tracks go nowhere.
    void SetPropertySink(AnimatedPropertySink* sink) { sink_ = sink; }
    AnimatedPropertySink* PropertySink() const { return sink_; }

    void Update(const SceneManager& scenes, float deltaTime);

private:
    AnimatedPropertySink* sink_;
};

} // namespace Platform
