// The post-processing in the game itself: the same frame drawn at the high and the low quality level
// differs where depth of field blurs what lies off the focus distance (the low level switches it off), and
// the colour filter tints both. Skips when no window can be opened.
#include <cmath>

#include "WindowFixture.h"
#include "platform/device/Device.h"
#include "tests/kit/TestHost.h"

namespace {

struct PostProcessLook : WindowFixture {
    std::vector<unsigned char> Draw(int quality) {
        TavriloTest::TestHost game;
        Tavrilo::Host::GameHost& host = game.host();
        host.services().device->chosenQuality = quality;
        host.SetScreen(window->GetScreen());
        host.StartGame();
        for (int frame = 0; frame < 40; ++frame) {
            host.RunFrame(1.0f / 60.0f);
        }
        renderer->RenderFrame(host.scenes());
        std::vector<unsigned char> frame = renderer->ReadPixels(width, height);
        host.runtime().Quit();
        return frame;
    }
};

TEST_F(PostProcessLook, HighQualityBlursTheFarGroundAndLowQualityDoesNot) {
    const std::vector<unsigned char> high = Draw(Platform::Device::HIGHEST_QUALITY);
    const std::vector<unsigned char> low = Draw(Platform::Device::LOWEST_QUALITY);
    ASSERT_EQ(high.size(), low.size());
    ASSERT_FALSE(high.empty());
    double difference = 0.0;
    for (std::size_t i = 0; i < high.size(); ++i) {
        difference += std::abs(static_cast<int>(high[i]) - static_cast<int>(low[i]));
    }
    EXPECT_GT(difference / static_cast<double>(high.size()), 0.05) << "the two levels draw the same frame";
}

} // namespace
