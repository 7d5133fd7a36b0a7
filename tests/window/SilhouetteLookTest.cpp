// The hero seen through what covers him, in the game itself in a hidden window: standing just north of the
// built workshop (up the screen, where its walls and roof hide him from the camera) his body and legs show
// as the authored flat tint laid once over the workshop's colours (before the post pass's colour filter);
// standing in the open he looks exactly as he does with the mark taken off. Each frame is compared with the
// same frame drawn with the hero's renderers unmarked. With TAVRILO_SCREENSHOT_DIR set, the frames are
// written there as PNGs. Skips when no window can be opened.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "EconomyLook.h"
#include "platform/math/Quat.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessVolume.h"

namespace {

constexpr const char* WORKSHOP_BUILT = R"({"gameSaveData":{
    "resTransactorDatas":[{"id":"hub.workshop.pay","resCountDatas":[{"id":"item.wood","paidCount":20}]}],
    "buildingBuilderDatas":[{"id":"hub.workshop","ratio":1.0}]}})";

// A map-local point of the hub in the world.
Platform::Vec3 MapPoint(float x, float y, float z) {
    return Platform::Quat::Euler(0, -45, 0) * Platform::Vec3{x, y, z};
}

struct SilhouetteLook : TavriloTest::EconomyLook {
    void SetUp() override {
        Open({}, WORKSHOP_BUILT);
        if (game) {
            hero = Bus().GetPlayer.Raise()->owner->gameObject;
            for (Platform::MeshRenderer* r : (*game)->scenes().FindObjectsOfType<Platform::MeshRenderer>()) {
                if (r->showThroughOccluders) {
                    marked.push_back(r);
                }
            }
        }
    }
    // Puts the hero at a map-local point of the hub and lets the camera settle on him.
    void StandAt(float x, float z) {
        const Platform::Vec3 at = MapPoint(x, 0, z);
        hero->SetPosition(at);
        if (auto* body = hero->GetBehaviour<Platform::PhysicsBody>()) {
            body->SetPosition(at);
        }
        Seconds(3.0f);
    }
    // The frame drawn as it is and drawn again with the hero's renderers unmarked (the mark put back).
    struct Frames {
        std::vector<unsigned char> marked;
        std::vector<unsigned char> unmarked;
    };
    Frames DrawWithAndWithoutTheMark(const std::string& name) {
        Frames frames;
        Draw(name);
        frames.marked = pixels;
        for (Platform::MeshRenderer* r : marked) {
            r->showThroughOccluders = false;
        }
        Draw(name + "_unmarked");
        frames.unmarked = pixels;
        for (Platform::MeshRenderer* r : marked) {
            r->showThroughOccluders = true;
        }
        return frames;
    }
    Rgb Pixel(const std::vector<unsigned char>& frame, Platform::Vec3 world) const {
        const Platform::Vec3 s = Platform::Camera::Main((*game)->scenes())->WorldToScreenPoint(world);
        const Platform::Vec2 p = window->GetScreen().ToPixels({s.x, s.y});
        return PixelOf(frame, width, height, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Platform::Vec3 Chest() const { return hero->Position() + Platform::Vec3{0, 1.0f, 0}; }
    Platform::Vec3 Knees() const { return hero->Position() + Platform::Vec3{0, 0.45f, 0}; }

    Platform::SceneObject* hero = nullptr;
    std::vector<Platform::MeshRenderer*> marked;
};

TEST_F(SilhouetteLook, TheHeroNorthOfTheWorkshopShowsAsTheTintLaidOnceOverItsWallsAndRoof) {
    ASSERT_FALSE(marked.empty()) << "the hero's model shows through occluders";
    // The tint is laid into the scene's colour, so the post pass's colour filter applies to it as well.
    const Platform::Color authored = marked.front()->occludedColor;
    const Platform::PostProcessVolume* volume = Platform::PostProcessVolume::Find((*game)->scenes());
    ASSERT_NE(volume, nullptr);
    const Platform::ColorGrading* grading = volume->profile.Find<Platform::ColorGrading>();
    const Platform::Color filter =
        grading != nullptr && grading->enabled ? grading->colorFilter : Platform::Color::White();
    const Platform::Color tint{authored.r * filter.r, authored.g * filter.g, authored.b * filter.b,
                               authored.a};
    // A metre and a half north of the workshop's back wall, in line with its middle.
    StandAt(10.0f, 12.5f);
    const Frames frames = DrawWithAndWithoutTheMark("hero_behind_workshop");
    const struct {
        const char* part;
        Platform::Vec3 at;
    } parts[] = {{"chest", Chest()}, {"knees", Knees()}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.part);
        const Rgb building = Pixel(frames.unmarked, part.at);
        EXPECT_GT(building.r, building.b + 0.1f) << "the workshop's wood or roof covers the hero there";
        const Rgb shown = Pixel(frames.marked, part.at);
        EXPECT_NEAR(shown.r, tint.r * tint.a + building.r * (1 - tint.a), 0.02f);
        EXPECT_NEAR(shown.g, tint.g * tint.a + building.g * (1 - tint.a), 0.02f);
        EXPECT_NEAR(shown.b, tint.b * tint.a + building.b * (1 - tint.a), 0.02f);
    }
    // Beside the hero the workshop is drawn as it is.
    const Platform::Vec3 beside = Chest() + MapPoint(2.0f, 0, 0);
    const Rgb a = Pixel(frames.marked, beside);
    const Rgb b = Pixel(frames.unmarked, beside);
    EXPECT_EQ(std::tie(a.r, a.g, a.b), std::tie(b.r, b.g, b.b));
}

TEST_F(SilhouetteLook, TheHeroInTheOpenLooksAsHeDoesUnmarked) {
    const struct {
        const char* place;
        float x;
        float z;
    } spots[] = {
        {"on the grass south of the workshop", 4.0f, 0.0f},
        // The floor is a slab two centimetres over the ground, round the soles of his boots.
        {"on the quarry's floor", 22.0f, 25.0f},
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.place);
        StandAt(spot.x, spot.z);
        const Frames frames = DrawWithAndWithoutTheMark("hero_in_the_open");
        EXPECT_TRUE(frames.marked == frames.unmarked) << "nothing covers him, so the pass draws nothing";
        const Rgb shirt = Pixel(frames.marked, Chest());
        EXPECT_GT(shirt.b, shirt.r + 0.3f) << "his blue shirt shows at his chest";
    }
}

} // namespace
