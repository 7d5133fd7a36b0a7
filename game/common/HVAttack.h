// An extra attack: points added to an attack against targets of one class.
#pragma once

#include <cstdint>

#include "game/common/HVType.h"
#include "platform/reflect/AssetRef.h"

namespace Tavrilo {

struct HVAttack {
    Platform::AssetRef<HVType> hvTarget;
    std::int32_t extraAttack = 0;

    const HVType* HVTarget() const { return hvTarget.Get(); }
    std::int32_t ExtraAttack() const { return extraAttack; }

    template <class V> void Visit(V& v) {
        v("hvTarget", hvTarget);
        v("extraAttack", extraAttack);
    }
};

} // namespace Tavrilo
