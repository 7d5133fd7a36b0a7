/*
 * Parses a three-event script, has a ScriptedPointer deliver it to a pointer device at chosen
 * clock values, and checks what a listener on the device hears.
 */
#include "host/ScriptedPointer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Platform::PointerEvent;

TEST(ScriptedPointer, DeliversEachEventInTheFirstFrameThatReachesItsTime) {
    const auto parsed = Tavrilo::Host::ParseInputScript(
        R"([{"t": 0.5, "type": "press", "x": 540, "y": 960}, {"t": 0.5, "type": "move", "x": 740, "y": 960},
            {"t": 1.0, "type": "release"}])",
        "script.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    Platform::PointerDevice device;
    std::vector<std::string> seen;
    device.AddListener(&seen, [&](const PointerEvent& e) {
        const char* kind = e.kind == PointerEvent::Kind::Down   ? "down"
                           : e.kind == PointerEvent::Kind::Move ? "move"
                                                                : "up";
        seen.push_back(std::string(kind) + " " + std::to_string(int(e.position.x)));
    });
    Tavrilo::Host::ScriptedPointer pointer(parsed.script, device);
    // One 60 Hz frame before the press: 0.5 - 1/60 is about 0.4833333, so nothing is due.
    pointer.Deliver(0.4833333);
    EXPECT_TRUE(seen.empty());
    // Both events at 0.5 must arrive in this one call, in script order.
    pointer.Deliver(0.4999999);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 540", "move 740"}))
        << "a clock a hair short still counts";
    EXPECT_TRUE(device.IsPressed());
    // The clock jumps a full second past the release, which must still be delivered.
    pointer.Deliver(2.0);
    EXPECT_EQ(seen.back(), "up 740") << "a release without a position keeps the last one";
    EXPECT_FALSE(device.IsPressed());
    EXPECT_TRUE(pointer.IsFinished());
}
