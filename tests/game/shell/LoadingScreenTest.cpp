// The loading screen and the fade layer: interface layers faded by frame routines.
#include "game/shell/LoadingScreen.h"

#include <gtest/gtest.h>

#include "game/shell/FadeLayer.h"
#include "platform/scene/BoundCallbackList.h"
#include "tests/game/shell/SmallGame.h"

namespace {

constexpr float FRAME = 0.1f;

struct LayerTest : ::testing::Test {
    // Runs n frames of 0.1 s, the length all the alpha values below are worked out from.
    void Frames(int n) { host.Frames(n, FRAME); }
    // A layer object with a canvas group and a behaviour of type T wired to it.
    template <class T> T& Layer(Platform::Scene& scene) {
        Platform::SceneObject& object = scene.CreateObject("layer");
        auto& layer = object.AddBehaviour<T>();
        layer.canvasGroup = &object.AddBehaviour<Platform::CanvasGroup>();
        return layer;
    }

    TavriloTest::TestHost host{TavriloTest::SmallGame()};
};

} // namespace

TEST_F(LayerTest, TheLoadingScreenCoversStartUpThenFadesOutAndSwitchesOff) {
    host->StartGame();
    Frames(1);
    auto* screen = host->scenes().FindObjectOfType<Tavrilo::LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    Platform::CanvasGroup& group = *screen->canvasGroup.Get();
    EXPECT_FLOAT_EQ(group.alpha, 1.0f) << "the first faded frame is opaque";
    EXPECT_TRUE(group.blocksRaycasts);
    // The fade is linear: three frames take the alpha from 1 to 0.5, and three more bring it to 0,
    // where the object goes inactive.
    Frames(3);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    Frames(3);
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FALSE(group.interactable);
    EXPECT_FALSE(group.blocksRaycasts);
}

TEST_F(LayerTest, ALoadingScreenWithNoFadeDurationIsOffInTheFirstStep) {
    Platform::Scene& scene = host->scenes().CreateScene("test");
    auto& manager = scene.CreateObject("manager").AddBehaviour<Tavrilo::GameManager>();
    // The manager only lends its event here: it is disabled, and the test invokes OnGameStart by
    // hand.
    manager.enabled = false;
    // The object is wired while still outside the scene. The screen subscribes to the manager's
    // event as it joins through AddRoot, so the manager and the duration must be set by then.
    auto& screen = [&]() -> Tavrilo::LoadingScreen& {
        auto object = std::make_unique<Platform::SceneObject>("loading");
        auto& s = object->AddBehaviour<Tavrilo::LoadingScreen>();
        s.canvasGroup = &object->AddBehaviour<Platform::CanvasGroup>();
        s.gameManager = &manager;
        s.fadeDuration = 0.0f;
        scene.AddRoot(std::move(object));
        return s;
    }();
    // No frame runs in this test, so the screen must be switched off within this call.
    manager.OnGameStart.Invoke();
    EXPECT_FALSE(screen.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(manager.OnGameStart.IsEmpty()) << "it unsubscribed";
}

TEST_F(LayerTest, FadeInFromHalfReachesTransparentAndSwitchesOffAfterAboutItsPeriod) {
    auto& layer = Layer<Tavrilo::FadeLayer>(host->scenes().CreateScene("test"));
    // FadeIn takes its first step inside the call, using the length of the latest frame, so one
    // frame has to run first.
    Frames(1);
    layer.canvasGroup->alpha = 0.5f;
    layer.FadeIn(1.0f);
    // The starting alpha is spread over the period: 0.5 * 0.1 / 1.0 = 0.05 a step. Eight more
    // steps leave about 0.05, still active; three more frames cover the last step and any
    // rounding.
    EXPECT_NEAR(layer.canvasGroup->alpha, 0.45f, 1e-5f);
    Frames(8);
    EXPECT_TRUE(layer.GetSceneObject().ActiveSelf());
    Frames(3);
    EXPECT_FALSE(layer.GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(layer.canvasGroup->alpha, 0.0f);
}

TEST_F(LayerTest, BoundCallbacksForceTheOverlayAndFadeOutLeavingTheLayerOn) {
    auto& layer = Layer<Tavrilo::FadeLayer>(host->scenes().CreateScene("test"));
    layer.GetSceneObject().SetActive(false);
    layer.canvasGroup->alpha = 0.0f;
    Platform::BoundCallbackList fadeOut;
    // The callback names its method by text and carries the argument, here a period of 0.5 s.
    // FadeOut goes towards opaque, the reverse of FadeIn, and has to switch the inactive layer on
    // first; seven frames outlast the period.
    fadeOut.callbacks = {{&layer, "FadeOut", false, 0.5f}};
    fadeOut.Invoke();
    EXPECT_TRUE(layer.GetSceneObject().ActiveSelf());
    Frames(7);
    EXPECT_FLOAT_EQ(layer.canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(layer.GetSceneObject().ActiveSelf());

    layer.canvasGroup->alpha = 0.2f;
    Platform::BoundCallbackList overlay;
    overlay.callbacks = {{&layer, "ForceOverlay", false, 0.0f}};
    // The overlay is opaque at once, with no frame in between.
    overlay.Invoke();
    EXPECT_FLOAT_EQ(layer.canvasGroup->alpha, 1.0f);
}
