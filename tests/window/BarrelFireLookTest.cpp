// The burning crate at both ends of the quality setting: `tavrilo play --quality high` and `--quality low`
// play the scripted barrel throw of tests/e2e/barrel.json and shoot a frame well after the blast, when the
// explosion's own effect has gone and the crate's wreck still burns. Both pictures show flames over the
// wreck's burning points (where a headless run of the same script puts them on the screen) and none over
// the crate beyond the blast; the high level's depth of field softens the world's edges, which the low
// level draws sharp. Skips when no window can be opened.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Picture.h"
#include "app/CommandLine.h"
#include "game/combat/PFXTargetComponent.h"
#include "platform/render/Camera.h"
#include "tests/kit/TestHost.h"
#include "tests/platform/TempDir.h"

namespace {

constexpr const char* BARREL_SCRIPT = "tests/e2e/barrel.json";
// The blast comes at frame 346; the explosion's effect is over 1.5 s later and the flames burn for 4 s.
constexpr int FRAMES = 450;
// The default window is the reference screen at half size.
constexpr float WINDOW_SCALE = 0.5f;
// The interface's strip along the top of the screen, in window pixels, left out of the world's edges.
constexpr int TOP_STRIP = 110;

// A screen box in window pixels, y up.
struct Box {
    int left;
    int bottom;
    int right;
    int top;
};

// The boxes over a crate's fire points (flames rise from them) after FRAMES frames of the script in a
// headless run: over every point, or only over those that hold a flame.
std::vector<Box> PointBoxes(TavriloTest::TestHost& host, const char* crate, bool burningOnly) {
    std::vector<Box> boxes;
    const auto* target = host.ComponentNamed<Tavrilo::PFXTargetComponent>(crate);
    if (target == nullptr) {
        ADD_FAILURE() << "no " << crate << " in the hub";
        return boxes;
    }
    const Platform::Camera& camera = *Platform::Camera::Main(host->scenes());
    for (const auto& point : target->pos) {
        const bool burning = point->ChildCount() > 0 && point->Child(0)->ActiveSelf();
        if (burningOnly && !burning) {
            continue;
        }
        const Platform::Vec3 at = camera.WorldToScreenPoint(point->Position()) * WINDOW_SCALE;
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        boxes.push_back({x - 20, y - 10, x + 20, y + 45});
    }
    return boxes;
}

// Flames are the additive yellow of the fire effect, brighter and bluer than the coins' gold.
bool IsFlame(Rgb c) {
    return c.r > 0.9f && c.g > 0.85f && c.b > 0.28f && c.b < 0.65f;
}

int FlamePixels(const TavriloTest::Picture& picture, const std::vector<Box>& boxes) {
    int flames = 0;
    for (const Box& box : boxes) {
        for (int y = box.bottom; y <= box.top; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                flames += IsFlame(picture.At(x, y)) ? 1 : 0;
            }
        }
    }
    return flames;
}

// The summed luminance steps between neighbouring pixels of the world below the interface's top strip:
// how sharp its edges are drawn.
double EdgeEnergy(const TavriloTest::Picture& picture) {
    double energy = 0.0;
    for (int y = 0; y < picture.height - TOP_STRIP; ++y) {
        for (int x = 0; x + 1 < picture.width; ++x) {
            energy += std::abs(picture.At(x + 1, y).Luminance() - picture.At(x, y).Luminance());
        }
    }
    return energy;
}

TavriloTest::Picture Shoot(const TempDir& dir, const std::string& quality) {
    const std::string shot = (dir.Path() / (quality + ".png")).string();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(
        Tavrilo::App::RunCommandLine({"play", "--screenshot", shot, "--frames", std::to_string(FRAMES),
                                      "--input", TavriloTest::RepositoryPath(BARREL_SCRIPT).string(),
                                      "--data-dir", (dir.Path() / quality).string(), "--quality", quality},
                                     out, err),
        0)
        << err.str();
    return TavriloTest::Picture(shot);
}

} // namespace

TEST(BarrelFireLook, BothQualityLevelsShowTheFlamesOnTheBurningCrateAndOnlyTheHighOneBlursTheWorld) {
    if (!CanOpenAWindow()) {
        GTEST_SKIP() << "no window can be opened here";
    }
    TavriloTest::TestHost host({.input = BARREL_SCRIPT});
    ASSERT_TRUE(host.IsOpen());
    host->StartGame();
    host.Frames(FRAMES);
    const std::vector<Box> burning = PointBoxes(host, "YardCrate_1", true);
    const std::vector<Box> spared = PointBoxes(host, "YardCrate_2", false);
    ASSERT_EQ(burning.size(), 2u) << "two of the crate's points burn";
    host->runtime().Quit();

    TempDir dir;
    const TavriloTest::Picture high = Shoot(dir, "high");
    const TavriloTest::Picture low = Shoot(dir, "low");
    ASSERT_EQ(high.width, 540);
    ASSERT_EQ(low.width, 540);
    for (const TavriloTest::Picture* picture : {&high, &low}) {
        EXPECT_GT(FlamePixels(*picture, burning), 100) << "the flames over the wreck";
        EXPECT_EQ(FlamePixels(*picture, spared), 0) << "the crate beyond the blast does not burn";
    }
    const double highEdges = EdgeEnergy(high);
    const double lowEdges = EdgeEnergy(low);
    EXPECT_LT(highEdges, lowEdges * 0.97) << "high " << highEdges << ", low " << lowEdges;
}
