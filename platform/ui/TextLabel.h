// A UI text label drawn in its layout rectangle. With richText on, the tags of RichText apply.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class TextLabel final : public Behaviour {
    PLATFORM_BEHAVIOUR(TextLabel)

public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    Color color = Color::White();
    // Height of a line at 100 %, in screen units.
    float fontSize = 32.0f;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool richText = true;
    // Whether the pointer can hit the label (and the button under it with it).
    bool raycastTarget = false;

    template <class V> void Visit(V& v) {
        v("text", text);
        v("color", color);
        v("fontSize", fontSize);
        v("align", align);
        v("verticalAlign", verticalAlign);
        v("richText", richText);
        v("raycastTarget", raycastTarget);
    }
    // Reports a font size not above 0.
    void Validate(FieldIssues& issues) { RequirePositive(fontSize, 32.0f, "fontSize", issues); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    void SetColor(Color c) { color = c; }
};

} // namespace Platform
