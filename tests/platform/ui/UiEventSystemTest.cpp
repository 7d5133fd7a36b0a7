/*
 * Plays pointer and keyboard input into the UI and checks which element reacts. The event system
 * listens to the pointer device, so Press and Release take effect within the call, with no update
 * step between. A press goes to the topmost element that blocks it, and a click needs the release
 * on that same button. A press also decides which text field, if any, receives typed text.
 */
#include "platform/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/InputActionMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"

using Platform::Button;
using Platform::PointerDevice;
using Platform::Vec2;

namespace {

struct UiEventSystemTest : UiFixture {
    PointerDevice pointer;
    // Declared after the pointer because it is built from it, and destroyed before it.
    Platform::UiEventSystem events{scenes, pointer, screen};
    int clicks = 0;

    // A 100 x 100 button centred on (x, y) with an image that the pointer can hit.
    Button& AddButton(Platform::SceneObject& parent, const std::string& name, float x, float y) {
        Platform::LayoutRect& r = AddRect(parent, name, {0, 0}, {0, 0}, {100, 100}, {x, y});
        r.GetSceneObject().AddBehaviour<Platform::Image>();
        Button& b = r.GetSceneObject().AddBehaviour<Button>();
        // Buttons made here share one counter, so a test that must tell two apart gives one of
        // them its own listener.
        b.AddListener([this] { ++clicks; });
        return b;
    }

    void Tap(Vec2 down, Vec2 up) {
        pointer.Press(PointerDevice::MOUSE_ID, down);
        pointer.Release(PointerDevice::MOUSE_ID, up);
    }
};

} // namespace

TEST_F(UiEventSystemTest, APressAndReleaseOnAButtonClicksItAndTheGameStillSeesThePress) {
    Button& button = AddButton(canvasObject, "ok", 200, 200);
    Platform::InputActionMap map{pointer, "Player"};
    auto& tap = map.AddAction("Tap", Platform::InputAction::Type::Button,
                              Platform::InputAction::Control::PointerPress);
    int gamePresses = 0;
    tap.AddListener(this, Platform::InputPhase::Started,
                    [&](const Platform::InputContext&) { ++gamePresses; });
    // The map is enabled before the press so that its action can see it.
    map.Enable();

    pointer.Press(PointerDevice::MOUSE_ID, {210, 190});
    EXPECT_TRUE(button.IsPressed());
    pointer.Release(PointerDevice::MOUSE_ID, {210, 190});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);
    // The UI does not swallow the press: the button and the game's action each get it once.
    EXPECT_EQ(gamePresses, 1);
    EXPECT_TRUE(events.IsOverElement({200, 200}));
    EXPECT_FALSE(events.IsOverElement({400, 400}));
}

TEST_F(UiEventSystemTest, ReleasingAwayFromTheButtonOrPressingOutsideDoesNotClick) {
    AddButton(canvasObject, "ok", 200, 200);
    Tap({200, 200}, {400, 400});
    // The other way round: the release is over the button, but the press that went before it was
    // not.
    Tap({400, 400}, {200, 200});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventSystemTest, GroupsDecideWhatTakesThePress) {
    Button& below = AddButton(canvasObject, "below", 200, 200);
    // Drops the shared counter, so that clicks counts the card alone.
    below.RemoveAllListeners();
    int belowClicks = 0;
    below.AddListener([&] { ++belowClicks; });
    // Added after the button and stretched over the whole screen, the overlay lies on top of it
    // together with the card.
    Platform::LayoutRect& overlay = AddRect(canvasObject, "overlay", {0, 0}, {1, 1}, {0, 0});
    overlay.GetSceneObject().AddBehaviour<Platform::Image>();
    auto& group = overlay.GetSceneObject().AddBehaviour<Platform::CanvasGroup>();
    Button& card = AddButton(overlay.GetSceneObject(), "card", 200, 200);

    // On top and interactable: the card takes it.
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(clicks, 1);
    // Not interactable but blocking: nobody clicks.
    group.interactable = false;
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);
    // Not blocking: the press falls through to the button below.
    group.blocksRaycasts = false;
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(belowClicks, 1);
    // A button switched off by itself does not click either.
    group.interactable = true;
    group.blocksRaycasts = true;
    // The group allows clicks again, so only the card's own switch can hold this one back.
    card.interactable = false;
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, ListenersMayReplaceTheListenersWhileClicking) {
    Button& button = AddButton(canvasObject, "ok", 200, 200);
    button.RemoveAllListeners();
    int second = 0;
    button.AddListener([&] {
        // The running listener removes itself and then still uses what it captured, so the button
        // has to keep it alive until the call returns.
        button.RemoveAllListeners();
        button.AddListener([&] { ++second; });
    });
    Tap({200, 200}, {200, 200});
    // A listener added during a click waits for the next one.
    EXPECT_EQ(second, 0);
    Tap({200, 200}, {200, 200});
    EXPECT_EQ(second, 1);
}

TEST_F(UiEventSystemTest, APressOnATextFieldFocusesItForTyping) {
    Platform::LayoutRect& r = AddRect(canvasObject, "field", {0, 0}, {0, 0}, {200, 50}, {300, 100});
    auto& field = r.GetSceneObject().AddBehaviour<Platform::TextInput>();
    field.characterLimit = 4;
    // Nothing has the focus yet, so this text is dropped; otherwise it would use up the limit of
    // four.
    events.TypeText("ignored");
    Tap({300, 100}, {300, 100});
    ASSERT_EQ(events.FocusedInput(), &field);
    events.TypeText("h\xC3\xA9llo");
    // The limit counts characters, not bytes: the accented letter takes two bytes, so four
    // characters make five bytes.
    EXPECT_EQ(field.GetText(), "h\xC3\xA9ll");
    events.Backspace();
    events.Backspace();
    EXPECT_EQ(field.GetText(), "h\xC3\xA9");
    // Both bytes of the accented letter must go in one step, or half a character would stay
    // behind.
    events.Backspace();
    EXPECT_EQ(field.GetText(), "h");
    // A press on an empty spot takes the focus away.
    Tap({10, 900}, {10, 900});
    EXPECT_EQ(events.FocusedInput(), nullptr);
    EXPECT_FALSE(field.IsFocused());
}
