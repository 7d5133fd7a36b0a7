// What the build knows about itself, written at configure time (BuildInfo.cpp.in): the project version of
// the top CMakeLists, the git revision of the checkout and the local date and hour of the configure run.
#pragma once

#include <string_view>

namespace Tavrilo::BuildInfo {

// The local date and hour of a moment, as the version label prints them.
struct LocalHour {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
};

// "major.minor.patch" of the project.
std::string_view ProjectVersion();
// The abbreviated revision the build was configured from; "unknown" outside a git checkout.
std::string_view GitRevision();
// When the build was configured.
LocalHour ConfiguredAt();

} // namespace Tavrilo::BuildInfo
