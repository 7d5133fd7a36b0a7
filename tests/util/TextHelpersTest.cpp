/*
 * Compares the texts made from durations and from shortened numbers with tables of expected
 * strings. The last test changes the numeric locale, which belongs to the whole process, so it has
 * to set "C" again for tests that run later.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "util/MathUtility.h"
#include "util/NumberDisplayUtility.h"

using Morvalt::GenericUti::MathUtility::SecondsToTimeString;
using Morvalt::GenericUti::NumberDisplayUtility::Shorten;

TEST(MathUtility, SecondsToTimeString) {
    // Fractions of a second are cut, not rounded, and hours appear only from 3600 on: 3725 is 1 h,
    // 2 min and 5 s.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{3.0f, "00:03"},       {59.9f, "00:59"},      {61.0f, "01:01"}, {3599.0f, "59:59"},
                 {3600.0f, "01:00:00"}, {3725.0f, "01:02:05"}, {0.0f, "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(SecondsToTimeString(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(SecondsToTimeString(125), "02:05");
}

TEST(NumberDisplayUtility, ShortenIntegers) {
    // noTrailing drops ".0" only below a thousand. 999999 is still under the million bound, so
    // 999.999 rounds to "1000.0K".
    const struct {
        int number;
        bool noTrailing;
        const char* text;
    } cases[] = {{12, true, "12"},     {12, false, "12.0"},       {1500, true, "1.5K"},
                 {2000, true, "2.0K"}, {999999, true, "1000.0K"}, {1000000, true, "1.0M"},
                 {999, true, "999"},   {1250, false, "1.3K"},     {2500000, false, "2.5M"},
                 {0, true, "0"},       {-5, false, "-5.0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Shorten(c.number, c.noTrailing), c.text) << c.number;
    }
}

TEST(NumberDisplayUtility, ShortenFloatsUsesInclusiveBoundsAndIgnoresTheLocale) {
    // A locale with a decimal comma must not leak into game texts.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(Shorten(1000.0f, true), "1.0K");
    EXPECT_EQ(Shorten(999.5f, false), "999.5");
    // 0.25 is an exact tie and goes up; rounding ties to even would give 0.2.
    EXPECT_EQ(Shorten(0.25f, false), "0.3");
    EXPECT_EQ(Shorten(1000000.0f, false), "1.0M");
    // setlocale returns null when the locale is not installed; nothing was changed then.
    if (previous != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
}
