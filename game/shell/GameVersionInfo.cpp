/*
 * Builds the version label once, at construction, from the build's version, configure time and
 * revision.
 */
#include "game/shell/GameVersionInfo.h"

#include "game/shell/VersionName.h"
#include "util/TextFormat.h"

namespace Tavrilo {

using Morvalt::GenericUti::FormatD2;

GameVersionInfo::GameVersionInfo()
    : versionDisplayName_(FormatVersionDisplayName(BuildInfo::ProjectVersion(), BuildInfo::ConfiguredAt()) +
                          " " + std::string(BuildInfo::GitRevision())) {}

std::string GameVersionInfo::FormatVersionDisplayName(std::string_view applicationVersion,
                                                      BuildInfo::LocalHour when) {
    // The year keeps its last two digits: 2024 gives 24, and May makes the first group 2405.
    const std::string stamp =
        FormatD2(when.year % 100) + FormatD2(when.month) + "-" + FormatD2(when.day) + FormatD2(when.hour);
    const VersionName version(applicationVersion);
    // From 1.0.0 on the version text is used as given: 1.2.0 on 7 May 2024 at 09 h gives
    // v1.2.0-2405-0709.
    if (version < VersionName(1, 0, 0)) {
        return "v." + std::to_string(version.Minor) + "." + std::to_string(version.Patch) + "-" + stamp;
    }
    return "v" + std::string(applicationVersion) + "-" + stamp;
}

} // namespace Tavrilo
