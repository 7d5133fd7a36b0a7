// BuildingBuilderComponent: a building that grows in stages as it is paid for and switches scene objects on
// and off when finished. Authored in content and reset when its entity is registered; the group below is the
// one its system iterates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/IComponent.h"
#include "framework/groups/ComponentGroup.h"
#include "framework/invoker/EventInvokerSystem.h"
#include "game/progression/BuildingTag.h"
#include "platform/math/Curve.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class BuildingBuilderComponent final : public Kelbrin::ComponentOf<BuildingBuilderComponent> {
    KELBRIN_COMPONENT(BuildingBuilderComponent)

public:
    // One stage of the building: its look, shown for paid ratios strictly above buildRatioAbove.
    struct BuildingPart {
        Platform::Handle<Platform::SceneObject> model;
        float buildRatioAbove = 0.0f;
        // Uniform scale of the build effect spawned for this stage.
        float vfxScale = 1.0f;

        Platform::SceneObject* Model() const { return model.Get(); }
        float BuildRatioAbove() const { return buildRatioAbove; }
        float VFXScale() const { return vfxScale; }

        template <class V> void Visit(V& v) {
            v("model", model);
            v("buildRatioAbove", buildRatioAbove);
            v("vfxScale", vfxScale);
        }
    };

    // Properties
    bool isSaveable = false;
    // The key of its save record; unique among buildings.
    std::string id;
    // May be empty: the building is then neither announced when finished nor found by kind.
    Platform::AssetRef<BuildingTag> buildingTag;
    // The stages from the finished look down to the first stage (descending thresholds).
    std::vector<BuildingPart> buildingParts;
    std::vector<Platform::Handle<Platform::SceneObject>> objectsWhenBuilt;
    std::vector<Platform::Handle<Platform::SceneObject>> objectsWhenNotBuilt;

    // Properties: Animation
    // Length of the grow of a newly shown stage.
    float showDuration = 0.5f;
    // Uniform scale of the newly shown stage over the normalised time.
    Platform::Curve showScaleCurve = Platform::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Spawned from the pool at each stage a payment shows.
    Platform::TemplateRef<Kelbrin::EntityComponent> buildVFXPrefab;

    // Runtime
    bool isBuilt = false;
    // The index in buildingParts of the stage shown; -1 for none.
    int lastBuiltPart = -1;
    std::shared_ptr<Kelbrin::EventInvokerSystem::UpdateEvent> handleAnimationEvent;

    template <class V> void Visit(V& v) {
        v("isSaveable", isSaveable);
        v("id", id);
        v("buildingTag", buildingTag);
        v("buildingParts", buildingParts);
        v("objectsWhenBuilt", objectsWhenBuilt);
        v("objectsWhenNotBuilt", objectsWhenNotBuilt);
        v("showDuration", showDuration);
        v("showScaleCurve", showScaleCurve);
        v("buildVFXPrefab", buildVFXPrefab);
    }
    // Reports an empty stage list, thresholds outside 0..1 or not descending (and sorts them), and a grow
    // that is not above 0 seconds.
    void Validate(Platform::FieldIssues& issues);

    // The stage above the shown one: the shown one itself when it is the top or none is shown.
    int NextBuildPart() const;

    // Sets every run-time field back to its start value.
    void ResetRuntimeData() {
        isBuilt = false;
        lastBuiltPart = -1;
        handleAnimationEvent = nullptr;
    }
};

class BuildingBuilderComponentGroup final
    : public Kelbrin::ComponentGroup<BuildingBuilderComponentGroup, BuildingBuilderComponent> {
    KELBRIN_GROUP(BuildingBuilderComponentGroup)
};

} // namespace Tavrilo
