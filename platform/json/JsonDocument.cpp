// The depth limit is enforced while parsing, through the parser's callback: it keeps the path of the open
// arrays and objects and stops the parse at the first one that opens past the limit, so a deep text costs
// no more than a text at the limit.
#include "platform/json/JsonDocument.h"

#include <vector>

#include "platform/json/JsonPointer.h"

namespace Platform {

using nlohmann::json;

namespace {

// Thrown out of the parse at the first array or object past the limit, with its JSON pointer.
struct TooDeep {
    std::string path;
};

class DepthGuard {
public:
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            Open(event == json::parse_event_t::array_start);
            break;
        case json::parse_event_t::key:
            open_.back().key = parsed.get<std::string>();
            break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            open_.pop_back();
            Advance();
            break;
        case json::parse_event_t::value:
            Advance();
            break;
        }
        return true;
    }

private:
    struct Level {
        bool isArray = false;
        std::size_t index = 0;
        std::string key;
    };

    void Open(bool isArray) {
        if (open_.size() == static_cast<std::size_t>(MAX_JSON_DEPTH)) {
            throw TooDeep{PathOfNext()};
        }
        open_.push_back({isArray, 0, {}});
    }
    // After a value inside an array, the next one has the next index.
    void Advance() {
        if (!open_.empty() && open_.back().isArray) {
            ++open_.back().index;
        }
    }
    // The JSON pointer of the value about to be read.
    std::string PathOfNext() const {
        std::string path;
        for (const Level& level : open_) {
            path = level.isArray ? JsonIndex(path, level.index) : JsonChild(path, level.key);
        }
        return path;
    }

    std::vector<Level> open_;
};

} // namespace

JsonDocument ParseJsonDocument(std::string_view text) {
    JsonDocument document;
    try {
        document.value = json::parse(text, DepthGuard{});
    } catch (const TooDeep& tooDeep) {
        document.errorPath = tooDeep.path;
        document.error = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " arrays and objects";
    } catch (const json::exception& e) {
        const std::string what = e.what();
        const std::size_t detail = what.find("] ");
        document.error = "not valid JSON: " + what.substr(detail == std::string::npos ? 0 : detail + 2);
    }
    if (!document.Ok()) {
        document.value = nullptr;
    }
    return document;
}

} // namespace Platform
