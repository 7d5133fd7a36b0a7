/*
 * Turns the laid-out UI elements into ImGui draw lists and renders those lists with its own GL
 * program and buffers. The constructor creates the ImGui context, loads fonts, uploads the glyph
 * atlas and records the vertex layout. Render then starts an ImGui frame, adds each element's
 * image, input and label to the background list, closes the frame and hands the result to
 * DrawData. Positions go from screen units (y up) to pixels (y down) on the way into the list, and
 * DrawData flips y once more for the scissor.
 */
#include "platform/gles/GlesUiOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <imgui.h>

#include "platform/gles/GlesShaders.h"
#include "platform/gles/GlesUiText.h"
#include "platform/log/Log.h"
#include "platform/math/MathF.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiLayoutPass.h"

namespace Platform {

namespace {

// Glyphs are rasterised once at this size and scaled when drawn: as large as the largest text and icon
// letters of the reference screen (titles and pop-ups up to about 100 units), so that they are only ever
// drawn smaller than rasterised, which keeps them sharp.
constexpr float ATLAS_FONT_SIZE = 96.0f;
constexpr int ELLIPSE_SEGMENTS = 40;
// A text field's corner radius and the room between its sides and its text, in screen units.
constexpr float INPUT_CORNER = 4.0f;
constexpr float INPUT_MARGIN = 8.0f;
constexpr std::array<const char*, 4> FONT_FILES{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                                "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
constexpr std::array<const char*, 3> FONT_FOLDERS{
    "/usr/share/fonts/truetype/dejavu", "/usr/local/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF"};

// A rectangle's top-left and bottom-right corners in ImGui's pixels.
struct Box {
    ImVec2 topLeft;
    ImVec2 bottomRight;
};

// A point in screen units (y up) in ImGui's pixels (y down).
ImVec2 Drawn(const Screen& screen, Vec2 units) {
    // On a screen 1080 pixels high, a point 1000 pixels up is drawn at y = 1080 - 1000 = 80.
    const Vec2 p = screen.ToPixels(units);
    return {p.x, static_cast<float>(screen.pixelHeight) - p.y};
}

// The flip swaps the vertical ends: the top-left corner in pixels comes from the rectangle's
// smallest x and largest y.
Box Drawn(const Screen& screen, const Rect& units) {
    return {Drawn(screen, Vec2{units.min.x, units.Max().y}), Drawn(screen, Vec2{units.Max().x, units.min.y})};
}

ImU32 Pack(Color c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The outline of a sprite shape filling the box (ImGui pixels).
std::vector<ImVec2> Outline(Sprite::Shape shape, ImVec2 lo, ImVec2 hi) {
    // The points of each shape run clockwise on screen, the winding ImGui's convex fill expects
    // for its anti-aliased edge. Keep that order when adding a shape.
    const ImVec2 c((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    const ImVec2 h((hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f);
    switch (shape) {
    case Sprite::Shape::Circle: {
        std::vector<ImVec2> points;
        for (int i = 0; i < ELLIPSE_SEGMENTS; ++i) {
            // 40 segments make steps of 9 degrees. Separate half sizes for x and y turn the circle
            // into an ellipse in a box that is not square.
            const float a = 2.0f * Math::Pi * static_cast<float>(i) / ELLIPSE_SEGMENTS;
            points.emplace_back(c.x + std::cos(a) * h.x, c.y + std::sin(a) * h.y);
        }
        return points;
    }
    case Sprite::Shape::Diamond:
        return {ImVec2(c.x, lo.y), ImVec2(hi.x, c.y), ImVec2(c.x, hi.y), ImVec2(lo.x, c.y)};
    case Sprite::Shape::Square:
    case Sprite::Shape::RoundedSquare:
        break;
    }
    return {lo, ImVec2(hi.x, lo.y), hi, ImVec2(lo.x, hi.y)};
}

void FillShape(ImDrawList& list, Sprite::Shape shape, ImVec2 lo, ImVec2 hi, ImU32 colour) {
    if (shape == Sprite::Shape::RoundedSquare) {
        // The corner radius is a fifth of the shorter side: a box of 100 by 50 pixels gets 10.
        list.AddRectFilled(lo, hi, colour, std::min(hi.x - lo.x, hi.y - lo.y) * 0.2f);
        return;
    }
    const std::vector<ImVec2> outline = Outline(shape, lo, hi);
    list.AddConvexPolyFilled(outline.data(), static_cast<int>(outline.size()), colour);
}

} // namespace

// Keeps a pointer to screen, which must outlive the overlay and is read again for each frame, so a
// changed size or scale takes effect. A GL context must be current here and in the destructor.
GlesUiOverlay::GlesUiOverlay(const Screen& screen, Log* log)
    : screen_(&screen), log_(log), program_("ui", GlesShaders::UI_VERTEX, GlesShaders::UI_FRAGMENT, log) {
    context_ = ImGui::CreateContext();
    // CreateContext does not replace a context that is already current, so this one is selected
    // explicitly.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null names stop ImGui from keeping its settings and log files on disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    LoadFonts();

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This builds the atlas from the fonts added so far, so LoadFonts has to come first. The
    // pixels belong to the atlas and are not freed here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The GL texture name travels through ImGui as its texture id, and DrawData casts it back
    // before binding.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is stored in the vertex array, so binding vao_ in DrawData brings
    // ibo_ with it. That is also why the vertex array is unbound first, with ibo_ still attached.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Colours arrive as four bytes and are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

GlesUiOverlay::~GlesUiOverlay() {
    glDeleteTextures(1, &fontTexture_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    // The fonts in fonts_ belong to this context's atlas and go with it.
    ImGui::DestroyContext(context_);
}

// Takes the first folder that holds the regular face and looks no further, even if another folder
// has more styles. A missing style stays null, and GlesUiText substitutes another face for it.
void GlesUiOverlay::LoadFonts() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    for (const char* folder : FONT_FOLDERS) {
        const std::filesystem::path regular = std::filesystem::path(folder) / FONT_FILES[0];
        // Passing an error code keeps exists from throwing on a folder that cannot be read; it
        // then counts as absent.
        std::error_code ec;
        if (!std::filesystem::exists(regular, ec)) {
            continue;
        }
        for (std::size_t i = 0; i < FONT_FILES.size(); ++i) {
            const std::filesystem::path file = std::filesystem::path(folder) / FONT_FILES[i];
            if (std::filesystem::exists(file, ec)) {
                // The default ranges cover basic Latin and the Latin supplement; other characters
                // appear as the font's fallback glyph.
                fonts_[i] = atlas.AddFontFromFileTTF(file.c_str(), ATLAS_FONT_SIZE, nullptr,
                                                     atlas.GetGlyphRangesDefault());
            }
        }
        trueType_ = fonts_[REGULAR] != nullptr;
        break;
    }
    if (!trueType_) {
        if (log_ != nullptr) {
            log_->Warning("ui: no DejaVu Sans font found (fonts-dejavu-core); using the built-in font");
        }
        // Dropping whatever styles did load keeps the text in one typeface, with the built-in font
        // standing in for the others.
        fonts_ = {};
        fonts_[REGULAR] = atlas.AddFontDefault();
    }
}

void GlesUiOverlay::Render(const SceneManager& scenes, const Camera* camera) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize =
        ImVec2(static_cast<float>(screen_->pixelWidth), static_cast<float>(screen_->pixelHeight));
    // ImGui wants a positive time step. A fixed one is enough, because the shapes and text added
    // here do not depend on its clock.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // Elements are added in the order the layout returns them, so later ones cover earlier ones.
    // Within an object the image goes first, then the input, then the label, which keeps text
    // above its background.
    for (const UiElement& e : UiLayoutPass::Run(scenes, screen_->Size(), camera)) {
        if (const auto* image = e.object->GetBehaviour<Image>(); image != nullptr && image->enabled) {
            DrawImage(list, e, *image);
        }
        if (const auto* input = e.object->GetBehaviour<TextInput>(); input != nullptr && input->enabled) {
            DrawInput(list, e, *input);
        }
        if (const auto* label = e.object->GetBehaviour<TextLabel>(); label != nullptr && label->enabled) {
            DrawLabel(list, e, *label);
        }
    }
    ImGui::Render();
    DrawData(*ImGui::GetDrawData());
}

// The colour is the product of the image colour, the sprite's tint and the button's state colour,
// with the element's alpha applied last: alphas of 0.8, 0.5 and 1 on an element at 0.5 give 0.2.
void GlesUiOverlay::DrawImage(ImDrawList& list, const UiElement& e, const Image& image) {
    Color colour = image.color;
    if (image.sprite) {
        colour = Times(colour, image.sprite->tint);
    }
    if (const auto* button = e.object->GetBehaviour<Button>()) {
        colour = Times(colour, button->StateColor(e.interactable));
    }
    colour.a *= e.alpha;
    const ImU32 packed = Pack(colour);
    const Sprite::Shape shape = image.sprite ? image.sprite->shape : Sprite::Shape::Square;
    const Box box = Drawn(*screen_, e.bounds);
    const ImVec2 lo = box.topLeft;
    const ImVec2 hi = box.bottomRight;
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
        const std::vector<Vec2> fan = image.RadialFan(e.bounds);
        // Each triangle joins fan[0] to two neighbouring points, so 5 points give 3 triangles.
        // Writing the test as i + 1 < size makes a fan of fewer than 3 points draw nothing,
        // without unsigned wrap-around. The sprite's shape plays no part in a radial fill.
        for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
            list.AddTriangleFilled(Drawn(*screen_, fan[0]), Drawn(*screen_, fan[i]),
                                   Drawn(*screen_, fan[i + 1]), packed);
        }
    } else {
        // A linear fill shows the part of the whole shape inside the filled strip.
        const Box filled = Drawn(*screen_, image.FilledRect(e.bounds));
        // The shape keeps its full box, so a half-filled circle is cut rather than squeezed. The
        // pop must match this push, or later elements would be clipped to the same strip.
        list.PushClipRect(filled.topLeft, filled.bottomRight, true);
        FillShape(list, shape, lo, hi, packed);
        list.PopClipRect();
    }
    if (image.sprite && !image.sprite->label.empty()) {
        GlesTextStyle style;
        style.fonts = fonts_;
        // The letters take 60% of the box height, 30 pixels in a box of 50. They are white at the
        // element's alpha, so tint and button state do not colour them.
        style.fontSize = (hi.y - lo.y) * 0.6f;
        style.color = {1.0f, 1.0f, 1.0f, e.alpha};
        style.richText = false;
        GlesUiText::Draw(list, style, image.sprite->label, lo.x, lo.y, hi.x, hi.y);
    }
}

void GlesUiOverlay::DrawLabel(ImDrawList& list, const UiElement& e, const TextLabel& label) {
    const Box box = Drawn(*screen_, e.bounds);
    GlesTextStyle style;
    style.fonts = fonts_;
    // Text scales with its object (icons and pop-ups animate their scale) and with the screen.
    const float rectHeight = e.rect->GetRect().Height();
    // The ratio of drawn to unscaled height is the object's own scale. A rectangle 40 high drawn
    // at 60 gives 1.5, so font size 20 at screen scale 2 becomes 60 pixels. A height of zero falls
    // back to 1 to avoid the division.
    const float scale = rectHeight > 0.0f ? e.bounds.Height() / rectHeight : 1.0f;
    style.fontSize = label.fontSize * scale * screen_->scale;
    style.color = {label.color.r, label.color.g, label.color.b, label.color.a * e.alpha};
    style.align = label.align;
    style.verticalAlign = label.verticalAlign;
    style.richText = label.richText;
    GlesUiText::Draw(list, style, label.text, box.topLeft.x, box.topLeft.y, box.bottomRight.x,
                     box.bottomRight.y);
}

void GlesUiOverlay::DrawInput(ImDrawList& list, const UiElement& e, const TextInput& input) {
    // Corner, margin and font size are in screen units and need this factor to become pixels: at
    // 1.5 the 8-unit margin is 12 pixels.
    const float s = screen_->scale;
    const Box box = Drawn(*screen_, e.bounds);
    const ImVec2 lo = box.topLeft;
    const ImVec2 hi = box.bottomRight;
    Color back = input.backgroundColor;
    back.a *= e.alpha;
    list.AddRectFilled(lo, hi, Pack(back), INPUT_CORNER * s);
    GlesTextStyle style;
    style.fonts = fonts_;
    style.fontSize = input.fontSize * s;
    style.align = TextLabel::Align::Left;
    // Typed text is shown literally, so markup entered by the player does not restyle the field.
    style.richText = false;
    const bool empty = input.text.empty();
    style.color =
        empty ? Color{0.5f, 0.5f, 0.5f, e.alpha}
              : Color{input.textColor.r, input.textColor.g, input.textColor.b, input.textColor.a * e.alpha};
    // The caret is a bar added to the end of the drawn string. It therefore follows the
    // placeholder when a focused field is empty, and it takes part in the measured width.
    const std::string shown = (empty ? input.placeholder : input.text) + (input.IsFocused() ? "|" : "");
    GlesUiText::Draw(list, style, shown, lo.x + INPUT_MARGIN * s, lo.y, hi.x - INPUT_MARGIN * s, hi.y);
}

void GlesUiOverlay::DrawData(const ImDrawData& data) {
    if (!program_.IsValid() || data.CmdListsCount == 0) {
        return;
    }
    const float w = static_cast<float>(screen_->pixelWidth);
    const float h = static_cast<float>(screen_->pixelHeight);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that it accumulates coverage: 0.5 drawn over 0.5 leaves 0.5 +
    // 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // The scene's depth must not hide the UI. Depth test and culling stay off and blending stays
    // on after this call, so later 3D drawing has to set what it needs, as GlesShadowMap::Begin
    // does for the first two.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_.Id());
    glUniform2f(program_.Uniform("uScreen"), w, h);
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array's state.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // ImGui can be built with 16-bit or 32-bit indices, and the type passed to GL has to match.
    const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& cmds = *data.CmdLists[n];
        // Each list replaces the contents of both buffers, so its commands must be drawn before
        // the next list is uploaded.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cmds.VtxBuffer.Size) * sizeof(ImDrawVert),
                     cmds.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(cmds.IdxBuffer.Size) * sizeof(ImDrawIdx), cmds.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : cmds.CmdBuffer) {
            const ImVec4 clip = cmd.ClipRect;
            // A clip rectangle with no area shows nothing, and a negative size would be a GL error
            // in glScissor.
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // GL measures the scissor box from the bottom. With h = 1080, a clip from y = 100 to
            // 300 starts at 1080 - 300 = 780 and is 200 high.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(h - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
            // IdxOffset counts indices while GL wants bytes: offset 300 with 2-byte indices is
            // 600.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                reinterpret_cast<const void*>(static_cast<std::size_t>(cmd.IdxOffset) * sizeof(ImDrawIdx)));
        }
    }
    // The scissor also limits glClear, so leaving it on would confine the next clear to the last
    // clip rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

} // namespace Platform
