/*
 * Maps a paid ratio to a stage index, shows that stage's model and remembers the index in
 * lastBuiltPart. Payments go through BuildPartly, which grows the stage and spawns its effect;
 * loading goes through BuildPartlyInstantly, which does neither. Both ways of completing a
 * building end in SwitchBuiltObjects. Set-up resets and unbuilds a building before applying its
 * record, and saving goes the other way, turning the shown stage back into a ratio.
 */
#include "game/progression/BuildingBuilderSystem.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/groups/EntityManager.h"
#include "game/common/PoolSpawning.h"

namespace Tavrilo {

namespace {

// The first stage whose threshold lies strictly below ratio, or -1.
int PartFor(const BuildingBuilderComponent& building, float ratio) {
    // Relies on descending thresholds, so that the first match is the highest stage reached. With
    // thresholds 0.9, 0.5 and 0, a ratio of 0.6 gives 1, exactly 0.5 gives 2, and 0 gives -1.
    for (std::size_t i = 0; i < building.buildingParts.size(); ++i) {
        if (building.buildingParts[i].buildRatioAbove < ratio) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Switches the stage at index shown on and every other stage off; -1 switches them all off.
void ShowOnly(const BuildingBuilderComponent& building, int shown) {
    for (std::size_t i = 0; i < building.buildingParts.size(); ++i) {
        if (Platform::SceneObject* model = building.buildingParts[i].Model()) {
            model->SetActive(static_cast<int>(i) == shown);
        }
    }
}

void SetAllActive(const std::vector<Platform::Handle<Platform::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (Platform::SceneObject* o = object.Get()) {
            o->SetActive(active);
        }
    }
}

} // namespace

void BuildingBuilderSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Attach<&BuildingBuilderSystem::OnSpawnedEntity>(this);
    gameEvent->OnBuildBuildingCompletely.Attach<&BuildingBuilderSystem::BuildCompletely>(this);
    gameEvent->OnBuildBuildingPartly.Attach<&BuildingBuilderSystem::BuildPartly>(this);
    gameEvent->GetNearestBuilding.Publish<&BuildingBuilderSystem::GetNearestBuilding>(this);
}

void BuildingBuilderSystem::Load(GameData& gameData) {
    // From here on records are read from and written to the document itself, which must outlive
    // the pointer.
    saveDatas = &gameData.Save().buildingBuilderDatas;
}

void BuildingBuilderSystem::Save(GameData&) {
    // Writes through the list taken in Load, not through the argument.
    entityManager->Foreach<BuildingBuilderComponentGroup>(
        [this](BuildingBuilderComponentGroup& group) { SaveFromComponent(*group.data1); });
}

void BuildingBuilderSystem::OnSpawnedEntity(Kelbrin::Entity& entity) {
    BuildingBuilderComponent* building = entity.GetComponent<BuildingBuilderComponent>();
    if (building == nullptr) {
        return;
    }
    // Unbuild hides the stages but leaves lastBuiltPart alone, so the reset is needed as well. The
    // record comes last because Unbuild would hide the stage it shows.
    building->ResetRuntimeData();
    Unbuild(*building);
    LoadToComponent(*building);
}

void BuildingBuilderSystem::BuildPartlyInstantly(BuildingBuilderComponent& building, float ratio) const {
    int part = PartFor(building, ratio);
    if (part < 0) {
        // A ratio above no threshold falls back to the last stage, so an unpaid building shows its
        // first look. BuildPartly has no such fallback.
        part = static_cast<int>(building.buildingParts.size()) - 1;
    }
    ShowOnly(building, part);
    building.lastBuiltPart = part;
}

void BuildingBuilderSystem::BuildPartly(BuildingBuilderComponent& building, float ratio) {
    const int part = PartFor(building, ratio);
    // Payments report after every unit, and most reports stay within one stage; without the second
    // test each would restart the grow and spawn another effect.
    if (part < 0 || part == building.lastBuiltPart) {
        return;
    }
    ShowOnly(building, part);
    Grow(building, part);
    building.lastBuiltPart = part;
    PlaceEffect(building, part);
}

void BuildingBuilderSystem::Grow(BuildingBuilderComponent& building, int part) {
    // A building has one grow at a time. The running one is withdrawn before the handle to it is
    // overwritten below.
    if (building.handleAnimationEvent) {
        gameEvent->OnRemoveInvoke.Raise(building.handleAnimationEvent);
    }
    // The handle is copied, so this grow stays with its own stage, and it is resolved at each
    // step, so a model that no longer exists is skipped.
    const Platform::Handle<Platform::SceneObject> model =
        building.buildingParts[static_cast<std::size_t>(part)].model;
    BuildingBuilderComponent* owner = &building;
    // Shared because the step function advances the time and the condition function reads it.
    auto time = std::make_shared<float>(0.0f);
    const auto scaleAt = [owner, model](float t) {
        if (Platform::SceneObject* stage = model.Get()) {
            const float scale = owner->showScaleCurve.Evaluate(t);
            stage->SetLocalScale({scale, scale, scale});
        }
    };
    auto grow = std::make_shared<Kelbrin::EventInvokerSystem::UpdateEvent>(
        [owner, time, scaleAt](float deltaTime) {
            *time += deltaTime;
            // With a showDuration of 0.5, a summed time of 0.2 reads the curve at 0.4, and an
            // overshoot to 0.6 is held at 1. The division needs a showDuration above 0, which
            // Validate checks.
            scaleAt(std::clamp(*time / owner->showDuration, 0.0f, 1.0f));
        },
        [owner, time] { return *time < owner->showDuration; },
        [owner, scaleAt] {
            // Sets the curve's end value whatever the last time step was.
            scaleAt(1.0f);
            owner->handleAnimationEvent = nullptr;
        });
    // Stored before it is raised, so that an end reached during the raise could not be overwritten
    // by a finished event.
    building.handleAnimationEvent = grow;
    gameEvent->OnUpdateInvoke.Raise(grow);
}

void BuildingBuilderSystem::PlaceEffect(const BuildingBuilderComponent& building, int part) {
    const BuildingBuilderComponent::BuildingPart& stage =
        building.buildingParts[static_cast<std::size_t>(part)];
    const Platform::SceneObject* model = stage.Model();
    // A stage without a model gets its effect at the building's own position.
    const Platform::Vec3 at = model != nullptr ? model->Position() : building.owner->gameObject->Position();
    const float scale = stage.VFXScale();
    SpawnFromPool(*gameEvent, building.buildVFXPrefab, [at, scale](Kelbrin::Entity& effect) {
        effect.gameObject->SetPosition(at);
        effect.gameObject->SetLocalScale({scale, scale, scale});
    });
}

void BuildingBuilderSystem::SwitchBuiltObjects(BuildingBuilderComponent& building) const {
    SetAllActive(building.objectsWhenNotBuilt, false);
    SetAllActive(building.objectsWhenBuilt, true);
    if (const BuildingTag* tag = building.buildingTag.Get()) {
        // The bus names the tag by identity only; nothing writes to it.
        gameEvent->OnQuest_BuildingBuilt.Raise(const_cast<BuildingTag&>(*tag));
    }
}

void BuildingBuilderSystem::BuildCompletely(BuildingBuilderComponent& building) {
    building.isBuilt = true;
    // If the stage for a ratio of 1 is already shown, this returns early without a grow or effect;
    // the built objects are still switched and the tag announced.
    BuildPartly(building, 1.0f);
    SwitchBuiltObjects(building);
}

void BuildingBuilderSystem::BuildCompletelyInstantly(BuildingBuilderComponent& building) {
    building.isBuilt = true;
    BuildPartlyInstantly(building, 1.0f);
    // A finished building restored from its record announces its tag as well, just as one finished
    // by payment does.
    SwitchBuiltObjects(building);
}

void BuildingBuilderSystem::Unbuild(BuildingBuilderComponent& building) const {
    building.isBuilt = false;
    ShowOnly(building, -1);
    SetAllActive(building.objectsWhenNotBuilt, true);
    SetAllActive(building.objectsWhenBuilt, false);
}

void BuildingBuilderSystem::LoadToComponent(BuildingBuilderComponent& building) {
    // Such a building keeps what Unbuild left: no stage shown and the not-built objects on.
    if (!building.isSaveable || building.id.empty() || building.buildingParts.empty()) {
        return;
    }
    const auto stored = std::find_if(saveDatas->begin(), saveDatas->end(),
                                     [&building](const auto& record) { return record.ID() == building.id; });
    if (stored != saveDatas->end() && stored->Ratio() >= 1.0f) {
        BuildCompletelyInstantly(building);
        return;
    }
    // Without a record the ratio is 0, which shows the first look.
    BuildPartlyInstantly(building, stored != saveDatas->end() ? stored->Ratio() : 0.0f);
}

void BuildingBuilderSystem::SaveFromComponent(const BuildingBuilderComponent& building) {
    // With no stage shown nothing is written, and an existing record keeps its ratio.
    if (!building.isSaveable || building.id.empty() || building.lastBuiltPart < 0) {
        return;
    }
    // Stores the threshold of the stage above, because PartFor compares strictly. With thresholds
    // 0.9, 0.5 and 0 and stage 1 shown, 0.9 is stored; on loading, 0.9 is not below 0.9 but 0.5
    // is, so stage 1 returns. Its own threshold, 0.5, would bring back stage 2.
    const float ratio =
        building.isBuilt
            ? 1.0f
            : building.buildingParts[static_cast<std::size_t>(building.NextBuildPart())].BuildRatioAbove();
    const auto stored = std::find_if(saveDatas->begin(), saveDatas->end(),
                                     [&building](const auto& record) { return record.ID() == building.id; });
    if (stored != saveDatas->end()) {
        stored->SetRatio(ratio);
    } else {
        saveDatas->emplace_back(building.id, ratio);
    }
}

BuildingBuilderComponent* BuildingBuilderSystem::GetNearestBuilding(GetBuildingParameters& parameters) {
    BuildingBuilderComponent* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    entityManager->Foreach<BuildingBuilderComponentGroup>([&](BuildingBuilderComponentGroup& group) {
        BuildingBuilderComponent& building = *group.data1;
        const Platform::SceneObject& object = *building.owner->gameObject;
        const BuildingTag* tag = building.buildingTag.Get();
        const auto& tags = parameters.TargetTags;
        // Buildings that are switched off or have no tag never match, and an empty tag list
        // matches nothing.
        if (!object.ActiveSelf() || tag == nullptr ||
            std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            return;
        }
        using State = GetBuildingParameters::BuildingComponentState;
        if ((parameters.BuildingState == State::NotBuilt && building.isBuilt) ||
            (parameters.BuildingState == State::Built && !building.isBuilt)) {
            return;
        }
        const float distance = (object.Position() - parameters.TargetPos).Magnitude();
        // Strict, so the first of two equally near buildings is kept; with no match the result
        // stays null.
        if (distance < best) {
            best = distance;
            nearest = &building;
        }
    });
    return nearest;
}

} // namespace Tavrilo
