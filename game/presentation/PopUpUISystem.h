// Spawns the pop-up panels of the first pop-up overlay: takes a plain, new-item or message panel from the
// pool, puts it on the overlay and hands it the parameter to show.
// Serves: OnSpawnedEntity, OnSpawnPopUpPanel, OnSpawnPopUpPanel_Special, OnSpawnPopUpPanel_Message
// Raises: OnSpawnEntityFromPool, OnSpawnedEntity, OnInitializePopUpPanel, OnInitializePopUpPanel_Special
#pragma once

#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/systems/AGameSystem.h"
#include "game/presentation/PopUpParameter.h"
#include "game/presentation/PopUpUIComponent.h"
#include "platform/reflect/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class PopUpUISystem final : public Kelbrin::AGameSystem {
    KELBRIN_SYSTEM(PopUpUISystem)

public:
    using PopUpParameter = Tavrilo::PopUpParameter;
    using PopUpParameter_Special = Tavrilo::PopUpParameter_Special;

    void SetupEvents() override;

    // The first overlay registered; later ones are ignored.
    Platform::Handle<PopUpUIComponent> component;

private:
    // Bus handlers, in bus order.
    void OnSpawnedEntity(Kelbrin::Entity& entity);
    void OnSpawnPopUpPanel(PopUpParameter& parameter);
    void OnSpawnPopUpPanel_Special(PopUpParameter_Special& parameter);
    void OnSpawnPopUpPanel_Message(PopUpParameter_Special& parameter);

    // A panel of prefab on the overlay, registered; null without an overlay or a copy.
    Kelbrin::Entity* SpawnPanel(const Platform::TemplateRef<Kelbrin::EntityComponent>& prefab);
    void SpawnSpecialPanel(const Platform::TemplateRef<Kelbrin::EntityComponent>& prefab,
                           PopUpParameter_Special& parameter);
};

} // namespace Tavrilo
