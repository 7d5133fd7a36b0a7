// The post-processing settings a volume applies to the rendered frame, and the same settings kept as a data
// asset (the looks the game blends to). A profile holds a setting only when its `inProfile` flag is set;
// Find gives null for the others, so a switch or a blend of a setting the profile lacks does nothing.
#pragma once

#include <string_view>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/reflect/Asset.h"

namespace Platform {

struct DepthOfField {
    bool inProfile = false;
    bool enabled = true;
    // World units from the camera that stay sharp.
    float focusDistance = 10.0f;
    // Depth in world units over which the blur grows from none to full on either side of the focus.
    float focusRange = 8.0f;

    template <class V> void Visit(V& v) {
        v("inProfile", inProfile);
        v("enabled", enabled);
        v("focusDistance", focusDistance);
        v("focusRange", focusRange);
    }
};

struct ColorGrading {
    bool inProfile = false;
    bool enabled = true;
    // Multiplies every pixel of the frame, per channel.
    Color colorFilter = Color::White();

    template <class V> void Visit(V& v) {
        v("inProfile", inProfile);
        v("enabled", enabled);
        v("colorFilter", colorFilter);
    }
};

// An effect that is only switched on or off (its look is the renderer's).
struct SwitchableEffect {
    bool inProfile = false;
    bool enabled = true;

    template <class V> void Visit(V& v) {
        v("inProfile", inProfile);
        v("enabled", enabled);
    }
};

struct Bloom final : SwitchableEffect {};
struct AmbientOcclusion final : SwitchableEffect {};

struct PostProfileSettings {
    DepthOfField depthOfField;
    ColorGrading colorGrading;
    Bloom bloom;
    AmbientOcclusion ambientOcclusion;

    template <class V> void Visit(V& v) {
        v("depthOfField", depthOfField);
        v("colorGrading", colorGrading);
        v("bloom", bloom);
        v("ambientOcclusion", ambientOcclusion);
    }

    // The setting of type S when the profile holds it, else null.
    template <class S> S* Find() { return FindIn<S>(*this); }
    template <class S> const S* Find() const { return FindIn<S>(*this); }

private:
    template <class S, class Self> static auto* FindIn(Self& self) {
        auto* setting = &Member<S>(self);
        return setting->inProfile ? setting : nullptr;
    }
    template <class S, class Self> static auto& Member(Self& self) {
        if constexpr (std::is_same_v<S, DepthOfField>) {
            return self.depthOfField;
        } else if constexpr (std::is_same_v<S, ColorGrading>) {
            return self.colorGrading;
        } else if constexpr (std::is_same_v<S, Bloom>) {
            return self.bloom;
        } else {
            static_assert(std::is_same_v<S, AmbientOcclusion>, "not a post-processing setting");
            return self.ambientOcclusion;
        }
    }
};

// A look authored once and read as a blend target.
class PostProfile final : public Asset {
public:
    static constexpr std::string_view TYPE_NAME = "PostProfile";

    PostProfileSettings settings;

    template <class V> void Visit(V& v) { settings.Visit(v); }
};

} // namespace Platform
