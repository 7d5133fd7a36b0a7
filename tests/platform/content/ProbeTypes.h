// Content test types: a behaviour and assets carrying one field of every kind the content format reads.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Asset.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/EnumField.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace ContentProbe {

// The gap between 0 and 5 makes a mix-up of enum value and position in the name table show up in a
// test.
enum class ProbeMode { Slow = 0, Fast = 5 };

// An asset that can refer to another of its own type, which lets the tests follow a link from one
// asset to the next.
class ProbeAsset final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "ProbeAsset";

    std::string id;
    std::string label;
    Platform::AssetRef<ProbeAsset> next;

    // Hands the fields to a visitor by name and reference, so the same function can serve reading
    // and other passes. A new field also needs a line here, or visitors will not see it.
    template <class V> void Visit(V& v) {
        v("id", id);
        v("label", label);
        v("next", next);
    }
};

// Has no fields; it serves as the wrong target when a reference expects a ProbeAsset.
class OtherAsset final : public Platform::Asset {
public:
    static constexpr std::string_view TYPE_NAME = "OtherAsset";
};

// A behaviour that probes refer to by type.
class ProbeTarget final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(ProbeTarget)
};

// The initial values below matter: a field that the JSON leaves out keeps them, and the tests
// compare against some of them.
class ProbeBehaviour final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(ProbeBehaviour)

public:
    bool flag = false;
    std::int32_t count = 0;
    float speed = 0.0f;
    std::string label;
    Platform::Vec2 offset;
    Platform::Vec3 point;
    Platform::Color tint;
    Platform::Quat turn;
    ProbeMode mode = ProbeMode::Slow;
    std::vector<float> weights;
    // Has two keys and passes 0.5 at the middle, which the default test relies on.
    Platform::Curve curve = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Points at an object, while peer below points at a behaviour of a given type on an object, so
    // the two can fail in different ways.
    Platform::Handle<Platform::SceneObject> self;
    Platform::Handle<ProbeTarget> peer;
    Platform::AssetRef<ProbeAsset> asset;
    Platform::TemplateRef<ProbeBehaviour> prefab;
    std::vector<Platform::Handle<Platform::SceneObject>> targets;

    // The strings are the names used in the content files and in error paths, so renaming one
    // changes the format.
    template <class V> void Visit(V& v) {
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("offset", offset);
        v("point", point);
        v("tint", tint);
        v("turn", turn);
        v("mode", mode);
        v("weights", weights);
        v("curve", curve);
        v("self", self);
        v("peer", peer);
        v("asset", asset);
        v("prefab", prefab);
        v("targets", targets);
    }
};

// Registers the probe classes with the behaviour and asset registries.
void RegisterProbeTypes();

} // namespace ContentProbe

// Stands at global scope because a specialization of a Platform template cannot be declared inside
// ContentProbe.
template <> struct Platform::EnumNames<ContentProbe::ProbeMode> {
    // The numbers must match the enumerators of ProbeMode; the order is the one in which an error
    // message lists the allowed names.
    static constexpr EnumEntry ENTRIES[] = {{0, "Slow"}, {5, "Fast"}};
};
