// The instanced-animation system in a roster of its own: the "_DT" start time it writes into renderers'
// property blocks, and the one renderer of a list it leaves switched on.
#include "framework/instancing/InstancingAnimationSystem.h"

#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct InstancingWorld : KelbrinTest::ServicesWorld {
    InstancingWorld() {
        Start(std::make_unique<Kelbrin::InstancingAnimationSystem>());
        for (int i = 0; i < 4; ++i) {
            renderers.push_back(&scene.CreateObject("lod").AddBehaviour<Platform::MeshRenderer>());
        }
        scenes.RunPendingStarts();
    }
    static float StartTime(const Platform::MeshRenderer& renderer) {
        Platform::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        float start = -1.0f;
        block.TryGetFloat("_DT", start);
        return start;
    }
    std::vector<Platform::MeshRenderer*> renderers;
};

} // namespace

TEST_F(InstancingWorld, PlayingIndexTwoOfFourLeavesOnlyTheThirdOnStartingNow) {
    Frames(30, 0.05f);
    bus().onPlayInstancingAnimation.Raise(renderers, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(renderers[static_cast<std::size_t>(i)]->GetSceneObject().ActiveSelf(), i == 2) << i;
    }
    EXPECT_NEAR(StartTime(*renderers[2]), 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(StartTime(*renderers[0]), -1.0f) << "the others are not started";

    // An index outside the list switches every renderer off.
    bus().onPlayInstancingAnimation.Raise(renderers, 7);
    EXPECT_FALSE(renderers[2]->GetSceneObject().ActiveSelf());
}

TEST_F(InstancingWorld, RestartingKeepsTheRenderersOtherOverridesAndCountsFromTheSceneLoad) {
    Platform::MaterialPropertyBlock tinted;
    tinted.SetColor("_Color", {1, 0, 0, 1});
    renderers[0]->SetPropertyBlock(tinted);
    Frames(10, 0.1f);
    time.MarkSceneLoaded();
    Frames(5, 0.1f);
    bus().onUpdateInstancingDeltaTime.Raise(*renderers[0]);
    EXPECT_NEAR(StartTime(*renderers[0]), 0.5f, 1e-4f);
    EXPECT_EQ(renderers[0]->EffectiveColor("_Color"), Platform::Color(1, 0, 0, 1));
    EXPECT_NEAR(renderers[0]->EffectiveFloat("_DT"), 0.5f, 1e-4f);
}
