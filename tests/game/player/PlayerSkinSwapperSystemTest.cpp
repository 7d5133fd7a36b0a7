// The skin swap: a copy of the skin's template replaces the model under the model parent, and the
// player's animation and movement point at the new model's parts.
#include "game/player/PlayerSkinSwapperSystem.h"

#include <gtest/gtest.h>

#include "framework/ecs/EntityComponent.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "game/player/MoveComponent.h"
#include "game/player/PlayerAnimationComponent.h"
#include "game/player/PlayerSkin.h"
#include "game/player/PlayerSkinComponent.h"
#include "game/player/PlayerSkinSwapperComponent.h"
#include "game/swing/SwingComponent.h"
#include "tests/kit/TestWorld.h"

namespace {

// A skin model tree: its controller and relay on the root, named in its skin component.
std::unique_ptr<Platform::SceneObject> SkinModel(const char* name) {
    auto root = std::make_unique<Platform::SceneObject>(name);
    auto& animator = root->AddBehaviour<Platform::AnimationController>();
    auto& relay = root->AddBehaviour<Tavrilo::AnimationEventBroadcaster>();
    auto& parts = root->AddBehaviour<Kelbrin::EntityComponent>().Add<Tavrilo::PlayerSkinComponent>();
    // These references point inside the model's own tree. A copy must therefore have them
    // redirected to its own parts, or it would go on driving the template's controller and relay.
    parts.animator = &animator;
    parts.animationEvent = &relay;
    parts.closeAttackWeaponPos = &root->AddChild("hand_l");
    parts.ropeStartTarget = &root->AddChild("hand_r");
    // Ownership passes to the caller, which places the tree under a parent or hands it to a
    // template.
    return root;
}

} // namespace

TEST(PlayerSkinSwapperSystem, ASwapPlacesTheNewModelAndRepointsThePlayersParts) {
    auto world = TavriloTest::TestWorld::With<Tavrilo::PlayerSkinSwapperSystem>();
    auto& holder = world->MakeEntityComponent<Tavrilo::PlayerSkinSwapperComponent, Tavrilo::MoveComponent,
                                              Tavrilo::PlayerAnimationComponent>();
    Platform::SceneObject& modelParent = holder.GetSceneObject().AddChild("model_parent");
    // The parent takes ownership of the old model. The reference kept here is good only until the
    // swap destroys it.
    Platform::SceneObject& oldModel = modelParent.AdoptChild(SkinModel("skin.hero"));
    Tavrilo::PlayerSkinSwapperComponent* swapper = nullptr;
    // The component is fetched from the holder itself because its fields have to be set before
    // Register creates the entity.
    holder.TryGetComponentRaw(swapper);
    swapper->modelParent = &modelParent;
    // Set ahead of Register so that the lookup done there finds the skin component of the model in
    // place.
    swapper->currentSkinEC = oldModel.GetBehaviour<Kelbrin::EntityComponent>();
    Kelbrin::Entity& player = world->Register(holder);
    ASSERT_NE(swapper->currentSkinComponent, nullptr) << "the skin in place is found at reset";

    Platform::ObjectTemplate stored("skin.alt", SkinModel("skin.alt"));
    // The template's root is moved off the origin on purpose. If the swap kept that offset, the
    // copy would stand at x = 3 instead of zero under the model parent.
    stored.Root().SetLocalPosition({3.0f, 0.0f, 0.0f});
    Tavrilo::PlayerSkin skin;
    skin.id = "alt";
    ASSERT_TRUE(skin.skinPrefab.Set(&stored));
    // A handle reads as empty once its object is destroyed, which a plain pointer or reference
    // cannot show.
    const Platform::Handle<Platform::SceneObject> old(&oldModel);
    world->bus().OnSwapPlayerSkin.Raise(*swapper, skin);
    // One frame passes so that a destruction put off to the end of the frame has also been carried
    // out before the checks.
    world->Frame(0.02f);

    EXPECT_FALSE(old) << "the old model is destroyed";
    // A single child means that the old model has left the parent and exactly one copy was added,
    // so Child(0) must be the new model.
    ASSERT_EQ(modelParent.ChildCount(), 1);
    Platform::SceneObject& copy = *modelParent.Child(0);
    EXPECT_EQ(copy.LocalPosition(), Platform::Vec3::Zero());
    EXPECT_EQ(swapper->currentSkinEC.Get(), copy.GetBehaviour<Kelbrin::EntityComponent>());
    Tavrilo::PlayerSkinComponent* parts = nullptr;
    ASSERT_TRUE(copy.GetBehaviour<Kelbrin::EntityComponent>()->TryGetComponentRaw(parts));
    // The entity component and the skin component are kept separately in the swapper, so both must
    // move to the copy together.
    EXPECT_EQ(swapper->currentSkinComponent, parts);
    // Compared with the controller on the copy's own root; a reference still aimed at the
    // template's controller would fail here.
    EXPECT_EQ(parts->animator.Get(), copy.GetBehaviour<Platform::AnimationController>()) << "remapped";
    // The player's animation and movement hold references of their own. Left unchanged, they would
    // still refer to parts of the destroyed model, so the swap has to update both.
    EXPECT_EQ(player.GetComponent<Tavrilo::PlayerAnimationComponent>()->animator.Get(),
              parts->animator.Get());
    EXPECT_EQ(player.GetComponent<Tavrilo::MoveComponent>()->animationEvent.Get(),
              parts->animationEvent.Get());
}
