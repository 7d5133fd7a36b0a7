// A named curve shape kept as a data asset (content/assets/curves.json holds the shared ones). Any Curve
// field may name one instead of listing keys: "showCurve": "pop" copies the preset's keys into the field.
#pragma once

#include <string_view>

#include "platform/math/Curve.h"
#include "platform/reflect/Asset.h"

namespace Platform {

class CurvePreset final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "CurvePreset";

    // Written out with its keys; a preset does not name another preset.
    Curve curve;

    template <class V> void Visit(V& v) { v("curve", curve); }
};

} // namespace Platform
