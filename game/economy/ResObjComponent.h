// ResObjComponent: a resource object (a tree, a rock, a crate) that throws drops as it loses health and
// regrows after it died. Authored in content and reset when its entity is registered; the group below is the
// one its system iterates.
#pragma once

#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "game/economy/ResObjID.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

class ResObjComponent final : public Kelbrin::ComponentOf<ResObjComponent> {
    KELBRIN_COMPONENT(ResObjComponent)

public:
    // Properties
    // The kind of object, as quests count it; may be none.
    Platform::AssetRef<ResObjID> id;

    template <class V> void Visit(V& v) { v("id", id); }

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {}
};

class ResObjComponentGroup final : public Kelbrin::ComponentGroup<ResObjComponentGroup, ResObjComponent> {
    KELBRIN_GROUP(ResObjComponentGroup)
};

} // namespace Tavrilo
