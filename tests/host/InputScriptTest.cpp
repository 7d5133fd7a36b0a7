#include "host/InputScript.h"

#include <gtest/gtest.h>

using Tavrilo::Host::ParseInputScript;
using Tavrilo::Host::PointerEvent;

TEST(InputScript, ReadsPressMoveRelease) {
    const auto result = ParseInputScript(R"([{"t": 0.5, "type": "press", "x": 540, "y": 960},
        {"t": 0.6, "type": "move", "x": 740, "y": 960}, {"t": 3.6, "type": "release"}])",
                                         "walk.json");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.script.events.size(), 3u);
    EXPECT_EQ(result.script.events[1].kind, PointerEvent::Kind::Move);
    EXPECT_FLOAT_EQ(result.script.events[1].position.x, 740.0f);
    EXPECT_FALSE(result.script.events[2].hasPosition);
}

TEST(InputScript, RefusesBadFilesWithPathAndReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{}", "s.json: /: expected an array of pointer events"},
        {"[1,", "s.json: /: not valid JSON"},
        {R"([{"type": "press", "x": 1, "y": 2}])", "s.json: /0: missing \"t\""},
        {R"([{"t": 0, "type": "tap", "x": 1, "y": 2}])", "s.json: /0/type: unknown event type \"tap\""},
        {R"([{"t": 0, "type": "press", "x": "a", "y": 2}])", "s.json: /0/x: expected a number"},
        {R"([{"t": 0, "type": "move", "x": 1}])", "s.json: /0: missing \"y\""},
        {R"([{"t": 1, "type": "press", "x": 1, "y": 2}, {"t": 0.5, "type": "release"}])",
         "s.json: /1/t: times must not go backwards"},
        {R"([{"t": 0, "type": "release", "button": 1}])", "s.json: /0/button: unknown field"},
    };
    for (const auto& c : cases) {
        const auto result = ParseInputScript(c.text, "s.json");
        EXPECT_EQ(result.error, c.error) << c.text;
        EXPECT_TRUE(result.script.events.empty());
    }
}
