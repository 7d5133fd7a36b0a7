/*
 * Drives health bars from spawn to their return to the pool: popping in, following a point,
 * sliding the fill, and leaving with or without the K.O. sign. A registered provider supplies the
 * bar template, and the bar's own component names the K.O. effect. Tests talk to the systems
 * through bus events, advance time in small updates, and read the result from the bar's objects
 * and from the recorder's counts. A bar has at most one animation state at a time, and an empty
 * state means that nothing is playing.
 */
#include "game/presentation/HealthBarSystem.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/pool/PoolSystem.h"
#include "game/presentation/HealthBarComponent.h"
#include "game/presentation/HealthUIComponent.h"
#include "game/presentation/HealthUISystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/ObjectTemplate.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::HealthBarComponent;
using Tavrilo::HealthBarSystem;

namespace {

constexpr float SHOW = HealthBarSystem::AnimationState_Show::DURATION;
constexpr float KO = HealthBarSystem::AnimationState_KO::DURATION;

// A bar template as content authors it: a fill parent with the delayed fill and a 2-unit-wide fill, and a
// K.O. sign; all three curves run linearly from 0 to 1.
std::unique_ptr<Platform::ObjectTemplate> BarTemplate() {
    auto root = std::make_unique<Platform::SceneObject>("ui.health_bar");
    auto& bar = root->AddBehaviour<Kelbrin::EntityComponent>().Add<HealthBarComponent>();
    Platform::SceneObject& fillParent = root->AddChild("fill_parent");
    bar.fillParent = &fillParent;
    bar.fillBarDelayed = &fillParent.AddChild("fill_delayed").AddBehaviour<Platform::SpriteView>();
    auto& fill = fillParent.AddChild("fill").AddBehaviour<Platform::SpriteView>();
    // The width turns a health ratio into a distance: the fill moves left by the missing share
    // times 2, so a ratio of 0.25 puts it at -1.5.
    fill.size = {2.0f, 0.3f};
    bar.fillBar = &fill;
    bar.koParent = &root->AddChild("ko");
    bar.showAnimationCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bar.koScaleCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bar.koRotationCurve = Platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return std::make_unique<Platform::ObjectTemplate>("ui.health_bar", std::move(root));
}

// The effect needs nothing but an entity to be spawned from the pool, and its name lets a test
// recognise it.
std::unique_ptr<Platform::ObjectTemplate> EffectTemplate() {
    auto root = std::make_unique<Platform::SceneObject>("fx.ko");
    root->AddBehaviour<Kelbrin::EntityComponent>();
    return std::make_unique<Platform::ObjectTemplate>("fx.ko", std::move(root));
}

// The fixture owns both templates for the length of a test, because the prefab fields are set from
// raw pointers to them.
struct HealthBarSystemTest : ::testing::Test {
    std::unique_ptr<TavriloTest::TestWorld> world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::HealthUISystem, HealthBarSystem>();
    const std::unique_ptr<Platform::ObjectTemplate> barTemplate = BarTemplate();
    const std::unique_ptr<Platform::ObjectTemplate> koEffect = EffectTemplate();
    Platform::SceneObject& camera = world->scene().CreateObject("camera");
    Platform::SceneObject& point = world->scene().CreateObject("bar_pos");

    HealthBarSystemTest() {
        camera.AddBehaviour<Platform::Camera>();
        camera.SetPosition({0.0f, 10.0f, -10.0f});
        point.SetPosition({3.0f, 2.0f, 1.0f});
        // The effect is set on the template's component, so bars spawned from the template bring
        // it along.
        TavriloTest::ComponentOf<HealthBarComponent>(
            *barTemplate->Root().GetBehaviour<Kelbrin::EntityComponent>())
            .koVFXPrefab.Set(koEffect.get());
        Kelbrin::EntityComponent& provider = world->MakeEntityComponent<Tavrilo::HealthUIComponent>();
        TavriloTest::ComponentOf<Tavrilo::HealthUIComponent>(provider).healthBarPrefab.Set(barTemplate.get());
        world->Register(provider);
    }

