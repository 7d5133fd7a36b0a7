// The engine-bound helpers of the utility library: colours, transforms, scene-object finds, layer masks,
// animation parameters and mixer volumes.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationControllerAsset.h"
#include "platform/engineuti/AnimatorParameter.h"
#include "platform/engineuti/AudioUtility.h"
#include "platform/engineuti/ColorUtility.h"
#include "platform/engineuti/ComponentUtility.h"
#include "platform/engineuti/LayerMaskUtility.h"
#include "platform/engineuti/TransformUtility.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/ExpectVec.h"
#include "tests/platform/animation/AnimationFixture.h"

using Platform::Color;
using Platform::Vec3;
namespace CU = Morvalt::EngineUti::ColorUtility;
namespace TU = Morvalt::EngineUti::TransformUtility;
namespace OU = Morvalt::EngineUti::ComponentUtility;

TEST(ColorUtility, NamedColoursNamesHexAndHsl) {
    EXPECT_EQ(CU::ToHex(CU::tomato), "FF6347FF");
    EXPECT_EQ(CU::ToHex(CU::najavoWhite), "FFDEADFF");
    // Worked out: 0.5 x 255 = 127.5 becomes 7F and 0.999 x 255 = 254.7 becomes FE. Rounding would
    // give 80 and FF.
    EXPECT_EQ(CU::ToHex(Color(0.5f, 0.999f, 0.0f, 0.0f)), "7FFE0000") << "each channel x 255, truncated";
    Color c;
    // Surrounding spaces and letter case do not matter to the lookup.
    EXPECT_TRUE(CU::ToColor("  Grey ", c));
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(CU::ToColor("CLEAR", c));
    EXPECT_EQ(c, Color(0, 0, 0, 0));
    // An unknown name returns false but still writes the output: c was clear before the call and
    // is white after it.
    EXPECT_FALSE(CU::ToColor("chartreuse", c));
    EXPECT_EQ(c, Color::White());
    const Color red = CU::HSLToRGB(0.0f, 1.0f, 0.5f);
    EXPECT_NEAR(red.r, 1.0f, 1e-5f);
    EXPECT_NEAR(red.g, 0.0f, 1e-5f);
    // Hue runs from 0 to 1, so 0.5 is half way round the circle, at cyan. With full saturation and
    // lightness 0.25 the strongest channels reach 2 x 0.25 = 0.5.
    const Color teal = CU::HSLToRGB(0.5f, 1.0f, 0.25f);
    EXPECT_NEAR(teal.g, 0.5f, 1e-5f);
    EXPECT_NEAR(teal.b, 0.5f, 1e-5f);
    // Without saturation the hue has no effect and the lightness goes to the three channels.
    EXPECT_EQ(CU::HSLToRGB(0.3f, 0.0f, 0.7f), Color(0.7f, 0.7f, 0.7f, 1.0f));
    // The last argument is the largest step per channel. Red and green move by 0.1 in opposite
    // directions; blue is 0.05 away from its goal and stops there.
    const Color stepped = CU::TransitionColor(Color(0, 1, 0.5f, 1), Color(1, 0, 0.55f, 1), 0.1f);
    EXPECT_NEAR(stepped.r, 0.1f, 1e-6f);
    EXPECT_NEAR(stepped.g, 0.9f, 1e-6f);
    EXPECT_NEAR(stepped.b, 0.55f, 1e-6f) << "no overshoot";
    EXPECT_EQ(CU::ChangeAlpha(CU::lime, 0.25f), Color(0, 1, 0, 0.25f));
}

TEST(TransformUtility, SetsAndAddsOneAxisAndTurnsA2DObjectTowardsAPoint) {
    Platform::SceneObject parent("parent");
    // The parent is shifted so that world and local x differ by 10 and a mix-up between them
    // shows.
    parent.SetLocalPosition({10, 0, 0});
    Platform::SceneObject& o = parent.AddChild("o");
    TU::SetPositionY(o, 3.0f);
    // World x starts at the parent's 10 and becomes 12, which leaves local x at 2.
    TU::AddPositionX(o, 2.0f);
    ExpectNear(o.Position(), {12, 3, 0});
    // Replaces the local 2 with 1 and leaves y at 3; adding -4 to z then gives (1, 3, -4).
    TU::SetLocalPositionX(o, 1.0f);
    TU::AddLocalPositionZ(o, -4.0f);
    ExpectNear(o.LocalPosition(), {1, 3, -4});
    // Setting 30 and adding 15 must equal one turn of 45 degrees about the up axis, compared by
    // its effect on forward.
    TU::SetLocalEulerAnglesY(o, 30.0f);
    TU::AddLocalEulerAnglesY(o, 15.0f);
    ExpectNear(o.Rotation() * Vec3::Forward(),
               Platform::Quat::AngleAxis(45.0f, Vec3::Up()) * Vec3::Forward());

    Platform::SceneObject sprite("sprite");
    // The object's right axis is what gets aimed at the point.
    TU::Look2D(sprite, {0, 5, 0});
    ExpectNear(sprite.Right(), {0, 1, 0});
    // The point lies at 180 degrees and the extra 90 are added on top, so right ends at 270
    // degrees, straight down.
    TU::Look2D(sprite, {-3, 0, 0}, 90.0f);
    ExpectNear(sprite.Right(), {0, -1, 0});
}

