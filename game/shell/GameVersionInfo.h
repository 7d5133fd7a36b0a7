// GameVersionInfo: the data asset that holds the version label the console (and the loading screen) shows.
// The label comes from the build, never from an author: the project version and the local date and hour
// of the configure run in the label format below, then the git revision.
#pragma once

#include <string>
#include <string_view>

#include "game/shell/BuildInfo.h"
#include "platform/reflect/Asset.h"

namespace Tavrilo {

class GameVersionInfo final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "GameVersionInfo";

    // The label of this build.
    GameVersionInfo();

    // Nothing is authored: content names the asset, the build writes its label.
    template <class V> void Visit(V& /*v*/) {}

    const std::string& VersionDisplayName() const { return versionDisplayName_; }
    void SetVersionDisplayName(std::string name) { versionDisplayName_ = std::move(name); }

    // The label of an application version at a local hour: below 1.0.0 "v.<minor>.<patch>-<yy><MM>-<dd><HH>",
    // else "v<version>-<yy><MM>-<dd><HH>" (two digits each: 0.12.3 on 7 May 2024 at 09 h is
    // v.12.3-2405-0709).
    static std::string FormatVersionDisplayName(std::string_view applicationVersion,
                                                BuildInfo::LocalHour when);

private:
    std::string versionDisplayName_;
};

} // namespace Tavrilo
