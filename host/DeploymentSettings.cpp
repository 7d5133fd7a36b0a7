/*
 * Finds one key in two possible places, strips the blanks around it and checks its form before
 * returning it. The first place that supplies anything decides: a malformed value there ends in a
 * warning and an empty result, and the next place is not tried.
 */
#include "host/DeploymentSettings.h"

#include <cstdlib>
#include <fstream>

#include "platform/log/Log.h"

namespace Tavrilo::Host {

namespace {

std::string Trimmed(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

} // namespace

bool IsAttributionKey(std::string_view key) {
    if (key.size() != ATTRIBUTION_KEY_LENGTH) {
        return false;
    }
    for (const char c : key) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

std::string ReadAttributionKey(const std::filesystem::path& dataDir, Platform::Log& log) {
    std::string key;
    std::string source;
    // A variable set to the empty string counts as unset, so the file is still tried. One holding
    // only blanks counts as set, and then fails the form check.
    if (const char* variable = std::getenv(ATTRIBUTION_KEY_VARIABLE); variable != nullptr && *variable != 0) {
        key = Trimmed(variable);
        source = std::string("the environment variable ") + ATTRIBUTION_KEY_VARIABLE;
    } else if (std::ifstream file(dataDir / ATTRIBUTION_KEY_FILE); file) {
        // A file that opens but is empty still sets source, so it is reported as a malformed key
        // and not as a missing one.
        std::getline(file, key);
        key = Trimmed(key);
        source = (dataDir / ATTRIBUTION_KEY_FILE).string();
    }
    if (source.empty()) {
        log.Warning(std::string("attribution: no key is set (") + ATTRIBUTION_KEY_VARIABLE + ", or " +
                    ATTRIBUTION_KEY_FILE + " in the data folder); attribution stays off");
        return {};
    }
    if (!IsAttributionKey(key)) {
        log.Warning("attribution: the key in " + source +
                    " is not 32 upper-case letters and digits; attribution stays off");
        return {};
    }
    return key;
}

} // namespace Tavrilo::Host
