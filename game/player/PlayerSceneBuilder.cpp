/*
 * Assembles the player's object tree and wires its components to each other's parts. BuildPlayer
 * makes the body, then the skin, dust and look point, and only then the entity holder, because the
 * components are given pointers to those finished objects. BuildHeroSkin gives the model a holder
 * of its own, whose PlayerSkinComponent lists the parts a skin swap needs. Point, Part and Dust
 * are the small steps both are made from; parents own their children, so the references they
 * return stay valid only while the tree lives.
 */
#include "game/player/PlayerSceneBuilder.h"

#include "framework/ecs/EntityComponent.h"
#include "game/GameTypes.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "game/player/HeroAnimation.h"
#include "platform/animation/AnimationController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace Tavrilo {

namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec3;

// The player's capsule: radius, height and centre height.
constexpr float BODY_RADIUS = 0.45f;
// Half of this is also the capsule's centre height: 1.8 * 0.5 = 0.9, which puts the player's
// origin at its feet.
constexpr float BODY_HEIGHT = 1.8f;
// Linear drag of the player's body: with the engine's gravity off nothing else stops it after the brake
// (no weight, no ground friction), and this lets it come to rest about half a second after release.
constexpr float BODY_DRAG = 10.0f;

// An empty child with no scale of its own, so it can serve as a joint or marker without distorting
// what hangs below it.
SceneObject& Point(SceneObject& parent, const char* name, Vec3 localPosition) {
    SceneObject& point = parent.AddChild(name);
    point.SetLocalPosition(localPosition);
    return point;
}

// The scale set here is inherited by children, so a part attached to another part has its position
// and size multiplied by the parent's scale.
SceneObject& Part(SceneObject& parent, const char* name, const char* shape, Vec3 position, Vec3 scale,
                  Color color) {
    SceneObject& part = Point(parent, name, position);
    part.SetLocalScale(scale);
    part.AddBehaviour<Platform::MeshFilter>().shape = shape;
    part.AddBehaviour<Platform::MeshRenderer>().GetMaterial().SetColor("_Color", color);
    return part;
}

// Does not play on load; BuildPlayer hands both effects to MoveComponent as its walk effects.
Platform::ParticleEffect& Dust(SceneObject& parent, const char* name, Vec3 localPosition) {
    auto& dust = Point(parent, name, localPosition).AddBehaviour<Platform::ParticleEffect>();
    dust.playOnAwake = false;
    dust.duration = 0.3f;
    dust.bursts = {Platform::ParticleEffect::Burst{0.0f, 6}};
    dust.startSpeed = {0.5f, 1.2f};
    dust.startSize = {0.15f, 0.3f};
    dust.startColor = {0.85f, 0.78f, 0.62f, 0.8f};
    return dust;
}

} // namespace

// Heights are measured from the feet at 0. Limbs hang from unscaled joints, so turning a joint
// swings the whole limb, and the parts another component needs are kept as references for the
// PlayerSkinComponent at the end.
SceneObject& PlayerSceneBuilder::BuildHeroSkin(SceneObject& modelParent) {
    constexpr Color SHIRT{0.20f, 0.45f, 0.90f, 1.0f};
    constexpr Color SKIN{0.98f, 0.82f, 0.65f, 1.0f};
    constexpr Color TROUSERS{0.25f, 0.22f, 0.30f, 1.0f};
    SceneObject& skin = modelParent.AddChild("skin");
    auto& animator = skin.AddBehaviour<Platform::AnimationController>();
    animator.controller = &HeroAnimation::Controller();
    auto& relay = skin.AddBehaviour<AnimationEventBroadcaster>();
    Part(skin, "body", "capsule", {0.0f, 1.0f, 0.0f}, {0.62f, 0.32f, 0.45f}, SHIRT);
    SceneObject& head = Part(skin, "head", "sphere", {0.0f, 1.62f, 0.0f}, {0.5f, 0.5f, 0.5f}, SKIN);
    // The head's scale of 0.5 applies here too: the offset of 0.5 puts the nose 0.25 in front of
    // the head's centre. The turn of 90 degrees about x points the cone's upward axis forward.
    Part(head, "nose", "cone", {0.0f, 0.0f, 0.5f}, {0.2f, 0.3f, 0.2f}, SKIN).SetLocalEulerAngles({90, 0, 0});
    Part(skin, "hair", "dome", {0.0f, 1.72f, -0.02f}, {0.54f, 0.4f, 0.54f}, {0.35f, 0.2f, 0.1f, 1.0f});
    // The shoulder joint is at height 1.3 and the hand 0.6 below it, so the hand rests at 0.7.
    SceneObject& armR = Point(skin, "arm_r", {0.4f, 1.3f, 0.0f});
    Part(armR, "sleeve", "capsule", {0.0f, -0.3f, 0.0f}, {0.18f, 0.18f, 0.18f}, SHIRT);
    SceneObject& handR = Part(armR, "hand_r", "sphere", {0.0f, -0.6f, 0.0f}, {0.16f, 0.16f, 0.16f}, SKIN);
    SceneObject& armL = Point(skin, "arm_l", {-0.4f, 1.3f, 0.0f});
    Part(armL, "sleeve", "capsule", {0.0f, -0.3f, 0.0f}, {0.18f, 0.18f, 0.18f}, SHIRT);
    SceneObject& handL = Part(armL, "hand_l", "sphere", {0.0f, -0.6f, 0.0f}, {0.16f, 0.16f, 0.16f}, SKIN);
    // Both legs share one recipe, mirrored in x. The hip is at 0.7 and the boot 0.64 lower, so the
    // boot's centre is at 0.06, half of its vertical scale of 0.12.
    for (const auto& [name, x] : {std::pair{"leg_r", 0.16f}, std::pair{"leg_l", -0.16f}}) {
        SceneObject& leg = Point(skin, name, {x, 0.7f, 0.0f});
        Part(leg, "trouser", "capsule", {0.0f, -0.32f, 0.0f}, {0.22f, 0.18f, 0.22f}, TROUSERS);
        Part(leg, "boot", "box", {0.0f, -0.64f, 0.06f}, {0.22f, 0.12f, 0.32f}, {0.3f, 0.18f, 0.1f, 1.0f});
    }
    SceneObject& hipCoil = Part(skin, "hip_coil", "cylinder", {-0.34f, 0.85f, 0.0f}, {0.3f, 0.1f, 0.3f},
                                {0.8f, 0.7f, 0.4f, 1.0f});

    // This holder belongs to the skin, not to the player, so the list of parts goes away together
    // with the model it describes.
    auto& holder = skin.AddBehaviour<Kelbrin::EntityComponent>();
    auto& parts = holder.Add<PlayerSkinComponent>();
    parts.animator = &animator;
    parts.animationEvent = &relay;
    parts.ropeStartTarget = &handR;
    parts.sideRopeModel = &hipCoil;
    parts.closeAttackWeaponPos = &handL;
    skin.AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    return skin;
}

