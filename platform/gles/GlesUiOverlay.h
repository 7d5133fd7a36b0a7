// Draws the UI canvases over the 3D scene through Dear ImGui's draw lists, rendered by our own GLES 3 code
// (no ImGui windows or input: only its shapes, text and font atlas). Layout is in screen units; drawing
// scales it to the physical pixels (ImGui's y runs down from the top). Text uses DejaVu Sans (regular, bold,
// oblique, bold oblique) found at run time, or ImGui's built-in font when it is not installed.
// Rotation of UI objects is not drawn: elements fill their screen-aligned bounds.
#pragma once

#include <array>
#include <string>

#include <GLES3/gl3.h>

#include "platform/gles/GlesProgram.h"
#include "platform/render/Screen.h"

struct ImDrawData;
struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace Platform {

class Camera;
class Image;
class Log;
class SceneManager;
class TextInput;
class TextLabel;
struct UiElement;

class GlesUiOverlay {
public:
    GlesUiOverlay(const Screen& screen, Log* log);
    ~GlesUiOverlay();
    GlesUiOverlay(const GlesUiOverlay&) = delete;
    GlesUiOverlay& operator=(const GlesUiOverlay&) = delete;

    // Lays out and draws every canvas; camera places world-targeted rectangles.
    void Render(const SceneManager& scenes, const Camera* camera);
    // Whether a TTF font was found (false: the built-in font is used).
    bool HasTrueTypeFont() const { return trueType_; }

private:
    // Fonts by style: regular, bold, italic, bold italic.
    enum FontStyle { REGULAR, BOLD, ITALIC, BOLD_ITALIC, STYLE_COUNT };

    void LoadFonts();
    void DrawImage(ImDrawList& list, const UiElement& e, const Image& image);
    void DrawLabel(ImDrawList& list, const UiElement& e, const TextLabel& label);
    void DrawInput(ImDrawList& list, const UiElement& e, const TextInput& input);
    void DrawData(const ImDrawData& data);

    const Screen* screen_;
    Log* log_;
    ImGuiContext* context_ = nullptr;
    std::array<ImFont*, STYLE_COUNT> fonts_{};
    bool trueType_ = false;
    GlesProgram program_;
    GLuint fontTexture_ = 0;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
};

} // namespace Platform