TEST(ComponentUtility, FindsCountsAndRemovesObjects) {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("test");
    Platform::SceneObject& root = scene.CreateObject("root");
    // Two objects share the name target, one at depth two and one directly below the root, so the
    // search order decides which is found.
    Platform::SceneObject& deep = root.AddChild("a").AddChild("target");
    Platform::SceneObject& near = root.AddChild("target");
    root.AddChild("off").SetActive(false);
    EXPECT_EQ(OU::FindDescendant(root, "target"), &near) << "direct children first";
    EXPECT_EQ(OU::FindDescendant(*root.Child(0), "target"), &deep);
    EXPECT_EQ(OU::FindByName(scenes, "target"), &deep) << "depth first across the scene";
    EXPECT_EQ(OU::FindByName(scenes, "off"), nullptr) << "active objects only";
    // Counts a and the nearer target; the switched-off child is left out.
    EXPECT_EQ(OU::CountActiveChildren(root), 2);

    auto& renderer = root.AddBehaviour<Platform::MeshRenderer>();
    // Neither deep nor its parent a has a renderer yet, so the search has to climb two levels to
    // the root.
    EXPECT_EQ(OU::GetComponentAround<Platform::MeshRenderer>(deep), &renderer) << "from a parent";
    auto& below = deep.AddBehaviour<Platform::MeshRenderer>();
    // From a there is now a renderer both above, on the root, and below, on deep; the one above
    // wins.
    EXPECT_EQ(OU::GetComponentAround<Platform::MeshRenderer>(*root.Child(0)), &renderer);
    Platform::SceneObject& lone = scene.CreateObject("lone");
    // The child is handed over by unique_ptr, so lone owns it from here on; the returned reference
    // is used to add the renderer.
    lone.AdoptChild(std::make_unique<Platform::SceneObject>("kid")).AddBehaviour<Platform::MeshRenderer>();
    EXPECT_NE(OU::GetComponentAround<Platform::MeshRenderer>(lone), nullptr) << "from a child";
    EXPECT_NE(&below, nullptr);

    Platform::ObjectTemplate prop("prop", std::make_unique<Platform::SceneObject>("prop"));
    // A missing template is an accepted input and yields null, so a caller can pass an unset one.
    EXPECT_EQ(OU::TryInstantiate(nullptr, scenes, &root), nullptr);
    Platform::SceneObject* copy = OU::TryInstantiate(&prop, scenes, &root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &root);

    // Destruction is deferred: the children turn inactive at once but exist until FlushDestroyed.
    // The near reference may therefore be read before the flush and not after it.
    OU::DestroyChildren(root);
    EXPECT_FALSE(near.ActiveInHierarchy()) << "marked at once";
    scenes.FlushDestroyed();
    EXPECT_EQ(root.ChildCount(), 0);
    lone.AddChild("x");
    // With true the children, kid and x, are gone on return, without a flush.
    OU::DestroyChildren(lone, true);
    EXPECT_EQ(lone.ChildCount(), 0);
}

TEST(LayerMaskUtility, ListsTheLayersOfAMaskHighestFirst) {
    using namespace Morvalt::EngineUti::LayerMaskUtility;
    // Bits 12, 3 and 0 are set, written out of order so that the sorted result is not just the
    // input order.
    const Platform::LayerMask mask = (1u << 3) | (1u << 12) | 1u;
    EXPECT_TRUE(HasLayer(mask, 12));
    EXPECT_FALSE(HasLayer(mask, 4));
    // Bit 40 lies beyond a 32-bit value, where a plain shift would be undefined; the expected
    // answer is false.
    EXPECT_FALSE(HasLayer(mask, 40));
    EXPECT_EQ(GetMemberLayerNumbers(mask), (std::vector<int>{12, 3, 0}));
    // The single-layer masks come in the same order as the numbers: 2^12 = 4096, 2^3 = 8 and 2^0 =
    // 1.
    EXPECT_EQ(GetMemberLayerValues(mask), (std::vector<Platform::LayerMask>{4096u, 8u, 1u}));
}

