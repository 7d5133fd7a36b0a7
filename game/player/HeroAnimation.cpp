/*
 * Builds the hero's animation controller in code: clips made of keyed part rotations and
 * positions, and three layers that play them. The base layer blends idle and run by walking speed
 * and holds the one-shot moves, the second layer loops a strike while a boolean is set, and the
 * third poses the right arm by a ratio. Everything is built once, on the first call to Controller,
 * and shared afterwards. States, parameters and body parts are linked by plain strings, so a
 * renamed one must be changed wherever it appears.
 */
#include "game/player/HeroAnimation.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Tavrilo::HeroAnimation {

namespace {

using Platform::AnimationClip;
using Platform::AnimationStateDef;
using Platform::StateTransition;
using Platform::TransformTrack;
using Platform::Vec3;

// One stride, seconds: right foot down at a quarter, left at three quarters.
constexpr float STRIDE = 0.6f;
// Swing of the legs and the free arm about x during the run, degrees.
constexpr float LEG_SWING = 35.0f;
constexpr float ARM_SWING = 30.0f;

// A track turning the part at path about x through the given (time, degrees) keys.
TransformTrack Swing(std::string path, std::vector<std::pair<float, float>> keys) {
    TransformTrack track;
    track.path = std::move(path);
    for (const auto& [time, degrees] : keys) {
        track.rotation.push_back({time, Vec3{degrees, 0.0f, 0.0f}});
    }
    return track;
}

// Dips the body twice per length, at one and three quarters, from a rest height of 1. For the run,
// with length 0.6 and depth 0.08, y falls to 0.92 at 0.15 s and 0.45 s. First and last keys match,
// so the loop has no jump.
TransformTrack Bob(float length, float depth) {
    TransformTrack track;
    track.path = "body";
    track.position = {{0.0f, {0.0f, 1.0f, 0.0f}},
                      {length * 0.25f, {0.0f, 1.0f - depth, 0.0f}},
                      {length * 0.5f, {0.0f, 1.0f, 0.0f}},
                      {length * 0.75f, {0.0f, 1.0f - depth, 0.0f}},
                      {length, {0.0f, 1.0f, 0.0f}}};
    return track;
}

// An exit with no condition: the state leaves by exit time alone, which suits one-shot clips.
StateTransition BackTo(const char* state) {
    StateTransition back;
    back.to = state;
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    back.duration = 0.1f;
    return back;
}

StateTransition OnBool(const char* state, const char* parameter, Platform::ConditionMode mode) {
    StateTransition t;
    t.to = state;
    t.duration = 0.1f;
    t.conditions = {{parameter, mode, 0.0f}};
    return t;
}

// A null clip is used for states that blend several clips and for a rest state that plays nothing.
AnimationStateDef State(const char* name, const AnimationClip* clip, std::vector<StateTransition> out = {}) {
    AnimationStateDef state;
    state.name = name;
    state.clip = clip;
    state.transitions = std::move(out);
    return state;
}

// The clips and the asset that points at them, kept together for the life of the process.
struct Hero {
    // Held by pointer so that growth of the vector moves the pointers and not the clips; the
    // references Clip returns and the addresses stored in the asset stay valid.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    Platform::AnimationControllerAsset asset;

    AnimationClip& Clip(const char* id, float length, bool loop) {
        clips.push_back(std::make_unique<AnimationClip>());
        AnimationClip& clip = *clips.back();
        clip.id = id;
        clip.length = length;
        clip.loop = loop;
        return clip;
    }

