// What a pop-up shows: the parameter records of the pop-up interface, PopUpUISystem::PopUpParameter and
// PopUpUISystem::PopUpParameter_Special, kept at namespace scope so that the bus can name them.
#pragma once

#include <string>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/reflect/AssetRef.h"
#include "platform/render/Sprite.h"

namespace Tavrilo {

struct PopUpParameter {
    PopUpParameter() = default;
    PopUpParameter(const Platform::Sprite* icon_, std::string text_, Platform::Vec2 pos_)
        : icon(icon_), text(std::move(text_)), pos(pos_) {}

    // May be none.
    const Platform::Sprite* Icon() const { return icon.Get(); }
    const std::string& Text() const { return text; }
    // Local position in the overlay; (0, 0) is the screen centre.
    Platform::Vec2 Pos() const { return pos; }

    Platform::AssetRef<Platform::Sprite> icon;
    std::string text;
    Platform::Vec2 pos;
};

// A new-item or message pop-up: a title line above the text, in its own colour.
struct PopUpParameter_Special : PopUpParameter {
    PopUpParameter_Special() = default;
    PopUpParameter_Special(const Platform::Sprite* icon_, std::string text_, Platform::Vec2 pos_,
                           std::string upperText_, Platform::Color titleTextColor_)
        : PopUpParameter(icon_, std::move(text_), pos_), upperText(std::move(upperText_)),
          titleTextColor(titleTextColor_) {}

    const std::string& UpperText() const { return upperText; }
    Platform::Color TitleTextColor() const { return titleTextColor; }

    std::string upperText;
    Platform::Color titleTextColor = Platform::Color::White();
};

} // namespace Tavrilo
