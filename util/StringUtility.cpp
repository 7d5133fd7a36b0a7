/*
 * Cuts, extracts and rewrites text around plain tokens, and converts between bytes and
 * dash-separated hex. The functions share no state: each reads its text through a view and returns
 * new strings, and the loops work on a private copy or a moving position. ExtractAll shows how
 * they combine, reading the first enclosed text with Extract and then taking that pair out with
 * RemoveByTokens before it looks again. A missing token ends the work with what was gathered so
 * far or with an empty result; the functions that take a warning sink can report it there.
 */
#include "util/StringUtility.h"

#include <cctype>
#include <charconv>

namespace Morvalt::GenericUti::StringUtility {

namespace {

bool IsBlank(char c) {
    // A fixed set of characters, so trimming does not change with the C locale as std::isspace
    // could.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold, hence the cast through unsigned char. One byte maps to one byte, so positions
        // found in the lowered copy also fit the original text.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

void Warn(const WarningSink& warn, const std::string& message) {
    if (warn) {
        warn(message);
    }
}

} // namespace

std::string Trim(std::string_view text) {
    // The empty test must come first: front() on an empty view is undefined, and an all-blank text
    // shrinks to nothing here.
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::pair<std::string, std::string> SplitHalf(std::string_view text, std::string_view splitToken,
                                              std::size_t startIndex, SeparateByTokenMode mode) {
    // Text before startIndex ends up in neither half. For "a=b=c" split at "=" from index 2, the
    // token is found at 3 and ExcludeToken gives "b" and "c". A startIndex past the end counts as
    // not found, which also keeps the substr calls below in range.
    const std::size_t i =
        startIndex <= text.size() ? text.find(splitToken, startIndex) : std::string_view::npos;
    if (i == std::string_view::npos) {
        return {};
    }
    // At most text.size(), where substr gives an empty second half instead of throwing.
    const std::size_t after = i + splitToken.size();
    switch (mode) {
    case SeparateByTokenMode::ExcludeToken:
        return {std::string(text.substr(startIndex, i - startIndex)), std::string(text.substr(after))};
    case SeparateByTokenMode::IncludeTokenInItem1:
        return {std::string(text.substr(startIndex, after - startIndex)), std::string(text.substr(after))};
    case SeparateByTokenMode::IncludeTokenInItem2:
        return {std::string(text.substr(startIndex, i - startIndex)), std::string(text.substr(i))};
    }
    return {};
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    std::string result(text);
    // An empty search would match at position 0 and put replace in front of the text, so it counts
    // as not found.
    const std::size_t at = search.empty() ? std::string::npos : result.find(search);
    if (at != std::string::npos) {
        result.replace(at, search.size(), replace);
    }
    return result;
}

std::string ReplaceFirst(std::string_view text, const std::vector<std::string>& search,
                         std::string_view replace) {
    std::string result(text);
    for (const std::string& entry : search) {
        // Each entry is searched in the text the earlier ones left, so their order matters: with
        // {"a", "b"} and "xb", "ab" becomes "xbb" and then "xxbb".
        result = ReplaceFirst(result, entry, replace);
    }
    return result;
}

std::string RemoveByTokens(std::string_view text, std::string_view openToken, std::string_view closeToken,
                           int count, const WarningSink& warn) {
    std::string result(text);
    if (result.empty() || openToken.empty() || closeToken.empty()) {
        return result;
    }
    // A negative count is never lowered, so the loop then runs until an open or a close token is
    // missing; a count of 0 removes nothing.
    while (result.find(openToken) != std::string::npos && count != 0) {
        const std::size_t s = result.find(openToken);
        std::size_t e = result.find(closeToken);
        // A close token that is the open token itself, or stands before it, closes nothing: the next one
        // does.
        if (e != std::string::npos && e < s + openToken.size()) {
            // With quotes as both tokens, '"a" b' has s and e at 0, and the search from 1 finds
            // the real close at 2.
            e = result.find(closeToken, s + openToken.size());
        }
        if (e == std::string::npos) {
            Warn(warn, "[StringUtility] RemoveByTokens: expecting another '" + std::string(closeToken) +
                           "' in this text:\n" + result);
            break;
        }
        // The removed span begins with the first open token, so its first match cannot lie before
        // s. Trimming happens only after a removal: a text without a pair keeps its outer blanks,
        // and blanks on both sides of a removed pair stay in the middle.
        result = Trim(ReplaceFirst(result, result.substr(s, e + closeToken.size() - s), ""));
        count = count > 0 ? count - 1 : count;
    }
    return result;
}

std::vector<std::string> SplitAfterToken(std::string_view text, std::string_view splitToken,
                                         bool suppressWarning, bool caseSensitive, const WarningSink& warn) {
    std::vector<std::string> pieces;
    if (splitToken.empty()) {
        return pieces;
    }
    const std::string token = caseSensitive ? std::string(splitToken) : Lower(splitToken);
    std::string rest(text);
    // A rest of a single character ends the loop unexamined and without a warning.
    while (rest.size() >= 2) {
        const std::string haystack = caseSensitive ? rest : Lower(rest);
        const std::size_t s = haystack.find(token);
        if (s == std::string::npos) {
            if (!suppressWarning) {
                Warn(warn, "[StringUtility] SeparateToList: expecting another '" + std::string(splitToken) +
                               "'\n in this text: " + rest + "\n\nLocated inside this text:\n" +
                               std::string(text));
            }
            break;
        }
        // A piece runs from one token up to the next, or to the end: "#a #b" gives "#a" and "#b".
        // Positions come from the haystack but the cut is made in rest, so pieces keep their
        // original case.
        std::size_t e = haystack.find(token, s + token.size());
        e = e == std::string::npos ? rest.size() : e;
        const std::string piece = rest.substr(s, e - s);
        pieces.push_back(Trim(piece));
        // Only the piece is taken out, so text in front of the first token stays in rest. It is
        // never returned, and if it is two characters or longer it leads to the warning once the
        // tokens run out.
        rest = Trim(ReplaceFirst(rest, piece, ""));
    }
    return pieces;
}

std::vector<std::string> SplitBeforeToken(std::string_view text, std::string_view splitToken,
                                          bool suppressWarning, bool caseSensitive, const WarningSink& warn) {
    std::vector<std::string> pieces;
    if (splitToken.empty()) {
        return pieces;
    }
    const std::string token = caseSensitive ? std::string(splitToken) : Lower(splitToken);
    std::string rest = Trim(text);
    while (rest.size() >= 2) {
        const std::size_t e = (caseSensitive ? rest : Lower(rest)).find(token);
        if (e == std::string::npos) {
            if (!suppressWarning) {
                Warn(warn, "[StringUtility] SeparateToList: expecting another '" + std::string(splitToken) +
                               "' in this text:\n" + rest);
            }
            break;
        }
        // The token stays at the end of its piece: "a; b;" gives "a;" and "b;". A tail with no
        // token after it is not returned.
        pieces.push_back(Trim(rest.substr(0, e + token.size())));
        rest = Trim(rest.substr(e + token.size()));
    }
    return pieces;
}

std::vector<std::string> SplitEsc(std::string_view text, std::string_view splitToken,
                                  std::string_view escaperOpeningToken,
                                  std::string_view escaperClosingToken) {
    std::vector<std::string> pieces;
    std::string current;
    int depth = 0;
    // Equal tokens, such as quotes, cannot nest: the first one opens and the next one closes.
    // Different tokens nest, and depth counts how many are open.
    const bool toggles = escaperOpeningToken == escaperClosingToken;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view at = text.substr(i);
        // Escaper tokens are tested before splitToken, so they win when both match at the same
        // place. Splitting happens only at depth 0: 'a,"b,c",d' split at "," gives three pieces,
        // the middle one with its quotes and comma.
        if (!escaperOpeningToken.empty() && at.starts_with(escaperOpeningToken) && (!toggles || depth == 0)) {
            ++depth;
            current += escaperOpeningToken;
            i += escaperOpeningToken.size();
        } else if (!escaperClosingToken.empty() && depth > 0 && at.starts_with(escaperClosingToken)) {
            --depth;
            current += escaperClosingToken;
            i += escaperClosingToken.size();
        } else if (!splitToken.empty() && depth == 0 && at.starts_with(splitToken)) {
            pieces.push_back(std::move(current));
            // A moved-from string is valid but its content is unspecified, so it must be cleared
            // before the next piece is collected.
            current.clear();
            i += splitToken.size();
        } else {
            current += text[i++];
        }
    }
    // The last piece is added even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(std::move(current));
    return pieces;
}

namespace {

std::string ExtractFrom(std::string_view text, std::size_t s, std::string_view openToken,
                        std::string_view closeToken, std::string_view defaultValue, bool suppressWarning,
                        const WarningSink& warn) {
    const auto report = [&](const std::string& message) {
        if (!suppressWarning) {
            Warn(warn,
                 "[StringUtility] ExtractByTokens: " + message + " in this text:\n" + std::string(text));
        }
    };
    if (s == std::string_view::npos || openToken.empty()) {
        report("cannot find '" + std::string(openToken) + "'");
        return {};
    }
    // Starting one past s lets equal one-character tokens find their partner instead of
    // themselves. s must already be known to be a real position, since npos + 1 would wrap to 0.
    const std::size_t e = text.find(closeToken, s + 1);
    if (e == std::string_view::npos || closeToken.empty()) {
        report("cannot find '" + std::string(closeToken) + "'");
        return {};
    }
    s += openToken.size();
    // Reached when the close token begins inside a longer open token, as "!" does in "<!": e is 1
    // and s is 2. Both are unsigned, so e - s would wrap.
    if (e < s) {
        report("Length is less than zero");
        return {};
    }
    std::string result = Trim(text.substr(s, e - s));
    // The default stands in only for a pair with blank content; a missing token has already
    // returned an empty string.
    return result.empty() && !defaultValue.empty() ? std::string(defaultValue) : result;
}

} // namespace

std::string Extract(std::string_view text, std::string_view openToken, std::string_view closeToken,
                    std::string_view defaultValue, bool suppressWarning, const WarningSink& warn) {
    return ExtractFrom(text, text.find(openToken), openToken, closeToken, defaultValue, suppressWarning,
                       warn);
}

std::string ExtractLast(std::string_view text, std::string_view openToken, std::string_view closeToken,
                        std::string_view defaultValue, bool suppressWarning, const WarningSink& warn) {
    // Only the last open token is tried: if no close token follows it, an earlier complete pair is
    // not used.
    return ExtractFrom(text, text.rfind(openToken), openToken, closeToken, defaultValue, suppressWarning,
                       warn);
}

std::vector<std::string> ExtractAll(std::string_view text, std::string_view openToken,
                                    std::string_view closeToken, std::string_view defaultValue,
                                    bool suppressWarning, const WarningSink& warn) {
    std::vector<std::string> all;
    std::string rest(text);
    // The list ends quietly once no opening token is left.
    while (!openToken.empty() && rest.find(openToken) != std::string::npos) {
        std::string next = Extract(rest, openToken, closeToken, defaultValue, suppressWarning, warn);
        // Empty means a missing close token or a blank pair without a default, and either ends the
        // list: "[a][][b]" gives just "a".
        if (next.empty()) {
            break;
        }
        all.push_back(std::move(next));
        // Removing the pair just read is what moves the loop on to the next one.
        rest = RemoveByTokens(rest, openToken, closeToken, 1, warn);
    }
    return all;
}

std::vector<std::size_t> IndexesOf(std::string_view text, std::string_view target) {
    std::vector<std::size_t> at;
    if (target.empty()) {
        return at;
    }
    // Stepping by one finds overlapping matches, so "aa" in "aaa" is at 0 and 1. MAX_INDEXES caps
    // the list.
    for (std::size_t i = text.find(target); i != std::string_view::npos && at.size() < MAX_INDEXES;
         i = text.find(target, i + 1)) {
        at.push_back(i);
    }
    return at;
}

std::string ReplaceTokens(std::string_view text, std::string_view oldOpen, std::string_view oldClose,
                          std::string_view newOpen, std::string_view newClose, const WarningSink& warn) {
    std::string result(text);
    if (oldOpen.empty() || oldClose.empty()) {
        return result;
    }
    for (std::size_t from = 0;;) {
        const std::size_t s = result.find(oldOpen, from);
        if (s == std::string::npos) {
            break;
        }
        const std::size_t e = result.find(oldClose, s + oldOpen.size());
        if (e == std::string::npos) {
            Warn(warn, "Expecting another: " + std::string(oldClose) + " in this text: " + std::string(text));
            break;
        }
        // The later token is replaced first, because a new open token of another length would
        // shift e.
        result.replace(e, oldClose.size(), newClose);
        result.replace(s, oldOpen.size(), newOpen);
        // Continues just behind the new close token, so inserted tokens are not matched again.
        // Turning "{a}" into "<<a>>" has e at 2 and gives 2 - 1 + 2 + 2 = 5, the end of the new
        // text.
        from = e - oldOpen.size() + newOpen.size() + newClose.size();
    }
    return result;
}

std::string GetHex(std::string_view text) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : text) {
        // Unsigned, so that the shift yields 0 to 15 for bytes above 0x7F too and stays inside
        // DIGITS.
        const auto byte = static_cast<unsigned char>(c);
        if (!hex.empty()) {
            hex += '-';
        }
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0x0F];
    }
    return hex;
}

std::string GetString(std::string_view hex) {
    std::string text;
    for (std::size_t start = 0; start < hex.size();) {
        std::size_t dash = hex.find('-', start);
        dash = dash == std::string_view::npos ? hex.size() : dash;
        const std::string_view pair = hex.substr(start, dash - start);
        unsigned int byte = 0;
        const auto [ptr, ec] = std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16);
        // A group that is empty, not wholly hex or above FF is skipped without ending the loop:
        // "48-zz-49" gives "HI".
        if (ec == std::errc() && ptr == pair.data() + pair.size() && byte <= 0xFF && !pair.empty()) {
            text += static_cast<char>(byte);
        }
        // After the last group dash equals hex.size(), so start passes the end and the loop stops.
        start = dash + 1;
    }
    return text;
}

} // namespace Morvalt::GenericUti::StringUtility
