// The two panel behaviours of an upgrade card: a stat line (UpgradeDotPole_Desc_Panel) and a cost with its
// item icon and count (UpgradeDotPole_ResCount_Panel). Each sits on the root of its panel template.
#pragma once

#include "game/economy/IconCountPanel.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class UpgradeDotPole_Desc_Panel final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(UpgradeDotPole_Desc_Panel)

public:
    Platform::Handle<Platform::TextLabel> descText;

    template <class V> void Visit(V& v) { v("descText", descText); }

    Platform::TextLabel* DescText() const { return descText.Get(); }
};

class UpgradeDotPole_ResCount_Panel final : public IconCountPanel {
    PLATFORM_BEHAVIOUR(UpgradeDotPole_ResCount_Panel)
};

} // namespace Tavrilo