// The caller owns the returned tree. swipeHint is only pointed at and stays owned by the interface
// tree, so BuildInterface has to run first to supply it.
std::unique_ptr<SceneObject> PlayerSceneBuilder::BuildPlayer(SwipeToMoveCanvas* swipeHint) {
    auto player = std::make_unique<SceneObject>("Player");
    auto& body = player->AddBehaviour<Platform::PhysicsBody>();
    body.useGravity = false;
    body.drag = BODY_DRAG;
    // With x and z frozen the capsule cannot tip over, while turning about y stays free so the
    // player can face its direction.
    body.constraints.freezeRotationX = true;
    body.constraints.freezeRotationZ = true;
    auto& capsule = player->AddBehaviour<Platform::CapsuleCollider>();
    capsule.SetRadius(BODY_RADIUS);
    capsule.SetHeight(BODY_HEIGHT);
    capsule.SetCenter({0.0f, BODY_HEIGHT * 0.5f, 0.0f});

    // The skin must be the first child here, because PlayerSkinSwapperSystem takes Child(0) as the
    // old model. Dust and look point hang from the player itself and so outlive a skin swap.
    SceneObject& modelParent = Point(*player, "model_parent", Vec3::Zero());
    SceneObject& skin = BuildHeroSkin(modelParent);
    Platform::ParticleEffect& dustR = Dust(*player, "dust_r", {0.16f, 0.05f, 0.0f});
    Platform::ParticleEffect& dustL = Dust(*player, "dust_l", {-0.16f, 0.05f, 0.0f});
    SceneObject& lookPoint = Point(*player, "look_point", {0.0f, 1.4f, 0.0f});

    auto& holder = player->AddBehaviour<Kelbrin::EntityComponent>();
    holder.Add<PlayerComponent>();
    holder.Add<PlayerDataComponent>();
    holder.Add<PlayerTutorialComponent>().swipeToMoveCanvas = swipeHint;
    holder.Add<PlayerAnimationComponent>();
    auto& swapper = holder.Add<PlayerSkinSwapperComponent>();
    swapper.modelParent = &modelParent;
    // The swapper's ResetRuntimeData searches this holder for the PlayerSkinComponent, so it must
    // be the skin's holder, not the player's.
    swapper.currentSkinEC = skin.GetBehaviour<Kelbrin::EntityComponent>();
    auto& move = holder.Add<MoveComponent>();
    move.walkVFX_R = &dustR;
    move.walkVFX_L = &dustL;
    move.animationEvent = skin.GetBehaviour<AnimationEventBroadcaster>();
    // Needs MoveComponent and SwingComponent on this same entity, since PlayerInputSystem looks
    // both up there when the player is registered.
    holder.Add<PlayerInputComponent>();
    holder.Add<SwingComponent>();
    holder.Add<SwingGrabComponent>();
    holder.Add<SwingThrowComponent>();
    holder.Add<CloseAttackComponent>();
    holder.Add<CloseAttackWeaponSwapperComponent>();
    holder.Add<HealthComponent>();
    holder.Add<ResCollectorComponent>();
    holder.Add<UpgradeHolderComponent>();
    holder.Add<LookedAtPosComponent>().lookedAtPos = &lookPoint;
    player->AddBehaviour<Kelbrin::AutoInitializeEntityComponent>();
    return player;
}

} // namespace Tavrilo
