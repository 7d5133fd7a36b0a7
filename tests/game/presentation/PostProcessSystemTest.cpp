// The post-processing blends: nothing moves before the first switch, a switch blends from the volume's
// present values to the target profile over 0.33 s, a switch mid-blend starts from where the last one got
// to, and the lowest quality level switches the costly effects off.
#include "game/presentation/PostProcessSystem.h"

#include <gtest/gtest.h>

#include "game/presentation/PostProcessComponent.h"
#include "tests/kit/TestWorld.h"

using Platform::Color;
using Tavrilo::PostProcessComponent;
using Tavrilo::QualityControllerQuality;
using TavriloTest::TestWorld;

namespace {

// Drives the post-process system through a world with one component, one volume and three
// profiles, and reads each blend back from the volume's own profile. The constructor links
// everything and registers the holder; a test then starts the game or raises a bus event and moves
// the blend on with Updates in steps of FRAME. Ten steps add up to the 0.33 s of a blend, so five
// catch it halfway and fifteen see it finished.
constexpr float FRAME = 0.033f;

// Fills the profile passed in and returns that same one, so a caller can go straight on to its
// settings.
Platform::PostProfile& Profile(Platform::PostProfile& profile, float focus, Color filter) {
    profile.settings.depthOfField = {.inProfile = true, .focusDistance = focus};
    profile.settings.colorGrading = {.inProfile = true, .colorFilter = filter};
    return profile;
}

struct PostProcessTest : ::testing::Test {
    PostProcessTest() {
        Profile(inGame, 20.0f, {1.0f, 1.0f, 1.0f, 1.0f});
        Profile(ui, 2.0f, {0.5f, 0.25f, 0.0f, 1.0f});
        auto& holder = world->MakeEntityComponent<PostProcessComponent>();
        volume = &holder.GetSceneObject().AddBehaviour<Platform::PostProcessVolume>();
        // Focus 10 and a blue filter match neither target profile, so the starting look can be
        // told from both.
        volume->profile = Profile(authored, 10.0f, {0.0f, 0.0f, 1.0f, 1.0f}).settings;
        volume->profile.bloom.inProfile = true;
        post = &TavriloTest::ComponentOf<PostProcessComponent>(holder);
        post->volume = volume;
        post->inGameProfile = &inGame;
        post->uiProfile = &ui;
        // Registered last, when the volume and both profiles are already linked.
        world->Register(holder);
    }
    float Focus() const { return volume->profile.depthOfField.focusDistance; }
    Color Filter() const { return volume->profile.colorGrading.colorFilter; }

    // Declared before the world and so destroyed after it; the component points at inGame and ui.
    Platform::PostProfile inGame, ui, authored;
    std::unique_ptr<TestWorld> world = TestWorld::With<Tavrilo::PostProcessSystem>();
    Platform::PostProcessVolume* volume = nullptr;
    PostProcessComponent* post = nullptr;
};

} // namespace

TEST_F(PostProcessTest, BeforeGameStartNothingBlendsAndAtStartTheInGameLookBlendsInFromTheAuthoredOne) {
    EXPECT_EQ(post->currentState, post->inGameState.get());
    world->Updates(5, FRAME);
    EXPECT_EQ(Focus(), 10.0f) << "set-up alone starts no blend";
    world->master().StartGame();
    world->Updates(5, FRAME);
    // Five steps are half the blend: focus goes from 10 to 15 and red from 0 to 0.5.
    EXPECT_NEAR(Focus(), 10.0f + 10.0f * 5 * FRAME / 0.33f, 1e-3f);
    EXPECT_NEAR(Filter().r, 5 * FRAME / 0.33f, 1e-3f);
    world->Updates(10, FRAME);
    // Compared exactly: a finished blend must rest on the target values, not just close to them.
    EXPECT_EQ(Focus(), 20.0f);
    EXPECT_EQ(Filter(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(PostProcessTest, ASwitchMidBlendStartsFromTheCurrentValuesNotFromAProfile) {
    world->master().StartGame();
    world->Updates(5, FRAME);
    const float focusAtSwitch = Focus();
    const Color filterAtSwitch = Filter();
    world->bus().OnPostProcessToInUIState.Raise();
    EXPECT_EQ(post->currentState, post->uiState.get());
    // The starting values are taken during the raise itself, before any update runs.
    EXPECT_EQ(post->uiState->initialDOF_FocusDistance, focusAtSwitch);
    world->Updates(1, FRAME);
    const float r = FRAME / 0.33f;
    // One step is a tenth of the blend, so focus goes from 15 to 13.7; starting from the in-game
    // profile's 20 would give 18.2.
    EXPECT_NEAR(Focus(), focusAtSwitch + r * (2.0f - focusAtSwitch), 1e-4f);
    EXPECT_NEAR(Filter().g, filterAtSwitch.g + r * (0.25f - filterAtSwitch.g), 1e-4f);
    world->Updates(20, FRAME);
    EXPECT_EQ(Focus(), 2.0f);
    EXPECT_EQ(Filter(), (Color{0.5f, 0.25f, 0.0f, 1.0f}));
}

TEST_F(PostProcessTest, LowQualitySwitchesTheCostlyEffectsTheProfileHasOffAndOtherLevelsOn) {
    world->bus().OnQualitySettingChanged.Raise(QualityControllerQuality::Low);
    EXPECT_FALSE(volume->profile.depthOfField.enabled);
    EXPECT_FALSE(volume->profile.bloom.enabled);
    EXPECT_TRUE(volume->profile.ambientOcclusion.enabled) << "a setting the profile lacks is left alone";
    EXPECT_TRUE(volume->profile.colorGrading.enabled);
    world->bus().OnQualitySettingChanged.Raise(QualityControllerQuality::High);
    EXPECT_TRUE(volume->profile.depthOfField.enabled);
    EXPECT_TRUE(volume->profile.bloom.enabled);
}
