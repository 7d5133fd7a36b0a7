/*
 * Checks how marked-up text is split into runs that each carry their own style. Parse gives the
 * runs, StripTags only the text that is left, and ParseColor reads a single colour. A tag that
 * cannot be understood is kept as ordinary text, so no input characters are lost to a typing
 * mistake.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using Platform::Color;
using Platform::TextRun;
namespace RichText = Platform::RichText;

namespace {

// Carries the default style, so comparing a whole run with it also shows that no style leaked in.
TextRun Plain(std::string text) {
    TextRun r;
    r.text = std::move(text);
    return r;
}

} // namespace

TEST(RichText, PercentSizeScalesARunAndClosesBack) {
    const auto runs = RichText::Parse("12<size=75%>kg</size>!");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], Plain("12"));
    EXPECT_EQ(runs[1].text, "kg");
    EXPECT_FLOAT_EQ(runs[1].sizeScale, 0.75f);
    EXPECT_EQ(runs[2], Plain("!"));
}

TEST(RichText, StylesNestAndCombine) {
    const auto runs =
        RichText::Parse("<b>a<i>b<color=#FF000080>c</color></i></b><u>d</u><s>e</s><size=20>f</size>");
    // The three closing tags after c have no text between them and add no empty runs.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_TRUE(runs[0].bold && !runs[0].italic);
    EXPECT_TRUE(runs[1].bold && runs[1].italic && !runs[1].color);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_TRUE(runs[3].underline && !runs[3].bold);
    EXPECT_TRUE(runs[4].strikethrough);
    // A size without a percent sign is a pixel size and leaves the scale alone.
    EXPECT_EQ(runs[5].pixelSize, 20.0f);
}

TEST(RichText, UnknownOrBrokenTagsStayLiteral) {
    const std::pair<const char*, const char*> cases[] = {
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"a < b", "a < b"},
        {"</b>x", "</b>x"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<color=#12>x", "<color=#12>x"},
        {"<b=1>x", "<b=1>x"},
        {"open <b", "open <b"},
        {"<size=75%>kg", "kg"},
    };
    // A closing tag without an accepted opening stays literal too, as after size=big. The last
    // case is the contrast: a valid tag is removed even though it is never closed.
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(RichText::StripTags(in), out) << in;
    }
}

TEST(RichText, ColoursByHexOrName) {
    // Six digits carry no alpha, so the colour is opaque.
    EXPECT_EQ(RichText::ParseColor("#00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(RichText::ParseColor("red"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
    EXPECT_FALSE(RichText::ParseColor("purplish").has_value());
}
