/*
 * Reads and writes pointer scripts as JSON. Loading reads a file's text and passes it to the
 * parser, which turns each array item into an event and hands its time on to the next item for the
 * order check. The helpers report a bad item by throwing a Failure, which the parser turns into an
 * error text with the file and the path. Writing uses the same field names, so a written script
 * can be read back if its values are within the reader's bounds.
 */
#include "host/InputScript.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/GameHost.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonPointer.h"
#include "util/TextFormat.h"

namespace Tavrilo::Host {

namespace {

using nlohmann::json;

// Thrown by the reading helpers and caught in ParseInputScript, so callers of this code see a
// result and not an exception. The path leads to the offending value inside the document.
struct Failure {
    std::string path;
    std::string reason;
};

// What a number may be: the least and the most, and why one outside is refused.
struct Bounds {
    // Both ends are allowed values.
    double min;
    double max;
    std::string outside;
};

// Positions reach this many screen sizes of the headless screen either way: far enough for any drag, and
// short of sizes whose squares or sums stop being numbers.
constexpr int REACH_IN_SCREENS = 100;

Bounds TimeBounds() {
    return {0.0, std::numeric_limits<float>::max(), "a time must not be negative"};
}

// The range is the same on both sides of zero: a screen size of 1000 pixels gives -100000 to
// 100000. The text is built here so that it names the same limit.
Bounds CoordinateBounds(int screenPixels, const char* screens) {
    const int reach = REACH_IN_SCREENS * screenPixels;
    return {-static_cast<double>(reach), static_cast<double>(reach),
            "out of range: beyond " + std::to_string(REACH_IN_SCREENS) + " " + screens + " (" +
                std::to_string(reach) + " pixels) either way"};
}

// Sets present to whether the key exists. A missing optional key gives 0, so the caller must look
// at present to tell it from a real 0. A missing required key is reported at the object's path, a
// bad value at the key's own path.
float NumberAt(const json& object, const char* key, const std::string& path, bool required, bool& present,
               const Bounds& bounds) {
    const auto it = object.find(key);
    present = it != object.end();
    if (!present) {
        if (required) {
            throw Failure{path, std::string("missing \"") + key + "\""};
        }
        return 0.0f;
    }
    if (!it->is_number()) {
        throw Failure{Platform::JsonChild(path, key), "expected a number"};
    }
    const auto value = it->get<double>();
    // Checked as a double: a number beyond the float range has no finite float to become.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        throw Failure{Platform::JsonChild(path, key), "not a finite number"};
    }
    if (value < bounds.min || value > bounds.max) {
        throw Failure{Platform::JsonChild(path, key), bounds.outside};
    }
    return static_cast<float>(value);
}

PointerEvent ReadEvent(const json& item, const std::string& path, float previousT) {
    if (!item.is_object()) {
        throw Failure{path, "expected an object"};
    }
    PointerEvent event;
    bool present = false;
    event.t = NumberAt(item, "t", path, true, present, TimeBounds());
    // Equal times are allowed, since several events may share a frame: after 0.5, another 0.5
    // passes and 0.4 is refused. The comparison is made after rounding to float.
    if (event.t < previousT) {
        throw Failure{Platform::JsonChild(path, "t"), "times must not go backwards"};
    }
    const auto type = item.find("type");
    if (type == item.end() || !type->is_string()) {
        throw Failure{Platform::JsonChild(path, "type"), "expected \"press\", \"move\" or \"release\""};
    }
    const std::string kind = type->get<std::string>();
    if (kind == "press") {
        event.kind = PointerEvent::Kind::Press;
    } else if (kind == "move") {
        event.kind = PointerEvent::Kind::Move;
    } else if (kind == "release") {
        event.kind = PointerEvent::Kind::Release;
    } else {
        throw Failure{Platform::JsonChild(path, "type"), "unknown event type \"" + kind + "\""};
    }
    const bool needsPosition = event.kind != PointerEvent::Kind::Release;
    bool hasY = false;
    event.position.x = NumberAt(item, "x", path, needsPosition, event.hasPosition,
                                CoordinateBounds(GameHost::HEADLESS_SCREEN_WIDTH, "screen widths"));
    // A release may leave out its position, but not half of it: once x is given, y is required
    // too.
    event.position.y = NumberAt(item, "y", path, needsPosition || event.hasPosition, hasY,
                                CoordinateBounds(GameHost::HEADLESS_SCREEN_HEIGHT, "screen heights"));
    event.hasPosition = event.hasPosition && hasY;
    // Catches misspelled optional fields, which would otherwise be ignored silently. Missing
    // required fields are reported first, so an event with "time" in place of "t" fails for the
    // missing "t".
    for (const auto& [key, value] : item.items()) {
        if (key != "t" && key != "type" && key != "x" && key != "y") {
            throw Failure{Platform::JsonChild(path, key), "unknown field"};
        }
    }
    return event;
}

// The reverse of the names ReadEvent accepts; a new kind must be added in both places.
const char* KindName(PointerEvent::Kind kind) {
    switch (kind) {
    case PointerEvent::Kind::Press:
        return "press";
    case PointerEvent::Kind::Move:
        return "move";
    case PointerEvent::Kind::Release:
        break;
    }
    return "release";
}

} // namespace

InputScriptResult ParseInputScript(std::string_view text, std::string_view fileName) {
    InputScriptResult result;
    const std::string file(fileName);
    const Platform::JsonDocument parsed = Platform::ParseJsonDocument(text);
    if (!parsed.Ok()) {
        // An empty path means the document itself and is shown as "/".
        result.error =
            file + ": " + (parsed.errorPath.empty() ? "/" : parsed.errorPath) + ": " + parsed.error;
        return result;
    }
    const json& document = parsed.value;
    if (!document.is_array()) {
        result.error = file + ": /: expected an array of pointer events";
        return result;
    }
    try {
        float previousT = 0.0f;
        for (std::size_t i = 0; i < document.size(); ++i) {
            result.script.events.push_back(ReadEvent(document[i], Platform::JsonIndex("", i), previousT));
            previousT = result.script.events.back().t;
        }
    } catch (const Failure& failure) {
        // Drops the events read before the bad one, so a failed parse never hands back part of a
        // script.
        result.script.events.clear();
        result.error = file + ": " + failure.path + ": " + failure.reason;
    }
    return result;
}

InputScriptResult LoadInputScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        InputScriptResult result;
        result.error = path + ": cannot be read";
        return result;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, and the parser decides what to make of it.
    text << in.rdbuf();
    return ParseInputScript(text.str(), path);
}

// The array is put together by hand to give one event per line; a plain dump would put everything
// on one line or spread each event over several.
std::string InputScriptJson(const InputScript& script) {
    std::string text = "[";
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        const PointerEvent& event = script.events[i];
        nlohmann::ordered_json line;
        // Storing the float directly would widen it to a double, and 0.1f would be written as
        // 0.10000000149011612.
        line["t"] = Morvalt::GenericUti::ShortestDouble(event.t);
        line["type"] = KindName(event.kind);
        // Without a position, x and y are left out altogether, which the reader accepts for a
        // release only.
        if (event.hasPosition) {
            line["x"] = Morvalt::GenericUti::ShortestDouble(event.position.x);
            line["y"] = Morvalt::GenericUti::ShortestDouble(event.position.y);
        }
        text += (i == 0 ? "\n    " : ",\n    ") + line.dump();
    }
    // An empty script becomes "[]" on one line; otherwise the closing bracket gets its own line.
    return text + (script.events.empty() ? "]\n" : "\n]\n");
}

} // namespace Tavrilo::Host
