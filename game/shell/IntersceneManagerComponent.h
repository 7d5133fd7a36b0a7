// IntersceneManagerComponent: the entity of the base scene that greets the player with a message after a
// death, through the state that survives the reload.
#pragma once

#include <string>

#include "framework/ecs/IComponent.h"
#include "game/shell/IntersceneRuntime.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/AssetRef.h"
#include "platform/render/Sprite.h"

namespace Tavrilo {

class IntersceneManagerComponent final : public Kelbrin::ComponentOf<IntersceneManagerComponent> {
    KELBRIN_COMPONENT(IntersceneManagerComponent)

public:
    // The death message: title, text, title colour, icon and the pop-up's screen offset.
    struct Message {
        std::string upperText;
        std::string text;
        Platform::Color textColor = Platform::Color::White();
        Platform::AssetRef<Platform::Sprite> icon;
        Platform::Vec2 pos;

        template <class V> void Visit(V& v) {
            v("upperText", upperText);
            v("text", text);
            v("textColor", textColor);
            v("icon", icon);
            v("pos", pos);
        }
        const std::string& UpperText() const { return upperText; }
        const std::string& Text() const { return text; }
        Platform::Color TextColor() const { return textColor; }
        const Platform::Sprite* Icon() const { return icon.Get(); }
        Platform::Vec2 Pos() const { return pos; }
    };

    // Properties
    Platform::AssetRef<IntersceneRuntime> runtime;
    Message deadRecentlyMessage;

    template <class V> void Visit(V& v) {
        v("runtime", runtime);
        v("deadRecentlyMessage", deadRecentlyMessage);
    }

    // Sets every run-time field back to its start value (there are none).
    void ResetRuntimeData() {}
};

} // namespace Tavrilo
