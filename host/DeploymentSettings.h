// Settings a deployment gives the game outside its content, read when the game host opens: the install
// attribution key, from the environment variable TAVRILO_ATTRIBUTION_KEY, else from the file
// attribution.key in the data folder (its first line). A key is 32 upper-case letters and digits. It is
// never compiled in, never logged and never written: messages name where a key came from, not the key.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {
class Log;
}

namespace Tavrilo::Host {

inline constexpr const char* ATTRIBUTION_KEY_VARIABLE = "TAVRILO_ATTRIBUTION_KEY";
inline constexpr const char* ATTRIBUTION_KEY_FILE = "attribution.key";
inline constexpr std::size_t ATTRIBUTION_KEY_LENGTH = 32;

// Whether key has the form of an attribution key.
bool IsAttributionKey(std::string_view key);

// The deployment's attribution key, or empty, in which case one warning says why attribution stays off.
std::string ReadAttributionKey(const std::filesystem::path& dataDir, Platform::Log& log);

} // namespace Tavrilo::Host
