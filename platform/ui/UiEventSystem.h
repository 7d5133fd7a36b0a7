// Brings pointer presses to the UI. It listens to the pointer device after the game's actions, so the
// game still sees every press; a press also goes to the topmost element under the pointer that can be
// hit (an image or label with raycastTarget, or a text field, under groups that block raycasts). The
// nearest button or text field on that element or above it takes the press if it is interactable: a
// button clicks on release over it, a text field takes the keyboard focus. Clicks are delivered at once,
// on the thread that feeds the pointer.
#pragma once

#include <string_view>
#include <vector>

#include "platform/input/PointerDevice.h"
#include "platform/reflect/Handle.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiLayoutPass.h"

namespace Platform {

class SceneManager;

class UiEventSystem {
public:
    UiEventSystem(const SceneManager& scenes, PointerDevice& pointer, const Screen& screen);
    ~UiEventSystem();
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // Whether a pointer at this screen position would hit a UI element.
    bool IsOverElement(Vec2 position) const;
    // The focused text field, or null.
    TextInput* FocusedInput() const { return focused_.Get(); }
    // Keyboard text for the focused field.
    void TypeText(std::string_view utf8);
    void Backspace();

private:
    struct Target {
        Behaviour* handler = nullptr;
        bool interactable = false;
        bool hit = false;
    };

    Target Find(Vec2 position) const;
    void OnPointer(const PointerEvent& event);
    void Focus(TextInput* input);

    const SceneManager* scenes_;
    PointerDevice* pointer_;
    const Screen* screen_;
    Handle<Button> pressed_;
    Handle<TextInput> focused_;
};

} // namespace Platform
