// VersionName: a dotted version number (major.minor.patch) read from a version text and compared number
// by number. Reading keeps only the digits of each dot-separated piece: "1.2b.x" is 1.2.0, "ver2" 2.0.0.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrilo {

class VersionName {
public:
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Patch = 0;

    VersionName() = default;
    VersionName(std::int32_t major, std::int32_t minor, std::int32_t patch)
        : Major(major), Minor(minor), Patch(patch) {}
    // Empty text is 0.0.0; a piece without digits, or one too long for a 32-bit number, counts as 0.
    explicit VersionName(std::string_view text);

    template <class V> void Visit(V& v) {
        v("Major", Major);
        v("Minor", Minor);
        v("Patch", Patch);
    }

    // Major first, then minor, then patch: the first difference decides.
    auto operator<=>(const VersionName&) const = default;
    bool Equals(const VersionName& other) const { return *this == other; }
    // Combines the three numbers.
    std::size_t GetHashCode() const;

    // Only the decimal digit characters of text, in order.
    static std::string RemoveNonNumeric(std::string_view text);
};

} // namespace Tavrilo
