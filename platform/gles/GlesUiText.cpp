/*
 * Breaks styled text into lines of measured pieces, then places and draws them in a box. Draw
 * calls LinesOf, which splits the runs at newlines and has PieceOf resolve font, size, colour and
 * width for each part. Everything is measured before anything is drawn, because alignment needs
 * the width of each line and the total height. Text is neither wrapped nor clipped to the box.
 */
#include "platform/gles/GlesUiText.h"

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include <imgui.h>

#include "platform/ui/RichText.h"

namespace Platform::GlesUiText {

namespace {

// The part of one run that falls on one line; a run containing newlines yields several.
struct Piece {
    std::string text;
    ImFont* font = nullptr;
    bool fakeBold = false;
    float size = 0.0f;
    Color color;
    bool underline = false;
    bool strike = false;
    float width = 0.0f;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

ImU32 Pack(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

Piece PieceOf(const GlesTextStyle& style, const TextRun& run, std::string text) {
    Piece p;
    // Bold adds 1 and italic adds 2, matching the order of the style's fonts: bold italic is 3.
    const std::size_t want = (run.bold ? 1u : 0u) + (run.italic ? 2u : 0u);
    p.font = style.fonts[want];
    if (p.font == nullptr) {
        // Keep the slant when there is an italic face, and fake the weight.
        p.font = run.italic && style.fonts[2] != nullptr ? style.fonts[2] : style.fonts[0];
        p.fakeBold = run.bold;
    }
    // A pixel size set by the run replaces the style's size, and the run's scale applies to
    // either: 32 at scale 0.5 gives 16.
    p.size = run.pixelSize.value_or(style.fontSize) * run.sizeScale;
    const Color c = run.color.value_or(style.color);
    p.color = {c.r, c.g, c.b, c.a * style.color.a};
    p.underline = run.underline;
    p.strike = run.strikethrough;
    p.text = std::move(text);
    // The extra pixel makes room for the second copy of a faked bold, so the next piece does not
    // touch it.
    p.width = p.font->CalcTextSizeA(p.size, FLT_MAX, 0.0f, p.text.c_str()).x + (p.fakeBold ? 1.0f : 0.0f);
    return p;
}

std::vector<Line> LinesOf(const GlesTextStyle& style, std::string_view text) {
    std::vector<TextRun> runs;
    if (style.richText) {
        runs = RichText::Parse(text);
    } else {
        runs.emplace_back();
        runs.back().text = std::string(text);
    }
    // There is at least one line, and a new one starts only at a newline, so consecutive runs
    // share a line. Text ending in a newline gets an empty last line that counts towards the
    // height.
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        std::size_t start = 0;
        while (true) {
            const std::size_t nl = run.text.find('\n', start);
            const std::string part =
                run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) {
                lines.back().pieces.push_back(PieceOf(style, run, part));
            }
            if (nl == std::string::npos) {
                break;
            }
            lines.emplace_back();
            start = nl + 1;
        }
    }
    for (Line& line : lines) {
        // An empty line is as high as the style's font. A line with pieces starts again from 0, so
        // small text can make it lower than that.
        line.height = style.fontSize;
        if (!line.pieces.empty()) {
            line.height = 0.0f;
        }
        for (const Piece& p : line.pieces) {
            line.width += p.width;
            line.height = std::max(line.height, p.size);
        }
    }
    return lines;
}

} // namespace

void Draw(ImDrawList& list, const GlesTextStyle& style, std::string_view text, float left, float top,
          float right, float bottom) {
    // A zero size would draw at the font's own size (an element scaled to nothing shows no text).
    if (style.fonts[0] == nullptr || text.empty() || !(style.fontSize > 0.0f)) {
        // Writing the size test as a negated comparison also turns away NaN.
        return;
    }
    const std::vector<Line> lines = LinesOf(style, text);
    float total = 0.0f;
    for (const Line& line : lines) {
        total += line.height;
    }
    float y = top;
    if (style.verticalAlign == TextLabel::VerticalAlign::Middle) {
        // In a box from 0 to 100, lines totalling 40 start at 30. A total of 140 starts at -20 and
        // sticks out equally at both ends.
        y = (top + bottom - total) * 0.5f;
    } else if (style.verticalAlign == TextLabel::VerticalAlign::Bottom) {
        y = bottom - total;
    }
    for (const Line& line : lines) {
        float x = left;
        if (style.align == TextLabel::Align::Center) {
            x = (left + right - line.width) * 0.5f;
        } else if (style.align == TextLabel::Align::Right) {
            x = right - line.width;
        }
        for (const Piece& p : line.pieces) {
            const float pieceTop = y + line.height - p.size;
            const ImU32 colour = Pack(p.color);
            list.AddText(p.font, p.size, ImVec2(x, pieceTop), colour, p.text.c_str());
            if (p.fakeBold) {
                list.AddText(p.font, p.size, ImVec2(x + 1.0f, pieceTop), colour, p.text.c_str());
            }
            // Lines are 6% of the text size, 3 pixels at size 50, but at least one pixel so that
            // small text keeps them visible.
            const float thickness = std::max(1.0f, p.size * 0.06f);
            if (p.underline) {
                const float uy = pieceTop + p.size * 0.95f;
                list.AddLine(ImVec2(x, uy), ImVec2(x + p.width, uy), colour, thickness);
            }
            if (p.strike) {
                const float sy = pieceTop + p.size * 0.55f;
                list.AddLine(ImVec2(x, sy), ImVec2(x + p.width, sy), colour, thickness);
            }
            x += p.width;
        }
        y += line.height;
    }
}

} // namespace Platform::GlesUiText
