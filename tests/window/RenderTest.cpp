#include <set>

#include "WindowFixture.h"
#include "platform/render/DirectionalLight.h"

using Platform::Vec3;

namespace {

struct RenderTest : WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        TavriloTest::BuildDemoWorld(scene, demo);
        demo.camera->SetPixelSize(window->GetScreen().width, window->GetScreen().height);
    }
};

} // namespace

TEST_F(RenderTest, TheHubShowsGroundAndColouredPropsWhereTheCameraLooks) {
    RenderAndRead();
    EXPECT_GT(renderer->DrawnMeshes(), 10);
    // The red walls of the house, the blue hero, and green ground in front of the hero.
    const Rgb walls = AtWorld(demo.house->TransformPoint({0, 1.0f, -1.25f}));
    EXPECT_GT(walls.r, walls.g + 0.2f);
    EXPECT_GT(walls.r, walls.b + 0.2f);
    const Rgb body = AtWorld(demo.hero->TransformPoint({0, 0.8f, -0.3f}));
    EXPECT_GT(body.b, body.r + 0.2f);
    const Rgb ground = AtWorld({0.0f, 0.0f, -3.0f});
    EXPECT_GT(ground.g, ground.r + 0.1f);
    EXPECT_GT(ground.g, ground.b + 0.1f);
    EXPECT_TRUE(logged.entries.empty()) << logged.entries.front().message;
}

TEST_F(RenderTest, ThePictureIsLitNotFlat) {
    RenderAndRead();
    // The sun comes from the left and behind the camera: a sphere shows a spread of brightness across it.
    float darkest = 1.0f;
    float brightest = 0.0f;
    const Vec3 head = demo.hero->TransformPoint({0, 1.45f, 0});
    for (float dx = -0.2f; dx <= 0.2f; dx += 0.05f) {
        const float l = AtWorld(head + Vec3{dx, 0, -0.2f}).Luminance();
        darkest = std::min(darkest, l);
        brightest = std::max(brightest, l);
    }
    EXPECT_GT(brightest - darkest, 0.05f);
    // Many colours overall: not a blank or single-colour frame.
    std::set<int> colours;
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 8) {
            const Rgb c = AtPixel(x, y);
            colours.insert(static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 |
                           static_cast<int>(c.b * 31));
        }
    }
    EXPECT_GT(colours.size(), 30u);
}

TEST_F(RenderTest, AnEmptySceneClearsToTheCameraColour) {
    Platform::SceneManager empty;
    Platform::Scene& only = empty.CreateScene("empty");
    auto& camera = only.CreateObject("Camera").AddBehaviour<Platform::Camera>();
    camera.clearColor = {1.0f, 0.0f, 1.0f, 1.0f};
    renderer->RenderFrame(empty);
    pixels = renderer->ReadPixels(width, height);
    const Rgb c = At(10, 10);
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.g, 0.0f, 0.01f);
    EXPECT_NEAR(c.b, 1.0f, 0.01f);
}

TEST_F(RenderTest, PropsCastShadowsOnTheGround) {
    auto* sun = scenes.FindObjectOfType<Platform::DirectionalLight>();
    ASSERT_NE(sun, nullptr);
    // A sun behind the house, so that its shadow falls towards the camera, in plain view.
    sun->GetSceneObject().SetRotation(Platform::Quat::Euler(50.0f, 160.0f, 0.0f));
    RenderAndRead();
    const Vec3 d = sun->GetSceneObject().Forward();
    const Vec3 roof = demo.house->TransformPoint({0, 2.6f, 0});
    const Vec3 shadowed = roof + d * (-roof.y / d.y);
    const Rgb shade = AtWorld(shadowed);
    const Rgb open = AtWorld({0.0f, 0.0f, -3.0f});
    EXPECT_GT(shade.g, shade.r) << "the shadow falls on grass";
    EXPECT_LT(shade.Luminance(), open.Luminance() * 0.85f);

    sun->shadows = false;
    RenderAndRead();
    EXPECT_NEAR(AtWorld(shadowed).Luminance(), open.Luminance(), 0.06f);
}
