// The swing with its grab, throw and coil on a player, and the grabbable and pool systems, in a test
// world; grabbables built in code (a body, a solid collider, a strike trigger, rope points and a coloured
// model) and the templates the grab and the grabbables spawn.
#pragma once

#include <memory>

#include "SwingFixture.h"
#include "framework/pool/PoolSystem.h"
#include "game/combat/HealthComponent.h"
#include "game/common/EntityComponentProxy.h"
#include "game/swing/GrabbableComponent.h"
#include "game/swing/GrabbableSystem.h"
#include "game/swing/SwingGrabComponent.h"
#include "game/swing/SwingGrabSystem.h"
#include "game/swing/SwingObjectCoilComponent.h"
#include "game/swing/SwingObjectCoilSystem.h"
#include "game/swing/SwingThrowComponent.h"
#include "game/swing/SwingThrowSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/LineView.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteView.h"
#include "platform/render/TrailView.h"

namespace TavriloTest {

class GrabFixture : public SwingFixture {
protected:
    GrabFixture()
        : SwingFixture(TestWorld::With<Kelbrin::PoolSystem, Tavrilo::SwingSystem, Tavrilo::SwingGrabSystem,
                                       Tavrilo::SwingThrowSystem, Tavrilo::SwingObjectCoilSystem,
                                       Tavrilo::GrabbableSystem>()) {}

    Tavrilo::SwingGrabComponent* grab = nullptr;
    Tavrilo::SwingThrowComponent* swingThrow = nullptr;
    // The model's colour before any throw.
    static constexpr Platform::Color LOG_BROWN{0.5f, 0.3f, 0.1f, 1.0f};

    // The player with a swing, a grab and a throw, an aiming point 3 above it and one arrow.
    void MakeGrabbingPlayer() {
        MakePlayer<Tavrilo::SwingGrabComponent, Tavrilo::SwingThrowComponent>();
        grab = &ComponentOf<Tavrilo::SwingGrabComponent>(*playerHolder);
        swingThrow = &ComponentOf<Tavrilo::SwingThrowComponent>(*playerHolder);
        Platform::SceneObject& aim = player->AddChild("aim_point");
        aim.SetLocalPosition({0.0f, 3.0f, 0.0f});
        grab->releaseTargetPosY = &aim;
        swingThrow->releaseTargetPosY = &aim;
        Platform::SceneObject& arrow = player->AddChild("arrow");
        arrow.SetActive(false);
        swingThrow->swingAreaArrows = {&arrow.AddBehaviour<Platform::SpriteView>()};
        grab->ropeCoilPrefab.Set(&coilTemplate);
    }

    // A registered grabbable of the given weight at position: a body (no gravity in the test world), a unit
    // box, a strike trigger, three rope points and a brown model.
    Kelbrin::EntityComponent& MakeGrabbable(Platform::Vec3 position, std::int32_t weight = 1,
                                            bool withHealth = false) {
        Kelbrin::EntityComponent& holder =
            withHealth ? world->MakeEntityComponent<Tavrilo::GrabbableComponent, Tavrilo::HealthComponent>()
                       : world->MakeEntityComponent<Tavrilo::GrabbableComponent>();
        Platform::SceneObject& root = holder.GetSceneObject();
        root.SetPosition(position);
        auto& g = ComponentOf<Tavrilo::GrabbableComponent>(holder);
        g.weight = weight;
        g.rigidbody = &root.AddBehaviour<Platform::PhysicsBody>();
        g.colliders = {&root.AddBehaviour<Platform::BoxCollider>()};
        Platform::SceneObject& strike = root.AddChild("strike");
        strike.AddBehaviour<Platform::BoxCollider>().SetTrigger(true);
        g.attackCollider = &strike.AddBehaviour<Tavrilo::ColliderTriggerProxy>();
        strike.AddBehaviour<Tavrilo::EntityComponentProxy>().entityComponent = &holder;
        Platform::SceneObject& points = root.AddChild("rope_points");
        for (float x : {-0.2f, 0.0f, 0.2f}) {
            points.AddChild("p").SetLocalPosition({x, 0.4f, 0.0f});
        }
        g.ropePosParent = &points;
        Platform::SceneObject& model = root.AddChild("model");
        model.AddBehaviour<Platform::MeshFilter>();
        auto& renderer = model.AddBehaviour<Platform::MeshRenderer>();
        renderer.GetMaterial().SetColor("_Color", LOG_BROWN);
        g.model = &model;
        g.meshes.emplace_back().renderer = &renderer;
        g.trailPrefab.Set(&trailTemplate);
        g.hitVFXPrefab.Set(&effectTemplate);
        g.brokenVFXPrefab.Set(&effectTemplate);
        world->Register(holder);
        return holder;
    }
    static Tavrilo::GrabbableComponent& GrabbableOf(Kelbrin::EntityComponent& holder) {
        return ComponentOf<Tavrilo::GrabbableComponent>(holder);
    }

    // The rope or the character trigger meets holder's entity.
    void GrabMeets(Kelbrin::EntityComponent& holder) {
        world->bus().OnEnterTriggerSwingGrab.Raise(*grab, holder);
    }
    bool Holds(Kelbrin::EntityComponent& holder) const {
        return grab->currentGrabbedComponent.Get() == &GrabbableOf(holder);
    }
    // Frames of 1/60 s for seconds of game time (immunities and cool-downs run out).
    void Wait(float seconds) { world->Frames(static_cast<int>(seconds * 60.0f) + 1, 1.0f / 60.0f); }

    const Platform::ObjectTemplate coilTemplate{"rope.coil", MakeCoil()};
    const Platform::ObjectTemplate trailTemplate{"trail.thrown", MakeTrail()};
    const Platform::ObjectTemplate effectTemplate{"fx", MakeEffect()};

private:
    static std::unique_ptr<Platform::SceneObject> MakeCoil() {
        auto root = std::make_unique<Platform::SceneObject>("rope.coil");
        auto& line = root->AddBehaviour<Platform::LineView>();
        line.SetPositionCount(4);
        root->AddBehaviour<Kelbrin::EntityComponent>().Add<Tavrilo::SwingObjectCoilComponent>().line = &line;
        return root;
    }
    static std::unique_ptr<Platform::SceneObject> MakeTrail() {
        auto root = std::make_unique<Platform::SceneObject>("trail.thrown");
        root->AddBehaviour<Kelbrin::EntityComponent>();
        root->AddBehaviour<Platform::TrailView>();
        return root;
    }
    static std::unique_ptr<Platform::SceneObject> MakeEffect() {
        auto root = std::make_unique<Platform::SceneObject>("fx");
        root->AddBehaviour<Kelbrin::EntityComponent>();
        return root;
    }
};

} // namespace TavriloTest