TEST(AnimatorParameter, SetsItselfOnAControllerAndTheRandomOnesDrawWithinTheirBounds) {
    using namespace Morvalt::EngineUti::GameplayUtilityClass;
    using Platform::AnimationParameterType;
    // Declared before the scene manager, so it is destroyed after it; the controller keeps a plain
    // pointer to this asset.
    Platform::AnimationControllerAsset asset;
    asset.parameters = {AnimationTest::Param("speed", AnimationParameterType::Float),
                        AnimationTest::Param("pose", AnimationParameterType::Int),
                        AnimationTest::Param("happy", AnimationParameterType::Bool)};
    Platform::AnimationLayerDef layer;
    layer.name = "base";
    layer.states = {AnimationTest::State("idle")};
    asset.layers.push_back(layer);
    Platform::SceneManager scenes;
    Platform::SceneObject& object = scenes.CreateScene("test").CreateObject("animated");
    auto& controller = object.AddBehaviour<Platform::AnimationController>();
    controller.controller = &asset;
    // The values are positional: name, type, float, int, bool. The type picks which of the three
    // is written to the controller.
    AnimatorParameter{"speed", AnimationParameterType::Float, 2.5f}.Apply(controller);
    AnimatorParameter{"happy", AnimationParameterType::Bool, 0.0f, 0, true}.Apply(controller);
    EXPECT_FLOAT_EQ(controller.GetFloat("speed"), 2.5f);
    EXPECT_TRUE(controller.GetBool("happy"));

    // A fixed seed makes the draws repeat from run to run.
    Platform::Rng generator(7);
    // Both bounds belong to the range: 1 and 3 must each turn up within the hundred draws.
    const RandomAnimatorParameter pose{"pose", AnimationParameterType::Int,
                                       RandomAnimatorParameter::Draw::Range, 1, 3};
    bool seen[4] = {};
    for (int i = 0; i < 100; ++i) {
        const AnimatorParameter drawn = pose.Drawn(generator);
        // Assertions that end the test, because the value is used as an array index just below.
        ASSERT_GE(drawn.intValue, 1);
        ASSERT_LE(drawn.intValue, 3);
        seen[drawn.intValue] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    // Draws one entry of values as it stands, not a number between them.
    RandomAnimatorParameter listed{"speed", AnimationParameterType::Float,
                                   RandomAnimatorParameter::Draw::List};
    listed.values = {0.25f, 4.0f};
    const float value = listed.Drawn(generator).floatValue;
    EXPECT_TRUE(value == 0.25f || value == 4.0f);
    RandomAnimatorParameter never{"happy", AnimationParameterType::Bool,
                                  RandomAnimatorParameter::Draw::Chance};
    // The parameter was set to true above, so a zero chance has to write false and not leave the
    // old value alone.
    never.chance = 0.0f;
    never.Apply(controller, generator);
    EXPECT_FALSE(controller.GetBool("happy"));
}

TEST(AudioUtility, StoresVolumesOnALogarithmicScale) {
    Platform::AudioMixer mixer;
    Morvalt::EngineUti::AudioUtility::SetFloatLog(mixer, "music", 0.5f);
    // The scale uses the natural logarithm: 20 x ln 0.5 is about -13.86, whereas base 10 would
    // give -6.02. Reading back has to invert with the same base.
    EXPECT_NEAR(mixer.GetFloat("music"), 20.0f * std::log(0.5f), 1e-4f);
    EXPECT_NEAR(Morvalt::EngineUti::AudioUtility::GetFloatExp(mixer, "music"), 0.5f, 1e-5f);
    Morvalt::EngineUti::AudioUtility::SetFloatLog(mixer, "muted", 0.0f);
    // Zero has no logarithm, so a muted volume is held at a floor and reads back as 0.001, not as
    // 0.
    EXPECT_NEAR(Morvalt::EngineUti::AudioUtility::GetFloatExp(mixer, "muted"), 0.001f, 1e-6f);
    // A name that was not set reads as 0, which on this scale corresponds to a volume of 1.
    EXPECT_FLOAT_EQ(mixer.GetFloat("never set"), 0.0f);
}
