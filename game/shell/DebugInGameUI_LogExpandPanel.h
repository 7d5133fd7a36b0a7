// DebugInGameUI_LogExpandPanel: the debug console's view of one log entry in full; its close button
// switches it off.
#pragma once

#include <string>

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class DebugInGameUI_LogExpandPanel final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(DebugInGameUI_LogExpandPanel)

public:
    Platform::Handle<Platform::TextLabel> text;
    Platform::Handle<Platform::Button> closeButton;

    template <class V> void Visit(V& v) {
        v("text", text);
        v("closeButton", closeButton);
    }

    // Switches the panel on showing fullText.
    void Open(std::string fullText);
    // Switches the panel off.
    void Close();

    void Awake() override;
};

} // namespace Tavrilo