    HealthBarComponent& Spawn() {
        HealthBarComponent* bar = world->bus().OnSpawnHealthBar.Raise(nullptr, point);
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    // Zero is a full bar, and the value grows more negative as health is lost.
    static float FillX(const HealthBarComponent& bar) {
        return bar.fillBar->GetSceneObject().LocalPosition().x;
    }
    static float DelayedX(const HealthBarComponent& bar) {
        return bar.fillBarDelayed->GetSceneObject().LocalPosition().x;
    }
    static float ParentScale(const HealthBarComponent& bar) { return bar.fillParent->LocalScale().x; }
    // Adding 0.5 before the cast rounds to the nearest number of steps. Without it a quotient such
    // as 29.99 would lose a whole step.
    void Run(float seconds, float dt = 0.01f) { world->Updates(static_cast<int>(seconds / dt + 0.5f), dt); }
};

} // namespace

TEST_F(HealthBarSystemTest, ABarPopsInAtItsPointThenFollowsItAndFacesTheCamera) {
    HealthBarComponent& bar = Spawn();
    Platform::SceneObject& object = *bar.owner->gameObject;
    EXPECT_EQ(object.Position(), point.Position());
    EXPECT_EQ(bar.targetPos.Get(), &point);
    EXPECT_FLOAT_EQ(ParentScale(bar), 0.0f) << "the show starts from nothing";
    EXPECT_EQ(FillX(bar), 0.0f) << "a new bar is full";

    // The curve is linear, so half the duration gives about half the scale. The tolerance leaves
    // room for the duration not being a whole number of 0.01 s steps.
    Run(SHOW / 2.0f);
    EXPECT_NEAR(ParentScale(bar), 0.5f, 0.07f);
    Run(SHOW);
    EXPECT_FALSE(bar.currentAnimationState) << "the show is over";

    point.SetPosition({5.0f, 2.0f, 1.0f});
    // One short step is enough for the bar to reach the moved point, so it is placed there and not
    // eased towards it.
    Run(0.01f);
    EXPECT_EQ(object.Position(), point.Position());
    const Platform::Vec3 toCamera = (camera.Position() - object.Position()).Normalized();
    // The dot product of two unit vectors is 1 when they point the same way, so the bar's forward
    // axis aims at the camera.
    EXPECT_NEAR(Platform::Vec3::Dot(object.Forward(), toCamera), 1.0f, 1e-4f);
}

TEST_F(HealthBarSystemTest, TheFillSlidesByTheRatioAndTheDelayedFillCatchesUpBehindIt) {
    HealthBarComponent& bar = Spawn();
    world->bus().OnUpdateHealthBar.Raise(bar, 1.0f);
    EXPECT_FLOAT_EQ(FillX(bar), 0.0f);
    world->bus().OnUpdateHealthBar.Raise(bar, 0.25f);
    EXPECT_FLOAT_EQ(FillX(bar), -1.5f) << "three quarters of its 2-unit width to the left";

    // Each frame the delayed fill covers dt * 3 of what is left towards 0.05 left of the fill.
    world->Updates(1, 0.1f);
    // The mark is -1.5 - 0.05 = -1.55, and a 0.1 s frame covers 0.1 * 3 = 0.3 of the way from 0,
    // which gives -0.465.
    EXPECT_NEAR(DelayedX(bar), 0.3f * -1.55f, 1e-5f);
    EXPECT_GT(DelayedX(bar), FillX(bar)) << "the trailing tail still shows beyond the fill";
    // Each of the 300 steps leaves 0.97 of the distance, so about a ten-thousandth of it remains,
    // well inside the tolerance.
    Run(3.0f);
    EXPECT_NEAR(DelayedX(bar), -1.55f, 1e-3f) << "at rest just behind the fill";
    // A one second frame would cover three times the remaining distance and land on the far side,
    // so the share has to be limited to 1.
    world->Updates(1, 1.0f);
    EXPECT_NEAR(DelayedX(bar), -1.55f, 1e-5f) << "a long frame lands on the mark without overshooting";
}

TEST_F(HealthBarSystemTest, AKORemovalHidesTheBarSpinsTheSignWithItsEffectAndPoolsTheBar) {
    HealthBarComponent& bar = Spawn();
    // Lets the show finish, with two spare steps, so the removal starts from a bar at full scale.
    Run(SHOW + 0.02f);
    world->bus().OnRemoveHealthBar.Raise(bar);
    EXPECT_FALSE(bar.targetPos) << "the bar stays where it is";
    // The bar shrinks away within the show's duration, and by the end of it the K.O. effect has
    // been spawned at the sign.
    Run(SHOW + 0.02f);
    EXPECT_FLOAT_EQ(ParentScale(bar), 0.0f);
    ASSERT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 2) << "the bar, then the K.O. effect";
    const auto* effect = world->recorder.Argument<Kelbrin::Entity*>("OnSpawnedEntity", 2, 0);
    EXPECT_EQ(effect->gameObject->name, "fx.ko");
    EXPECT_EQ(effect->gameObject->Position(), bar.koParent->Position());

