/*
 * Raises vibration requests on the game event bus of a master system whose roster is the haptics
 * system alone, and checks what reaches a recording vibrator. The kind of haptics and the device's
 * API level together decide the pulse length or pattern. The services are handed over by address,
 * and the cases swap the vibrator, the device or its level between requests, so the system has to
 * look them up when a request arrives.
 */
#include "framework/haptics/HapticsSystem.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/systems/MasterSystem.h"
#include "platform/Services.h"
#include "platform/device/Device.h"
#include "platform/device/RecordingVibration.h"

using Kelbrin::HapticsType;

namespace {

// The level is a plain field, so one fixture can step through several API levels without being
// rebuilt.
class FixedDevice final : public Platform::Device {
public:
    int level = DESKTOP_API_LEVEL;
    int ApiLevel() const override { return level; }
};

// A vibrator that says it has no hardware, and counts what reaches it anyway.
class MissingVibrator final : public Platform::Vibration {
public:
    int requests = 0;
    bool Available() const override { return false; }
    void Vibrate(std::int64_t) override { ++requests; }
    void Vibrate(std::span<const std::int64_t>, int) override { ++requests; }
};

// The master is declared last and so destroyed first, while the services and devices it was given
// still exist.
struct HapticsSystemTest : ::testing::Test {
    Platform::RecordingVibration vibration;
    FixedDevice device;
    Platform::Services services;
    std::unique_ptr<Kelbrin::MasterSystem> master;

    HapticsSystemTest() {
        services.vibration = &vibration;
        services.device = &device;
        std::vector<std::unique_ptr<Kelbrin::AGameSystem>> systems;
        systems.push_back(std::make_unique<Kelbrin::HapticsSystem>());
        master = std::make_unique<Kelbrin::MasterSystem>(std::move(systems), &services);
    }

    void Vibrate(HapticsType type) { master->GetGameEvent().onVibrate.Raise(type); }
};

} // namespace

TEST_F(HapticsSystemTest, PulseLengthsFollowTheKindAndTheApiLevel) {
    struct Case {
        HapticsType type;
        int apiLevel;
        const char* expected;
    };
    // The change lies between API levels 27 and 28: a light pulse goes from 10 to 40 ms and a
    // medium one from 20 to 60 ms. The success pattern alternates waits and pulses, starting with
    // a wait of 0.
    const Case cases[] = {
        {HapticsType::Light, 28, "40ms"},           {HapticsType::Light, 27, "10ms"},
        {HapticsType::Medium, 28, "60ms"},          {HapticsType::Medium, 27, "20ms"},
        {HapticsType::Success, 34, "0/60/50/60ms"}, {HapticsType::Success, 21, "0/20/50/20ms"},
    };
    for (const Case& c : cases) {
        // Clearing first lets the size check prove that this case made exactly one request.
        vibration.Clear();
        device.level = c.apiLevel;
        Vibrate(c.type);
        ASSERT_EQ(vibration.Requests().size(), 1u) << c.expected;
        EXPECT_EQ(vibration.Requests()[0].Describe(), c.expected);
    }
    // The last case, Success at level 21, is still recorded after the loop. Its two 20 ms pulses
    // add up to 40, with the 50 ms pause left out.
    EXPECT_EQ(vibration.Requests()[0].repeat, -1) << "the success pattern plays once";
    EXPECT_EQ(vibration.Requests()[0].VibratingMilliseconds(), 40);
}

TEST_F(HapticsSystemTest, TinyAndUnknownKindsGiveNoVibration) {
    Vibrate(HapticsType::Tiny);
    Vibrate(static_cast<HapticsType>(1600));
    EXPECT_TRUE(vibration.Requests().empty());
}

// Covers both ways of having no vibrator: one that reports itself unavailable, and a null service
// pointer, which must be tolerated.
TEST_F(HapticsSystemTest, AMissingOrAbsentVibratorGetsNoRequest) {
    MissingVibrator missing;
    services.vibration = &missing;
    Vibrate(HapticsType::Medium);
    EXPECT_EQ(missing.requests, 0);
    services.vibration = nullptr;
    Vibrate(HapticsType::Medium);
    EXPECT_TRUE(vibration.Requests().empty());
}

TEST_F(HapticsSystemTest, WithoutADeviceTheRequestIsTheDesktopOne) {
    services.device = nullptr;
    Vibrate(HapticsType::Medium);
    ASSERT_EQ(vibration.Requests().size(), 1u);
    // 60 ms is the medium pulse of the level 28 row, not the 20 ms of level 27, so a missing
    // device is treated as a recent one.
    EXPECT_EQ(vibration.Requests()[0].milliseconds, 60);
}
