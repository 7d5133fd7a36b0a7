// DebugInGameUI_LogPanel: one row of the debug console's log panel: the entry's text, and a button that
// opens the entry in full.
#pragma once

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class DebugInGameUI_LogPanel final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(DebugInGameUI_LogPanel)

public:
    Platform::Handle<Platform::TextLabel> text;
    Platform::Handle<Platform::Button> button;

    template <class V> void Visit(V& v) {
        v("text", text);
        v("button", button);
    }
};

} // namespace Tavrilo
