// BagItemPanel: one slot of the bag (the slot template's root): an item's icon and its carried count, or the
// empty-slot picture and no text.
#pragma once

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class BagItemPanel final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(BagItemPanel)

public:
    Platform::Handle<Platform::Image> iconImage;
    Platform::Handle<Platform::TextLabel> countText;

    template <class V> void Visit(V& v) {
        v("iconImage", iconImage);
        v("countText", countText);
    }

    Platform::Image* IconImage() const { return iconImage.Get(); }
    Platform::TextLabel* CountText() const { return countText.Get(); }
};

} // namespace Tavrilo
