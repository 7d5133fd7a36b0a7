// Text helpers: halves around a token, replacing and removing token-enclosed pieces, splitting into pieces
// that start or end with a token, extracting what tokens enclose, and hexadecimal byte texts. Malformed
// input (a missing token) is reported through the warning sink the caller gives (none: silent) with the
// messages below, and the helpers return what they have so far or the empty string; they never throw.
// Positions are byte offsets into UTF-8 text; "trimmed" removes ASCII white space at both ends.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvalt::GenericUti::StringUtility {

// Where a warning goes; empty: nowhere.
using WarningSink = std::function<void(std::string_view message)>;

enum class SeparateByTokenMode { ExcludeToken = 0, IncludeTokenInItem1 = 1, IncludeTokenInItem2 = 2 };

// text without ASCII white space at either end.
std::string Trim(std::string_view text);

// The text from startIndex up to the first splitToken at or after it, and the text after the token; mode
// decides which half keeps the token. Two empty halves when there is no token (or an unknown mode).
std::pair<std::string, std::string> SplitHalf(std::string_view text, std::string_view splitToken,
                                              std::size_t startIndex = 0,
                                              SeparateByTokenMode mode = SeparateByTokenMode::ExcludeToken);

// text with its first occurrence of search replaced; with a list, once per entry in list order.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
std::string ReplaceFirst(std::string_view text, const std::vector<std::string>& search,
                         std::string_view replace);

// text with up to count pieces from an openToken through the next closeToken removed, trimming after each
// removal (count -1: all). Without a closeToken: "[StringUtility] RemoveByTokens: expecting another
// '<close>' in this text:\n<text>", and the text as it is then.
std::string RemoveByTokens(std::string_view text, std::string_view openToken, std::string_view closeToken,
                           int count = -1, const WarningSink& warn = {});

// The trimmed pieces of text that start with splitToken, each running to the next token; text before the
// first token is dropped, and reported ("[StringUtility] SeparateToList: expecting another ...") when it
// is at least 2 characters long, unless suppressWarning.
std::vector<std::string> SplitAfterToken(std::string_view text, std::string_view splitToken,
                                         bool suppressWarning = false, bool caseSensitive = true,
                                         const WarningSink& warn = {});
// The trimmed pieces of text that each end with splitToken; a leftover after the last token of at least 2
// characters is reported unless suppressWarning.
std::vector<std::string> SplitBeforeToken(std::string_view text, std::string_view splitToken,
                                          bool suppressWarning = false, bool caseSensitive = true,
                                          const WarningSink& warn = {});
// The pieces between splitTokens, skipping tokens inside balanced escaper pairs (nested pairs included).
std::vector<std::string> SplitEsc(std::string_view text, std::string_view splitToken,
                                  std::string_view escaperOpeningToken, std::string_view escaperClosingToken);

// The trimmed text between the first openToken and the next closeToken; defaultValue when that is empty.
// A missing token gives the empty string and "[StringUtility] ExtractByTokens: cannot find '<token>' in
// this text:\n<text>" unless suppressWarning.
std::string Extract(std::string_view text, std::string_view openToken, std::string_view closeToken,
                    std::string_view defaultValue = "", bool suppressWarning = false,
                    const WarningSink& warn = {});
// Every such text, in order; an empty one ends the list.
std::vector<std::string> ExtractAll(std::string_view text, std::string_view openToken,
                                    std::string_view closeToken, std::string_view defaultValue = "",
                                    bool suppressWarning = false, const WarningSink& warn = {});
// As Extract, from the last openToken.
std::string ExtractLast(std::string_view text, std::string_view openToken, std::string_view closeToken,
                        std::string_view defaultValue = "", bool suppressWarning = false,
                        const WarningSink& warn = {});

// Every start position of target in text, overlapping ones included, at most MAX_INDEXES of them.
inline constexpr std::size_t MAX_INDEXES = 251;
std::vector<std::size_t> IndexesOf(std::string_view text, std::string_view target);

// text with each oldOpen ... oldClose pair turned into newOpen ... newClose (the same marker may open and
// close). An unpaired opener is reported ("Expecting another: <token> in this text: <text>") and kept.
std::string ReplaceTokens(std::string_view text, std::string_view oldOpen, std::string_view oldClose,
                          std::string_view newOpen, std::string_view newClose, const WarningSink& warn = {});

// The UTF-8 bytes of text as upper-case hexadecimal pairs joined by '-' ("F0-9F-98-81"), and back; a pair
// that is no hexadecimal number reads as nothing.
std::string GetHex(std::string_view text);
std::string GetString(std::string_view hex);

} // namespace Morvalt::GenericUti::StringUtility
