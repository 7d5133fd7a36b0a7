/*
 * Routes pointer events and typed text to buttons and text fields. Find does the hit testing over
 * a fresh list of laid-out elements, and OnPointer acts on its result: a press sets the focus and
 * remembers a button, and the release tests again before it clicks. Between events the state is
 * held in two handles, pressed_ and focused_, mirrored by flags on the button and the field
 * themselves, so each handle and its flag must change together.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"

namespace Platform {

namespace {

// Images and labels count only while enabled; a text field counts by its presence alone.
bool IsRaycastTarget(const SceneObject& o) {
    const auto* image = o.GetBehaviour<Image>();
    const auto* label = o.GetBehaviour<TextLabel>();
    return (image != nullptr && image->enabled && image->raycastTarget) ||
           (label != nullptr && label->enabled && label->raycastTarget) ||
           o.GetBehaviour<TextInput>() != nullptr;
}

// Whether p lies inside the convex quad (either winding).
bool InsideQuad(const std::array<Vec2, 4>& q, Vec2 p) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = q[i];
        const Vec2 b = q[(i + 1) % 4];
        // The sign tells on which side of the edge p lies. For a square from 0, 0 to 10, 10 the
        // point 5, 5 gives 50 on each edge, while 15, 5 gives both 50 and -50 and is outside. A
        // point on an edge gives 0 there and counts as inside.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

} // namespace

UiEventSystem::UiEventSystem(const SceneManager& scenes, PointerDevice& pointer, const Screen& screen)
    : scenes_(&scenes), pointer_(&pointer), screen_(&screen) {
    // The callback captures this, so the listener must be removed before the object goes; the
    // destructor does that, and copying is disabled.
    pointer_->AddListener(this, [this](const PointerEvent& e) { OnPointer(e); });
}

UiEventSystem::~UiEventSystem() {
    pointer_->RemoveListeners(this);
}

bool UiEventSystem::IsOverElement(Vec2 position) const {
    return Find(position).hit;
}

UiEventSystem::Target UiEventSystem::Find(Vec2 position) const {
    const std::vector<UiElement> elements =
        UiLayoutPass::Run(*scenes_, screen_->Size(), Camera::Main(*scenes_));
    // Walks from the back of the list, so of several elements under the pointer the last one is
    // hit.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !IsRaycastTarget(*it->object) || !InsideQuad(it->corners, position)) {
            continue;
        }
        // The handler is the nearest button or field on the hit object or above it.
        for (SceneObject* o = it->object; o != nullptr; o = o->Parent()) {
            auto* button = o->GetBehaviour<Button>();
            auto* input = o->GetBehaviour<TextInput>();
            if (button == nullptr && input == nullptr) {
                continue;
            }
            // Takes the interactable state from the handler's own element, not the hit one's; it
            // stays true if the handler's object has no element in the list.
            bool groups = true;
            for (const UiElement& e : elements) {
                groups = e.object == o ? e.interactable : groups;
            }
            Behaviour* handler = button != nullptr ? static_cast<Behaviour*>(button) : input;
            const bool own = button != nullptr ? button->interactable : input->interactable;
            // The search ends at the nearest handler even when it cannot be used, so the press
            // does not pass on to a handler further up.
            return {handler, own && groups && handler->enabled, true};
        }
        // A hit without a handler still covers what lies behind it, and IsOverElement reports it.
        return {nullptr, false, true};
    }
    return {};
}

void UiEventSystem::OnPointer(const PointerEvent& event) {
    switch (event.kind) {
    case PointerEvent::Kind::Down: {
        const Target t = Find(event.position);
        auto* button = t.interactable ? dynamic_cast<Button*>(t.handler) : nullptr;
        auto* input = t.interactable ? dynamic_cast<TextInput*>(t.handler) : nullptr;
        // Runs for each press, so one that lands on anything but a usable text field clears the
        // focus.
        Focus(input);
        if (button != nullptr) {
            button->pressed_ = true;
            pressed_ = button;
        }
        return;
    }
    case PointerEvent::Kind::Move:
        return;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel: {
        Button* button = pressed_.Get();
        // Cleared before Click runs, so the press is already over for any code the click calls.
        pressed_ = nullptr;
        if (button == nullptr) {
            return;
        }
        button->pressed_ = false;
        if (event.kind == PointerEvent::Kind::Up) {
            const Target t = Find(event.position);
            // The click needs the release to find the same button, still interactable; a cancelled
            // press only resets the state.
            if (t.handler == button && t.interactable) {
                button->Click();
            }
        }
        return;
    }
    }
}

void UiEventSystem::Focus(TextInput* input) {
    // The old flag is cleared before the new one is set, so focusing the same field again leaves
    // it focused.
    if (TextInput* old = focused_.Get()) {
        old->focused_ = false;
    }
    focused_ = input;
    if (input != nullptr) {
        input->focused_ = true;
    }
}

void UiEventSystem::TypeText(std::string_view utf8) {
    // Text that arrives while no field has the focus is dropped.
    if (TextInput* input = focused_.Get()) {
        input->Type(utf8);
    }
}

void UiEventSystem::Backspace() {
    if (TextInput* input = focused_.Get()) {
        input->Backspace();
    }
}

} // namespace Platform
