// The debug console's row behaviours: command rows and the full view of a log entry.
#include "game/shell/DebugInGameUI_CommandPanel.h"
#include "game/shell/DebugInGameUI_LogExpandPanel.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

void DebugInGameUI_CommandPanel::Setup(Parameter parameter) {
    if (Platform::TextLabel* label = buttonText.Get()) {
        label->SetText(parameter.ButtonText);
    }
    Platform::Button* pressed = button.Get();
    if (pressed == nullptr) {
        return;
    }
    // Clearing first means that a second Setup replaces the row's command; otherwise one press
    // would run both.
    pressed->RemoveAllListeners();
    // The field is kept as a handle and read at the press, so the command gets the text as it is
    // then, and an empty string if the field is gone.
    pressed->AddListener([field = inputField, action = std::move(parameter.OnButtonClick)] {
        const Platform::TextInput* input = field.Get();
        action(input != nullptr ? input->GetText() : std::string());
    });
}

void DebugInGameUI_LogExpandPanel::Awake() {
    if (Platform::Button* close = closeButton.Get()) {
        close->AddListener([self = Platform::Handle<DebugInGameUI_LogExpandPanel>(this)] {
            if (DebugInGameUI_LogExpandPanel* panel = self.Get()) {
                panel->Close();
            }
        });
    }
}

void DebugInGameUI_LogExpandPanel::Open(std::string fullText) {
    if (Platform::TextLabel* label = text.Get()) {
        // The text is set before the panel goes on, so it does not appear with the previous
        // entry's text.
        label->SetText(std::move(fullText));
    }
    GetSceneObject().SetActive(true);
}

void DebugInGameUI_LogExpandPanel::Close() {
    GetSceneObject().SetActive(false);
}

} // namespace Tavrilo
