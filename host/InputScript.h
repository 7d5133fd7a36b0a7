// Input scripts: timed pointer events in screen units (origin bottom left; the 1080 x 1920 reference
// screen of headless runs, which a window scales to its size), read from a JSON array such as
//   [{"t": 0.5, "type": "press", "x": 540, "y": 960}, {"t": 0.6, "type": "move", "x": 740, "y": 960},
//    {"t": 3.6, "type": "release"}]
// with t in seconds of game time (0 or more) and x, y within 100 screen sizes of the screen either way. A
// bad file (a number that is not finite, or out of those bounds, among others) is refused with its JSON
// path and the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"

namespace Tavrilo::Host {

struct PointerEvent {
    enum class Kind { Press, Move, Release };
    float t = 0.0f;
    Kind kind = Kind::Press;
    // Where the pointer is; a release without a position keeps the last one.
    Platform::Vec2 position;
    bool hasPosition = false;
};

struct InputScript {
    std::vector<PointerEvent> events;
};

// The result of reading a script: the events, or an error "<file>: <json path>: <reason>".
struct InputScriptResult {
    InputScript script;
    std::string error;
    bool ok() const { return error.empty(); }
};

InputScriptResult ParseInputScript(std::string_view text, std::string_view fileName);
InputScriptResult LoadInputScript(const std::string& path);

// The script as a file that ParseInputScript reads back to the same events: one event a line, every
// number written so that it reads back to the same float.
std::string InputScriptJson(const InputScript& script);

} // namespace Tavrilo::Host
