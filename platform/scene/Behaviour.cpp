#include "platform/scene/Behaviour.h"

#include "util/Assert.h"

namespace Platform {

Behaviour::~Behaviour() {
    MORVALT_ASSERT(slots_.ofClass == NOT_LISTED && slots_.update == NOT_LISTED &&
                       slots_.fixedUpdate == NOT_LISTED,
                   "a behaviour was deleted while switched on: its object left no scene first");
}

std::uint32_t detail::NextBehaviourClassIndex() {
    // Main thread only, like the rest of the scene graph.
    static std::uint32_t next = 0;
    return next++;
}

} // namespace Platform
