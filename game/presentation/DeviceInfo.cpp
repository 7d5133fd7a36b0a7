/*
 * Extracts the leading Android version number from a system description by splitting it at spaces,
 * then at full stops, and parsing the first piece strictly.
 */
#include "game/presentation/DeviceInfo.h"

#include <charconv>
#include <vector>

namespace Tavrilo {

namespace {

// Returns at least one part, even for empty text, so front() is valid on the result. Adjacent
// separators give empty parts, which count as words. The parts are views into text and must not
// outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

} // namespace

bool DeviceInfo::TryGetAndroidVersion(std::string_view operatingSystem, int& version) {
    version = 0;
    if (operatingSystem.find("Android") == std::string_view::npos) {
        return false;
    }
    const std::vector<std::string_view> words = Split(operatingSystem, ' ');
    if (words.size() < 3) {
        return false;
    }
    const std::string_view major = Split(words[2], '.').front();
    int value = 0;
    const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), value);
    // Parsing stops at the first character that is not a digit, so the end check rejects a piece
    // like "12L". A third word of "8.1.0" is cut to "8" and gives 8.
    if (error != std::errc() || end != major.data() + major.size()) {
        return false;
    }
    version = value;
    return true;
}

} // namespace Tavrilo
