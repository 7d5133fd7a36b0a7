/*
 * Turns tagged text into styled runs in one pass from left to right. Parse cuts the text at angle
 * brackets, HandleTag changes the current style or refuses the tag, and Append stores the text in
 * between under the style in force. Open tags form a stack of saved styles, so closing one brings
 * back what held before it, and a tag left open holds to the end of the text. StripTags goes
 * through the same parse, so both agree on what is a tag.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace Platform::RichText {

namespace {

enum class Tag { Size, Bold, Italic, Underline, Strike, Colour };

// One entry in the stack of open tags; style is the one in force before the tag, to be restored
// when it closes.
struct Open {
    Tag tag;
    TextRun style;
};

// Names must match exactly, case included: B is not b and stays in the text.
std::optional<Tag> TagOfName(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, Tag>, 6> NAMES{{{"size", Tag::Size},
                                                                     {"b", Tag::Bold},
                                                                     {"i", Tag::Italic},
                                                                     {"u", Tag::Underline},
                                                                     {"s", Tag::Strike},
                                                                     {"color", Tag::Colour}}};
    for (const auto& [n, t] : NAMES) {
        if (n == name) {
            return t;
        }
    }
    return std::nullopt;
}

// Takes the whole text as one number or gives nothing. The copy provides the terminating null that
// strtof needs and a string_view does not promise; checking where strtof stopped refuses trailing
// characters, as in 12px.
std::optional<float> ParseNumber(std::string_view text) {
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || v < 0.0f) {
        return std::nullopt;
    }
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Applies an opening tag with its value to style; false when the tag or its value is not understood.
bool ApplyOpening(Tag tag, std::optional<std::string_view> value, TextRun& style) {
    // Size and colour must carry a value and the other tags must not, so a bare size and b=1 are
    // both refused.
    const bool needsValue = tag == Tag::Size || tag == Tag::Colour;
    if (needsValue != value.has_value()) {
        return false;
    }
    switch (tag) {
    case Tag::Size: {
        const bool percent = !value->empty() && value->back() == '%';
        const std::optional<float> n = ParseNumber(percent ? value->substr(0, value->size() - 1) : *value);
        if (!n) {
            return false;
        }
        // Percentages multiply through nesting: 50% inside 50% gives a sizeScale of 0.25. A pixel
        // size replaces the one before it.
        if (percent) {
            style.sizeScale *= *n / 100.0f;
        } else {
            style.pixelSize = *n;
        }
        return true;
    }
    case Tag::Colour:
        style.color = ParseColor(*value);
        return style.color.has_value();
    case Tag::Bold:
        style.bold = true;
        return true;
    case Tag::Italic:
        style.italic = true;
        return true;
    case Tag::Underline:
        style.underline = true;
        return true;
    case Tag::Strike:
        style.strikethrough = true;
        return true;
    }
    return false;
}

// Adds text under style, joining it to the last run when the styles match; empty text adds no run.
void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty()) {
        TextRun& last = runs.back();
        // Giving the probe the last run's text makes the comparison depend on style alone. Text
        // after an empty pair of b tags thus joins the run before them.
        TextRun probe = style;
        probe.text = last.text;
        if (probe == last) {
            last.text += text;
            return;
        }
    }
    TextRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

// Handles the tag body (between '<' and '>'); false when it is to be kept as literal text.
bool HandleTag(std::string_view body, TextRun& style, std::vector<Open>& open) {
    if (!body.empty() && body.front() == '/') {
        const std::optional<Tag> tag = TagOfName(body.substr(1));
        if (!tag || open.empty()) {
            return false;
        }
        // Close the innermost open tag of that kind and everything opened inside it.
        for (std::size_t i = open.size(); i-- > 0;) {
            if (open[i].tag == *tag) {
                // With b and then i open, a closing b ends both; a later closing i finds no match
                // and stays as text.
                style = open[i].style;
                open.resize(i);
                return true;
            }
        }
        return false;
    }
    const std::size_t eq = body.find('=');
    // Without an equals sign eq is npos, and substr then takes the whole body.
    const std::optional<Tag> tag = TagOfName(body.substr(0, eq));
    if (!tag) {
        return false;
    }
    const std::optional<std::string_view> value =
        eq == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(body.substr(eq + 1));
    // ApplyOpening may change the style even when it refuses the value, so it works on a copy and
    // a refused tag leaves the current style alone.
    TextRun next = style;
    if (!ApplyOpening(*tag, value, next)) {
        return false;
    }
    // The old style has to be saved before the next line overwrites it, or the closing tag could
    // not restore it.
    open.push_back({*tag, style});
    style = next;
    return true;
}

} // namespace

std::vector<TextRun> Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Open> open;
    TextRun style;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            Append(runs, style, text.substr(i));
            break;
        }
        Append(runs, style, text.substr(i, lt - i));
        const std::size_t gt = text.find('>', lt + 1);
        // No tag can be completed from here on, so the rest is literal text in the current style.
        if (gt == std::string_view::npos) {
            Append(runs, style, text.substr(lt));
            break;
        }
        if (!HandleTag(text.substr(lt + 1, gt - lt - 1), style, open)) {
            // A refused tag is kept with its brackets.
            Append(runs, style, text.substr(lt, gt - lt + 1));
        }
        i = gt + 1;
    }
    return runs;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text)) {
        plain += run.text;
    }
    return plain;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#' && (text.size() == 7 || text.size() == 9)) {
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        // Runs three times for 7 characters and four times for 9, so the short form keeps the
        // alpha of 1. In #FF8000 the pairs are 255, 128 and 0, giving 1, about 0.502 and 0.
        for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c) {
            const int hi = HexDigit(text[1 + c * 2]);
            const int lo = HexDigit(text[2 + c * 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    constexpr std::array<std::pair<std::string_view, Color>, 8> NAMED{{{"white", Color{1, 1, 1}},
                                                                       {"black", Color{0, 0, 0}},
                                                                       {"red", Color{1, 0, 0}},
                                                                       {"green", Color{0, 1, 0}},
                                                                       {"blue", Color{0, 0, 1}},
                                                                       {"yellow", Color{1, 0.92f, 0.016f}},
                                                                       {"orange", Color{1, 0.5f, 0}},
                                                                       {"grey", Color{0.5f, 0.5f, 0.5f}}}};
    // A text starting with # but of another length also gets here, and matches no name.
    for (const auto& [name, colour] : NAMED) {
        if (name == text) {
            return colour;
        }
    }
    return std::nullopt;
}

} // namespace Platform::RichText