    Hero() {
        asset.id = "anim.hero";
        asset.parameters = {{"flo_walkSpeed", Platform::AnimationParameterType::Float},
                            {"boo_closeAttack", Platform::AnimationParameterType::Bool},
                            {"flo_swingRatio", Platform::AnimationParameterType::Float}};

        AnimationClip& idle = Clip("hero.idle", 2.0f, true);
        idle.transforms = {Bob(2.0f, 0.03f)};
        AnimationClip& run = Clip("hero.run", STRIDE, true);
        const float q = STRIDE * 0.25f;
        // The legs mirror each other and the left arm swings with the right leg. The right arm has
        // no track here; the swing layer poses it.
        run.transforms = {
            Bob(STRIDE, 0.08f),
            Swing("leg_r", {{0, 0}, {q, LEG_SWING}, {2 * q, 0}, {3 * q, -LEG_SWING}, {STRIDE, 0}}),
            Swing("leg_l", {{0, 0}, {q, -LEG_SWING}, {2 * q, 0}, {3 * q, LEG_SWING}, {STRIDE, 0}}),
            Swing("arm_l", {{0, 0}, {q, ARM_SWING}, {2 * q, 0}, {3 * q, -ARM_SWING}, {STRIDE, 0}})};
        // With a 0.6 s stride these fire at 0.15 s and 0.45 s, the same moments as the lowest
        // points of the body and the widest leg swing.
        run.events = {{q, "walkVFX_R"}, {3 * q, "walkVFX_L"}};
        AnimationClip& release = Clip("hero.release", 0.4f, false);
        release.transforms = {Swing("arm_r", {{0.0f, -120.0f}, {0.15f, 20.0f}, {0.4f, 0.0f}})};
        AnimationClip& jumpSwing = Clip("hero.jumpSwing", 0.8f, false);
        // The arm ends at -90 degrees and not at rest; the 0.1 transition back to locomotion
        // covers the remaining change.
        jumpSwing.transforms = {Swing("arm_r", {{0.0f, 0.0f}, {0.3f, -160.0f}, {0.8f, -90.0f}}),
                                Swing("leg_r", {{0.0f, 0.0f}, {0.3f, -40.0f}, {0.8f, 0.0f}})};
        AnimationClip& damaged = Clip("hero.damaged", 0.25f, false);
        damaged.transforms = {Swing("body", {{0.0f, 0.0f}, {0.08f, -15.0f}, {0.25f, 0.0f}})};

        AnimationStateDef locomotion = State("locomotion", nullptr);
        locomotion.blendParameter = "flo_walkSpeed";
        // A walk speed of 0 plays idle, 1 plays run, and values between mix the two.
        locomotion.blend = {{&idle, 0.0f}, {&run, 1.0f}};
        // No transition in this asset leads into release, jumpSwing or damaged; code has to start
        // them by name, and they then return to locomotion on their own.
        asset.layers.push_back({"base",
                                1.0f,
                                "locomotion",
                                {locomotion, State("release", &release, {BackTo("locomotion")}),
                                 State("jumpSwing", &jumpSwing, {BackTo("locomotion")}),
                                 State("damaged", &damaged, {BackTo("locomotion")})},
                                {}});

        // Loops, so holding boo_closeAttack repeats the blow every 0.5 s. The attack event at 0.25
        // s falls within the downswing, between the raised key at 0.2 s and the follow-through at
        // 0.3 s.
        AnimationClip& strike = Clip("hero.strike", 0.5f, true);
        strike.transforms = {Swing("arm_l", {{0.0f, 0.0f}, {0.2f, -110.0f}, {0.3f, 40.0f}, {0.5f, 0.0f}})};
        strike.events = {{0.25f, "attack"}};
        asset.layers.push_back(
            {"closeAttack",
             1.0f,
             "rest",
             {State("rest", nullptr, {OnBool("strike", "boo_closeAttack", Platform::ConditionMode::True)}),
              State("strike", &strike, {OnBool("rest", "boo_closeAttack", Platform::ConditionMode::False)})},
             {}});

        // The rope arm: lowered at ratio 0, straight up at 1.
        AnimationClip& down = Clip("hero.ropeArmDown", 1.0f, true);
        // A single key holds the arm still for the whole clip, so this clip and the next are poses
        // to blend between; a ratio of 0.5 lies halfway, around -75 degrees.
        down.transforms = {Swing("arm_r", {{0.0f, 0.0f}})};
        AnimationClip& up = Clip("hero.ropeArmUp", 1.0f, true);
        up.transforms = {Swing("arm_r", {{0.0f, -150.0f}})};
        AnimationStateDef swing = State("swing", nullptr);
        swing.blendParameter = "flo_swingRatio";
        swing.blend = {{&down, 0.0f}, {&up, 1.0f}};
        asset.layers.push_back({"swing", 1.0f, "swing", {swing}, {}});
    }
};

} // namespace

const Platform::AnimationControllerAsset& Controller() {
    // Constructed on the first call and kept until the process ends, so callers may hold on to the
    // returned reference and the clip pointers inside it.
    static const Hero hero;
    return hero.asset;
}

} // namespace Tavrilo::HeroAnimation
