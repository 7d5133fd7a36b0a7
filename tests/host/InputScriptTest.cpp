/*
 * Feeds pointer scripts as JSON text through ParseInputScript and compares the events or the error
 * that come back. Accepted scripts are checked event by event; refused ones must give an exact
 * message, prefixed with the name passed as second argument, and no events. InputScriptJson is
 * checked by parsing its output again, and InputRecorder::EventTime by bounds on how far it may
 * round a clock.
 */
#include "host/InputScript.h"

#include <string>

#include <gtest/gtest.h>

#include "host/InputRecorder.h"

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
    // This release gives no x or y, so the flag is what tells a reader not to use its position.
    EXPECT_FALSE(result.script.events[2].hasPosition);
}

// The limit is inclusive and follows from a 1080 by 1920 screen: 100 * 1080 = 108000 and 100 *
// 1920 = 192000. One pixel more, as -108001 or 192001 in the table below, is refused. Both events
// have time 0, so equal times are allowed.
TEST(InputScript, PositionsUpTo100ScreensOffTheScreenAreKept) {
    const auto result = ParseInputScript(R"([{"t": 0, "type": "press", "x": -108000, "y": 192000},
        {"t": 0, "type": "release", "x": 108000, "y": -192000}])",
                                         "far.json");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.script.events[0].position.x, -108000.0f);
    EXPECT_EQ(result.script.events[1].position.y, -192000.0f);
}

TEST(InputScript, RefusesBadFilesWithPathAndReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{}", "s.json: /: expected an array of pointer events"},
        {"[1,",
         "s.json: /: not valid JSON: parse error at line 1, column 4: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {R"([{"type": "press", "x": 1, "y": 2}])", "s.json: /0: missing \"t\""},
        {R"([{"t": 0, "type": "tap", "x": 1, "y": 2}])", "s.json: /0/type: unknown event type \"tap\""},
        {R"([{"t": 0, "type": "press", "x": "a", "y": 2}])", "s.json: /0/x: expected a number"},
        {R"([{"t": 0, "type": "move", "x": 1}])", "s.json: /0: missing \"y\""},
        {R"([{"t": 1, "type": "press", "x": 1, "y": 2}, {"t": 0.5, "type": "release"}])",
         "s.json: /1/t: times must not go backwards"},
        {R"([{"t": 0, "type": "release", "button": 1}])", "s.json: /0/button: unknown field"},
        // Keys are escaped in the path as JSON pointers escape them.
        {R"([{"t": 0, "type": "release", "x/y~": 1}])", "s.json: /0/x~1y~0: unknown field"},
        // Numbers past the float range, which would make the player's position NaN.
        {R"([{"t": 0, "type": "press", "x": 1, "y": 2}, {"t": 1, "type": "move", "x": 1e39, "y": 2}])",
         "s.json: /1/x: not a finite number"},
        {R"([{"t": 0, "type": "press", "x": 1, "y": -3.5e38}])", "s.json: /0/y: not a finite number"},
        {R"([{"t": 1e39, "type": "release"}])", "s.json: /0/t: not a finite number"},
        {R"([{"t": -0.5, "type": "release"}])", "s.json: /0/t: a time must not be negative"},
        {R"([{"t": 0, "type": "press", "x": -108001, "y": 2}])",
         "s.json: /0/x: out of range: beyond 100 screen widths (108000 pixels) either way"},
        {R"([{"t": 0, "type": "release", "x": 1, "y": 192001}])",
         "s.json: /0/y: out of range: beyond 100 screen heights (192000 pixels) either way"},
    };
    for (const auto& c : cases) {
        const auto result = ParseInputScript(c.text, "s.json");
        // The whole message is compared, so rewording an error in the parser, or a JSON library
        // that words its syntax errors differently, means updating the table.
        EXPECT_EQ(result.error, c.error) << c.text;
        // A refusal drops the events before it too: in the row whose times go backwards, the first
        // event is valid and still must not come back.
        EXPECT_TRUE(result.script.events.empty());
    }
}

// As every JSON file the game reads: nested past 64 levels, refused at the first value beyond.
TEST(InputScript, RefusesAScriptNestedPastTheLimit) {
    const std::string deep = R"([{"t": 0, "type": "press", "x": )" + std::string(100000, '[') +
                             std::string(100000, ']') + R"(, "y": 1}])";
    std::string path = "/0/x";
    // The root array is level 1 and the event object level 2, so the outermost array of x is level
    // 3, at /0/x. Each deeper array adds one /0; the 62 rounds lead to level 65, the first one
    // refused.
    for (int level = 3; level <= 64; ++level) {
        path += "/0";
    }
    const auto result = ParseInputScript(deep, "s.json");
    EXPECT_EQ(result.error, "s.json: " + path + ": nested deeper than 64 arrays and objects");
}

TEST(InputScript, AWrittenScriptReadsBackToTheSameEvents) {
    Tavrilo::Host::InputScript script;
    // 0.1f and 1/3 have no exact short decimal form, so the writer must print enough digits for
    // the exact comparisons below to hold. Two events share a time, and the release has no
    // position, which must not come back as one at 0, 0.
    script.events = {
        {0.1f, PointerEvent::Kind::Press, {540.25f, 960.0f}, true},
        {1234.5678f, PointerEvent::Kind::Move, {1.0f / 3.0f, -7.125f}, true},
        {1234.5678f, PointerEvent::Kind::Release, {}, false},
    };
    const auto result = ParseInputScript(Tavrilo::Host::InputScriptJson(script), "recorded.json");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.script.events.size(), script.events.size());
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        const PointerEvent& read = result.script.events[i];
        EXPECT_EQ(read.t, script.events[i].t) << i;
        EXPECT_EQ(read.kind, script.events[i].kind) << i;
        EXPECT_EQ(read.hasPosition, script.events[i].hasPosition) << i;
        EXPECT_EQ(read.position, script.events[i].position) << i;
    }
    EXPECT_TRUE(ParseInputScript(Tavrilo::Host::InputScriptJson({}), "empty.json").ok());
}

TEST(InputRecorder, AnEventTimeNeverLiesAfterTheFrameClockItWasRecordedAt) {
    // Clocks that a float rounds up as well as down, late in a long session too.
    for (const double clock : {0.0, 1.0 / 60.0, 0.1, 100.0 + 1.0 / 3.0, 3600.0 + 1.0 / 60.0, 86400.1}) {
        const float t = Tavrilo::Host::InputRecorder::EventTime(clock);
        EXPECT_LE(static_cast<double>(t), clock) << clock;
        EXPECT_GT(static_cast<double>(t), clock - 1.0 / 60.0) << clock;
    }
}
