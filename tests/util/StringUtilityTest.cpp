// The string helpers: halves, replacements, token-enclosed pieces, splits, extraction and hex texts, with
// the warnings they send for malformed text.
#include "util/StringUtility.h"

#include <gtest/gtest.h>

namespace SU = Morvalt::GenericUti::StringUtility;
using Mode = SU::SeparateByTokenMode;
using Pieces = std::vector<std::string>;

namespace {

// Collects the warnings a helper sends.
struct Warnings {
    std::vector<std::string> messages;
    SU::WarningSink Sink() {
        // The sink holds a pointer to this object, so the object must outlive it and stay where it
        // is. Each message is copied into a string because the view may end with the call.
        return [this](std::string_view m) { messages.emplace_back(m); };
    }
};

} // namespace

TEST(StringUtility, SplitHalfCutsAtTheFirstTokenFromTheStart) {
    struct Case {
        const char* text;
        std::size_t start;
        Mode mode;
        const char* first;
        const char* second;
    };
    // Text before the start position is dropped, so "a=b=c" from 2 gives b and c. Without a token,
    // or with a start past the end, both halves are empty; the whole text does not go into the
    // first. Spaces are kept.
    const Case cases[] = {
        {"name=value", 0, Mode::ExcludeToken, "name", "value"},
        {"name=value", 0, Mode::IncludeTokenInItem1, "name=", "value"},
        {"name=value", 0, Mode::IncludeTokenInItem2, "name", "=value"},
        {"a=b=c", 2, Mode::ExcludeToken, "b", "c"},
        {" a = b ", 0, Mode::ExcludeToken, " a ", " b "},
        {"no token", 0, Mode::ExcludeToken, "", ""},
        {"a=b", 9, Mode::ExcludeToken, "", ""},
    };
    for (const Case& c : cases) {
        const auto [first, second] = SU::SplitHalf(c.text, "=", c.start, c.mode);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

TEST(StringUtility, ReplaceFirstReplacesOnlyTheFirstOccurrenceOfEachSearch) {
    EXPECT_EQ(SU::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(SU::ReplaceFirst("abc", "x", "+"), "abc");
    // An empty search text changes nothing.
    EXPECT_EQ(SU::ReplaceFirst("abc", "", "+"), "abc");
    // Each entry uses up one occurrence, so the repeated "[a]" removes the second one and only the
    // two spaces remain.
    EXPECT_EQ(SU::ReplaceFirst("[a] [b] [a]", Pieces{"[a]", "[b]", "[a]"}, ""), "  ");
}

TEST(StringUtility, RemoveByTokensRemovesEnclosedPiecesAndWarnsOfAnUnclosedOne) {
    // Only the enclosed piece goes; the spaces on both sides of it stay, hence the double spaces.
    // The ends of the result are trimmed, as the " [x] keep " case shows.
    EXPECT_EQ(SU::RemoveByTokens("a [x] b [y] c", "[", "]"), "a  b  c");
    // The number limits how many pieces are removed; the -1 further down sets no limit.
    EXPECT_EQ(SU::RemoveByTokens("a [x] b [y] c", "[", "]", 1), "a  b [y] c");
    EXPECT_EQ(SU::RemoveByTokens(" [x] keep ", "[", "]"), "keep");
    EXPECT_EQ(SU::RemoveByTokens("", "[", "]"), "");
    EXPECT_EQ(SU::RemoveByTokens("/* note */ text /* more */", "/*", "*/"), "text");
    Warnings w;
    // The closed piece is removed before the open one is noticed, so the warning quotes the text
    // as already cut.
    EXPECT_EQ(SU::RemoveByTokens("a [x] b [y c", "[", "]", -1, w.Sink()), "a  b [y c");
    EXPECT_EQ(w.messages,
              Pieces{"[StringUtility] RemoveByTokens: expecting another ']' in this text:\na  b [y c"});
}

TEST(StringUtility, SplitAfterTokenGivesPiecesThatStartWithTheToken) {
    EXPECT_EQ(SU::SplitAfterToken("#a 1 #b 2", "#"), (Pieces{"#a 1", "#b 2"}));
    EXPECT_EQ(SU::SplitAfterToken("x #a", "#"), Pieces{"#a"}) << "a single leftover goes silently";
    // The last argument turns case matching off, so "[a]" also finds "[A]"; the pieces keep the
    // case of the source.
    EXPECT_EQ(SU::SplitAfterToken("[A] one [a] two", "[a]", false, false), (Pieces{"[A] one", "[a] two"}));
    Warnings w;
    // Text before the first token belongs to no piece: "xy" is left out of the result and
    // reported.
    EXPECT_EQ(SU::SplitAfterToken("xy #a", "#", false, true, w.Sink()), Pieces{"#a"});
    EXPECT_EQ(
        w.messages,
        Pieces{"[StringUtility] SeparateToList: expecting another '#'\n in this text: xy\n\nLocated inside "
               "this text:\nxy #a"});
    // Only the third argument differs from the call above; it silences the warning, so the count
    // stays at 1.
    EXPECT_EQ(SU::SplitAfterToken("xy #a", "#", true, true, w.Sink()), Pieces{"#a"});
    EXPECT_EQ(w.messages.size(), 1u) << "suppressed";
}

TEST(StringUtility, SplitBeforeTokenAndSplitEscCutAroundTheToken) {
    // The token stays at the end of its piece and the space after "one;" is trimmed away.
    EXPECT_EQ(SU::SplitBeforeToken("one; two;three;", ";"), (Pieces{"one;", "two;", "three;"}));
    Warnings w;
    // Text after the last token is not returned as a piece; it appears only in the warning.
    EXPECT_EQ(SU::SplitBeforeToken("one; rest", ";", false, true, w.Sink()), Pieces{"one;"});
    EXPECT_EQ(w.messages,
              Pieces{"[StringUtility] SeparateToList: expecting another ';' in this text:\nrest"});
    // Commas inside the braces do not cut, and nesting is counted: the first closing brace ends
    // only the inner pair.
    EXPECT_EQ(SU::SplitEsc("a,{b,{c,d}},e", ",", "{", "}"), (Pieces{"a", "{b,{c,d}}", "e"}));
    // The opening and closing marks may be the same, as with quotes, and they stay in the piece.
    EXPECT_EQ(SU::SplitEsc(R"(x,"y,z",w)", ",", "\"", "\""), (Pieces{"x", R"("y,z")", "w"}));
    // An empty text gives one empty piece, not an empty list.
    EXPECT_EQ(SU::SplitEsc("", ",", "{", "}"), Pieces{""});
}

TEST(StringUtility, ExtractTakesTheTrimmedTextBetweenTokens) {
    EXPECT_EQ(SU::Extract("say (hello) now", "(", ")"), "hello");
    // The blank between the tokens trims to nothing, which counts as not found and gives the
    // fallback.
    EXPECT_EQ(SU::Extract("say ( ) now", "(", ")", "nothing"), "nothing");
    EXPECT_EQ(SU::ExtractLast("(a) (b)", "(", ")"), "b");
    EXPECT_EQ(SU::ExtractAll("(a)(b)", "(", ")"), (Pieces{"a", "b"}));
    EXPECT_EQ(SU::ExtractAll("{x} text {y: 1}", "{", "}"), (Pieces{"x", "y: 1"}));
    EXPECT_EQ(SU::ExtractAll("(a)()(b)", "(", ")"), Pieces{"a"}) << "an empty piece ends the list";
    Warnings w;
    // Both tokens are absent here, yet only the opening one is reported. The successful call at
    // the end adds no message, so two are expected.
    EXPECT_EQ(SU::Extract("no tokens", "(", ")", "", false, w.Sink()), "");
    EXPECT_EQ(SU::Extract("open ( only", "(", ")", "", false, w.Sink()), "");
    EXPECT_EQ(SU::Extract("x (y) z", "(", ")", "", true, w.Sink()), "y");
    EXPECT_EQ(w.messages,
              (Pieces{"[StringUtility] ExtractByTokens: cannot find '(' in this text:\nno tokens",
                      "[StringUtility] ExtractByTokens: cannot find ')' in this text:\nopen ( only"}));
}

TEST(StringUtility, IndexesOfCountsOverlappingMatchesUpToALimit) {
    // The search moves on by one character after a match, not by the token's length, so "aa" is
    // found at 0, 1 and 2.
    EXPECT_EQ(SU::IndexesOf("aaaa", "aa"), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(SU::IndexesOf("abc", "").empty());
    // The list stops at MAX_INDEXES, so the text needs at least that many matches for this check
    // to hold.
    EXPECT_EQ(SU::IndexesOf(std::string(300, 'x'), "x").size(), SU::MAX_INDEXES);
}

TEST(StringUtility, ReplaceTokensSwapsEachPairOfMarkers) {
    // When both markers are the same they take turns, the first as opening and the next as
    // closing.
    EXPECT_EQ(SU::ReplaceTokens("a **b** c **d**", "**", "**", "<b>", "</b>"), "a <b>b</b> c <b>d</b>");
    EXPECT_EQ(SU::ReplaceTokens("[x] and [y]", "[", "]", "{", "}"), "{x} and {y}");
    Warnings w;
    // The third star has no partner and stays as it is. The warning quotes the whole input, not
    // the partly replaced text.
    EXPECT_EQ(SU::ReplaceTokens("*a* *b", "*", "*", "<i>", "</i>", w.Sink()), "<i>a</i> *b");
    EXPECT_EQ(w.messages, Pieces{"Expecting another: * in this text: *a* *b"});
}

TEST(StringUtility, HexTextsAreTheUtf8BytesAndBack) {
    // One character outside the basic plane is four bytes in UTF-8, so it gives four pairs and not
    // one code point.
    EXPECT_EQ(SU::GetHex("\xF0\x9F\x98\x81"), "F0-9F-98-81");
    EXPECT_EQ(SU::GetHex("Az"), "41-7A");
    EXPECT_EQ(SU::GetString("F0-9F-98-81"), "\xF0\x9F\x98\x81");
    EXPECT_EQ(SU::GetString("41-zz-42"), "AB") << "a pair that is no number reads as nothing";
    EXPECT_EQ(SU::GetString(SU::GetHex("round trip")), "round trip");
}
