// The base of the small panels that show an item's icon beside a count text (a bag slot, a price panel's
// counter): the two widgets and their read-only properties.
#pragma once

#include "platform/reflect/Handle.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Tavrilo {

class IconCountPanel : public Platform::Behaviour {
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
