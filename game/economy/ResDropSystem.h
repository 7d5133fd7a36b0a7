// Animates resource drops: a thrown drop flies to its landing point (collectable from half its flight on),
// bobs and spins there, and either flies into the collector that picked it up or shrinks away after
// idling too long; removed drops go back to the pool. Scene-placed drops with an id remember in the save
// that they were collected, and stay gone.
// Serves: OnSpawnedEntity, OnDropRes (published), OnCollectResDrop, OnSetTrueResDropCanBeCollected
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnRemovedEntity, OnSetTrueResDropCanBeCollected (at half
//         the flight, and at set-up for placed pickups)
#pragma once

#include <vector>

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/systems/AGameSystem.h"
#include "game/common/GameData.h"
#include "game/economy/ResDropComponent.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace Tavrilo {

class ResDropSystem final : public Kelbrin::AGameSystem, public Kelbrin::IUpdateSystem {
    KELBRIN_SYSTEM(ResDropSystem)

public:
    // How far below a drop's landing point its marker effect sits.
    static constexpr float VFX_DEPTH = 0.15f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

    // The save document's list of collected drops from Load on; an empty list of the system's own before.
    std::vector<GameData::ResDropData>* saveDatas = &ownSaveDatas_;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    ResDropComponent* OnDropRes(Kelbrin::EntityComponent& prefab, Platform::Vec3 startPos,
                                Platform::Vec3 endPos);
    void OnCollectResDrop(ResDropComponent& drop, Platform::SceneObject& target);
    void OnSetTrueResDropCanBeCollected(ResDropComponent& drop);

    void StartIdle(ResDropComponent& drop, Platform::Vec3 position);
    void StartHide(ResDropComponent& drop);
    // Switches the drop off and returns it to the framework.
    void Finish(ResDropComponent& drop);
    void SpawnVFX(ResDropComponent& drop, Platform::Vec3 position);
    void RemoveVFX(ResDropComponent& drop);
    void WriteSaveData(const ResDropComponent& drop);

    std::vector<GameData::ResDropData> ownSaveDatas_;
};

} // namespace Tavrilo
