// A one-line UI text field. A press on it focuses it (and shows the on-screen keyboard where there is one);
// typed text is appended while it has focus, up to characterLimit characters (0: no limit).
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class TextInput final : public Behaviour {
    PLATFORM_BEHAVIOUR(TextInput)

public:
    std::string text;
    std::string placeholder;
    float fontSize = 28.0f;
    Color textColor = Color::Black();
    Color backgroundColor = Color::White();
    int characterLimit = 0;
    bool interactable = true;

    template <class V> void Visit(V& v) {
        v("text", text);
        v("placeholder", placeholder);
        v("fontSize", fontSize);
        v("textColor", textColor);
        v("backgroundColor", backgroundColor);
        v("characterLimit", characterLimit);
        v("interactable", interactable);
    }
    // Reports a font size not above 0 and a negative character limit.
    void Validate(FieldIssues& issues);

    const std::string& GetText() const { return text; }
    bool IsFocused() const { return focused_; }
    // Appends UTF-8 text, keeping whole characters within the limit.
    void Type(std::string_view utf8);
    // Removes the last whole UTF-8 character.
    void Backspace();

private:
    friend class UiEventSystem;

    bool focused_ = false;
};

} // namespace Platform
