/*
 * Turns a dotted version text into three numbers and hashes them. The constructor cuts the text at
 * its dots, and PieceNumber reads each of the first three pieces through RemoveNonNumeric; later
 * pieces are ignored.
 */
#include "game/shell/VersionName.h"

#include <charconv>
#include <functional>
#include <vector>

namespace Tavrilo {

namespace {

// The digits of piece as a number; 0 when there are none or they do not fit.
std::int32_t PieceNumber(std::string_view piece) {
    // Signs are dropped with the other characters, so "-3" reads as 3.
    const std::string digits = VersionName::RemoveNonNumeric(piece);
    if (digits.empty()) {
        return 0;
    }
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

} // namespace

VersionName::VersionName(std::string_view text) {
    if (text.empty()) {
        return;
    }
    std::vector<std::string_view> pieces;
    // Runs at least once, so pieces[0] exists even without a dot. Empty pieces keep their place:
    // "1..3" becomes 1.0.3.
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        pieces.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    Major = PieceNumber(pieces[0]);
    Minor = pieces.size() >= 2 ? PieceNumber(pieces[1]) : 0;
    Patch = pieces.size() >= 3 ? PieceNumber(pieces[2]) : 0;
}

std::size_t VersionName::GetHashCode() const {
    std::size_t hash = std::hash<std::int32_t>{}(Major);
    for (const std::int32_t part : {Minor, Patch}) {
        // Multiplying before adding makes position count, so swapping Minor and Patch normally
        // changes the hash.
        hash = hash * 31 + std::hash<std::int32_t>{}(part);
    }
    return hash;
}

std::string VersionName::RemoveNonNumeric(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    return digits;
}

} // namespace Tavrilo
