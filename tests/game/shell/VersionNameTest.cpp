// Version numbers read from text, the build's version label and the console's frame-rate counter.
#include "game/shell/VersionName.h"

#include <gtest/gtest.h>

#include "game/shell/FPSCalculator.h"
#include "game/shell/GameVersionInfo.h"

using Tavrilo::VersionName;

TEST(VersionName, KeepsTheDigitsOfTheFirstThreeDotSeparatedPieces) {
    struct Case {
        const char* text;
        VersionName expected;
    };
    // Each piece keeps its digits and drops the rest, so in "v0.12.3-rc1" the last piece "3-rc1"
    // becomes 31. A missing or empty piece counts as 0, a fourth is ignored, and a number too
    // large for an int becomes 0 without spoiling the pieces after it.
    const Case cases[] = {
        {"", {0, 0, 0}},
        {"1.2b.x", {1, 2, 0}},
        {"ver2", {2, 0, 0}},
        {"3.4.5.6", {3, 4, 5}},
        {"1..7", {1, 0, 7}},
        {"v0.12.3-rc1", {0, 12, 31}},
        {"99999999999.1", {0, 1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionName(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(VersionName::RemoveNonNumeric("a1b2-3"), "123");
}

TEST(VersionName, ComparesMajorThenMinorThenPatch) {
    // Compared as numbers: as text, "1.10.0" would sort before "1.9.5".
    EXPECT_GT(VersionName("1.10.0"), VersionName("1.9.5"));
    EXPECT_LT(VersionName("0.99.99"), VersionName(1, 0, 0));
    EXPECT_LE(VersionName(2, 0, 0), VersionName("2"));
    EXPECT_NE(VersionName(1, 0, 1), VersionName(1, 0, 0));
    EXPECT_TRUE(VersionName("1.2").Equals(VersionName(1, 2, 0)));
    EXPECT_EQ(VersionName("1.2").GetHashCode(), VersionName(1, 2, 0).GetHashCode());
    // The same three numbers in another order must hash differently, which a plain sum would not
    // achieve.
    EXPECT_NE(VersionName(1, 2, 3).GetHashCode(), VersionName(3, 2, 1).GetHashCode());
    // An absent version equals only another absent one.
    const std::optional<VersionName> none;
    EXPECT_EQ(none, std::optional<VersionName>());
    EXPECT_NE(none, std::optional<VersionName>(VersionName(0, 0, 0)));
}

TEST(GameVersionInfo, LabelsAVersionBelowOneByMinorAndPatchAndOthersInFull) {
    using Tavrilo::GameVersionInfo;
    // The hour stamp is written as year and month, then day and hour, two digits each: 2024, 5, 7,
    // 9 gives 2405-0709. Below version one the major number is left out, but its dot stays.
    EXPECT_EQ(GameVersionInfo::FormatVersionDisplayName("0.12.3", {2024, 5, 7, 9}), "v.12.3-2405-0709");
    EXPECT_EQ(GameVersionInfo::FormatVersionDisplayName("1.4.0", {2031, 12, 24, 23}), "v1.4.0-3112-2423");
    // The build's own label: its project version and configure hour, then its revision.
    const GameVersionInfo build;
    const std::string expected =
        GameVersionInfo::FormatVersionDisplayName(Tavrilo::BuildInfo::ProjectVersion(),
                                                  Tavrilo::BuildInfo::ConfiguredAt()) +
        " " + std::string(Tavrilo::BuildInfo::GitRevision());
    EXPECT_EQ(build.VersionDisplayName(), expected);
    EXPECT_NE(Tavrilo::BuildInfo::GitRevision(), "");
}

TEST(FPSCalculator, RenewsItsReadingOnceASecondHasPassed) {
    Tavrilo::FPSCalculator fps;
    EXPECT_EQ(fps.GetFPSString(), "0fps");
    // 29 frames of 1/30 s come to about 0.967 s, so the reading is still the initial 0.
    for (int i = 0; i < 29; ++i) {
        fps.UpdateFPS(1.0f / 30.0f);
    }
    EXPECT_EQ(fps.CurrentFPS(), 0.0f) << "not yet a second";
    // The extra 0.0001 s carries the sum past one second whatever the rounding of the earlier
    // steps.
    fps.UpdateFPS(1.0f / 30.0f + 1e-4f);
    EXPECT_NEAR(fps.CurrentFPS(), 30.0f, 0.01f);
    EXPECT_EQ(fps.GetFPSString(), "30fps");
    // A slow second: three frames of 0.4 s.
    for (int i = 0; i < 3; ++i) {
        // Two of these make 0.8 s and the third 1.2 s, so the reading is renewed on the third.
        // Counting has started afresh after the last reading, or the earlier 30 frames would show
        // in the result.
        fps.UpdateFPS(0.4f);
    }
    EXPECT_EQ(fps.GetFPSString(), "3fps");
}
