/*
 * Each event becomes one finished line of JSON, and Write is the single path to the file and to
 * the onEvent listener. Until Initialize has run, CustomEvent stores the finished lines with their
 * names. Initialize then opens the file for appending and writes them in the order they came.
 */
#include "host/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace Tavrilo::Host {

LocalAnalytics::LocalAnalytics(std::filesystem::path file, Platform::Log* log)
    : path_(std::move(file)), log_(log) {}

void LocalAnalytics::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before the stored lines are written, so an event sent from onEvent during the loop goes
    // to Write and does not join waiting_.
    initialized_ = true;
    file_.open(path_, std::ios::app);
    std::vector<std::pair<std::string, std::string>> waiting;
    waiting.swap(waiting_);
    for (const auto& [name, line] : waiting) {
        Write(name, line);
    }
}

void LocalAnalytics::CustomEvent(std::string_view name, const Platform::AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        // A repeated key keeps its first position and takes its last value: a=1, b=2, a=3 gives
        // a=3, b=2.
        params[key] = value;
    }
    const nlohmann::ordered_json event = {{"event", name}, {"params", std::move(params)}};
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!initialized_) {
        waiting_.emplace_back(std::string(name), std::move(line));
        return;
    }
    Write(std::string(name), line);
}

void LocalAnalytics::Write(const std::string& name, const std::string& line) {
    file_ << line << '\n';
    file_.flush();
    // onEvent below still runs when the write has failed.
    if (!file_ && !reportedFailure_) {
        reportedFailure_ = true;
        if (log_ != nullptr) {
            log_->Warning("analytics: cannot write " + path_.string() + "; events are dropped");
        }
    }
    if (onEvent) {
        onEvent(name);
    }
}

} // namespace Tavrilo::Host
