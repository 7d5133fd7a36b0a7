// DebugInGameUI_CommandPanel: one row of the debug console's command panel: a text field and a button
// that hands the field's text to the row's command.
#pragma once

#include <functional>
#include <string>

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class DebugInGameUI_CommandPanel final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(DebugInGameUI_CommandPanel)

public:
    // A command: the button's text and what a press does with the typed text.
    struct Parameter {
        std::string ButtonText;
        std::function<void(const std::string&)> OnButtonClick;

        Parameter(std::string buttonText, std::function<void(const std::string&)> onButtonClick)
            : ButtonText(std::move(buttonText)), OnButtonClick(std::move(onButtonClick)) {}
    };

    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::TextLabel> buttonText;
    Platform::Handle<Platform::TextInput> inputField;

    template <class V> void Visit(V& v) {
        v("button", button);
        v("buttonText", buttonText);
        v("inputField", inputField);
    }

    // Shows the command's text on the button, whose only click listener then passes the field's text (empty
    // without a field) to the command.
    void Setup(Parameter parameter);
};

} // namespace Tavrilo
