// The quality level: picked from the device's Android version (12 or older: Low), or the level chosen for
// the run; set on the platform and announced at game start.
#include "game/presentation/QualityControllerSystem.h"

#include <gtest/gtest.h>

#include "game/presentation/DeviceInfo.h"
#include "game/presentation/QualityControllerComponent.h"
#include "platform/device/Device.h"
#include "tests/kit/TestWorld.h"

using Tavrilo::QualityControllerQuality;
using TavriloTest::TestWorld;

// Checks the choice of quality level in three stages: reading a major version from a system
// description, mapping a description to a level, and taking a component through registration and
// game start. The first two call the functions directly with plain strings; the third builds a new
// world, device and component for each case. There the level is settled at registration, and
// StartGame then hands it to the device and raises the event.
TEST(DeviceInfo, ReadsTheMajorVersionFromTheThirdWordOfAnAndroidDescription) {
    struct Case {
        const char* text;
        bool read;
        int version;
    };
    const Case cases[] = {
        {"Android OS 12 / API-31 (SP1A.210812.016)", true, 12},
        {"Android OS 13.1 / API-33", true, 13},
        {"Android OS", false, 0},
        {"Android OS beta / API-34", false, 0},
        {"Linux desktop", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the failing cases show that 0 is written even when the result is
        // false.
        int version = -1;
        EXPECT_EQ(Tavrilo::DeviceInfo::TryGetAndroidVersion(c.text, version), c.read) << c.text;
        EXPECT_EQ(version, c.version) << c.text;
    }
}

TEST(QualityControllerSystem, AndroidTwelveRunsLowThirteenAndOtherSystemsMedium) {
    using S = Tavrilo::QualityControllerSystem;
    // Versions 12 and 13 sit on either side of the limit. A description without an Android version
    // gets Medium, not Low.
    EXPECT_EQ(S::QualityForOperatingSystem("Android OS 12 / API-31"), QualityControllerQuality::Low);
    EXPECT_EQ(S::QualityForOperatingSystem("Android OS 9 / API-28"), QualityControllerQuality::Low);
    EXPECT_EQ(S::QualityForOperatingSystem("Android OS 13 / API-33"), QualityControllerQuality::Medium);
    EXPECT_EQ(S::QualityForOperatingSystem("Linux desktop"), QualityControllerQuality::Medium);
}

TEST(QualityControllerSystem, TheLevelOverwritesTheAuthoredOneAndIsSetAndAnnouncedAtGameStart) {
    struct Case {
        const char* os;
        // Empty leaves the choice to the system description; a number is the enum's value, here 0
        // for Low and 2 for High.
        std::optional<int> chosen;
        QualityControllerQuality expected;
    };
    const Case cases[] = {
        {"Android OS 12 / API-31", std::nullopt, QualityControllerQuality::Low},
        {"Linux desktop", std::nullopt, QualityControllerQuality::Medium},
        {"Android OS 12 / API-31", 2, QualityControllerQuality::High},
        {"Linux desktop", 0, QualityControllerQuality::Low},
    };
    for (const Case& c : cases) {
        auto world = TestWorld::With<Tavrilo::QualityControllerSystem>();
        Platform::Device device;
        device.operatingSystem = c.os;
        device.chosenQuality = c.chosen;
        // In place before registration, because the level is expected directly after it.
        world->services().device = &device;
        auto& holder = world->MakeEntityComponent<Tavrilo::QualityControllerComponent>();
        auto& quality = TavriloTest::ComponentOf<Tavrilo::QualityControllerComponent>(holder);
        // High differs from the expected level in three of the four cases, so those pass only if
        // it is overwritten. In the third, where High is chosen, Android 12 alone would have given
        // Low.
        quality.currentQuality = QualityControllerQuality::High;
        world->Register(holder);
        EXPECT_EQ(quality.currentQuality, c.expected) << c.os;
        world->master().StartGame();
        EXPECT_EQ(device.QualityLevel(), static_cast<int>(c.expected)) << c.os;
        EXPECT_EQ(world->recorder.Argument<QualityControllerQuality>("OnQualitySettingChanged", 0, 0),
                  c.expected);
    }
}