    Run(KO / 2.0f);
    EXPECT_NEAR(bar.koParent->LocalScale().x, 0.5f, 0.05f);
    // Half of a full turn can read as 180 or -180 degrees, so the sign is dropped before
    // comparing.
    EXPECT_NEAR(std::fabs(bar.koParent->LocalEulerAngles().z), 180.0f, 20.0f) << "half a turn";
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 0);
    Run(KO / 2.0f + 0.02f);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    EXPECT_FALSE(bar.owner->gameObject->ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(bar.currentAnimationState);
    // Bounds the whole departure in frames: the hide plus the K.O. at 0.01 s a step, with two
    // frames to spare.
    EXPECT_LE(world->recorder.FramesOf("OnRemovedEntity")[0] -
                  world->recorder.FramesOf("OnRemoveHealthBar")[0],
              static_cast<std::int64_t>((SHOW + KO) / 0.01f) + 2);
}

TEST_F(HealthBarSystemTest, ARemovalDuringTheShowCancelsItAndASilentOneOnlyShrinksTheBarAway) {
    HealthBarComponent& bar = Spawn();
    // A third of the way in, the scale is near 0.33, far enough from 1 to tell a restarted hide
    // from one that carries on from the show.
    Run(SHOW / 3.0f);
    world->bus().OnRemoveHealthBarSilently.Raise(bar);
    world->Updates(1, 0.01f);
    EXPECT_FLOAT_EQ(ParentScale(bar), 1.0f)
        << "the hide starts from its curve's start, not where the show was";
    Run(SHOW);
    EXPECT_EQ(world->recorder.Count("OnRemovedEntity"), 1);
    EXPECT_EQ(world->recorder.Count("OnSpawnEntityFromPool"), 1) << "no K.O. effect";

    // A reused bar must begin like a new one: tied to its point again, with a full fill and the
    // K.O. sign at scale zero.
    HealthBarComponent& again = Spawn();
    EXPECT_EQ(&again, &bar) << "the pooled bar is reused";
    EXPECT_EQ(again.targetPos.Get(), &point);
    EXPECT_FLOAT_EQ(FillX(again), 0.0f);
    EXPECT_FLOAT_EQ(again.koParent->LocalScale().x, 0.0f);
}

// The same systems run as in the fixture, but no HealthUIComponent is registered, so there is no
// template to spawn from and the request answers null.
TEST(HealthUISystem, WithoutAProviderThereAreNoBars) {
    auto world =
        TavriloTest::TestWorld::With<Kelbrin::PoolSystem, Tavrilo::HealthUISystem, HealthBarSystem>();
    Platform::SceneObject& point = world->scene().CreateObject("bar_pos");
    EXPECT_EQ(world->bus().OnSpawnHealthBar.Raise(nullptr, point), nullptr);
}
