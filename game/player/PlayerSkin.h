// PlayerSkin: an authored skin of the player: its id and the template of the skin model (whose authored
// components include a PlayerSkinComponent).
#pragma once

#include <string>

#include "framework/ecs/EntityComponent.h"
#include "platform/reflect/Asset.h"
#include "platform/scene/TemplateRef.h"

namespace Tavrilo {

class PlayerSkin final : public Platform::Asset {
public:
    // Read-only in the editor.
    std::string id;
    Platform::TemplateRef<Kelbrin::EntityComponent> skinPrefab;

    template <class V> void Visit(V& v) {
        v("id", id);
        v("skinPrefab", skinPrefab);
    }

    const std::string& ID() const { return id; }
    const Platform::TemplateRef<Kelbrin::EntityComponent>& SkinPrefab() const { return skinPrefab; }
};

} // namespace Tavrilo
