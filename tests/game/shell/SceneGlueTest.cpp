// The scene glue: finding an entity from a collider, animation event relays and the scene invokers, run
// in the real game scene (game manager, roster, bus) of a headless host.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/EnemyMoveComponent.h"
#include "game/combat/GEInvoker_BossActivator.h"
#include "game/combat/HealthComponent.h"
#include "game/common/AnimationEventBroadcaster.h"
#include "game/common/AnimationEventRelayer.h"
#include "game/common/EntityComponentProxy.h"
#include "game/common/EntityComponentProxyUtility.h"
#include "game/economy/GEInvoker_EnableResTransactorDetectableList.h"
#include "game/economy/ResTransactorComponent.h"
#include "game/player/PlayerComponent.h"
#include "game/presentation/GEInvoker_PlayCameraVFXShake.h"
#include "game/progression/BuildingBuilderComponent.h"
#include "game/progression/GEInvoker_BuildBuilder.h"
#include "game/progression/GEInvoker_SetBranchFutureState.h"
#include "game/shell/GameManager.h"
#include "tests/game/shell/SmallGame.h"

using Kelbrin::EntityComponent;
using Tavrilo::EntityComponentProxyUtility;

namespace {

// The boss delay test counts time in these steps: at 0.1 s a frame, a delay of 2.0 s is 20 frames.
constexpr float FRAME = 0.1f;

// Starts the game afresh for each test. The helpers put their objects into the running hub scene,
// so the code under test meets the same bus and managers as in play. The host is a member, so it
// is fully built before the constructor body uses it.
struct SceneGlueTest : ::testing::Test {
    // The order matters. The bound methods are registered first, so that a callback can later find
    // InvokeGE by its name. The recorder is cleared last, after two frames, so that events raised
    // while the game starts do not count in a test's expectations.
    SceneGlueTest() {
        Tavrilo::GEInvoker::RegisterBoundMethods();
        host->StartGame();
        host.Frames(2, FRAME);
        host.recorder.Clear();
    }
    Kelbrin::GameEvent& bus() { return host.Bus(); }
    // The result of the lookup is dereferenced unchecked, so this may be called only while a scene
    // named hub is loaded, which the constructor has seen to.
    Platform::Scene& hub() { return *host->scenes().ByName("hub"); }
    // An entity on a new object of the hub, built (not registered) unless told otherwise.
    template <class... Cs> EntityComponent& Entity(const char* name, bool build = true) {
        auto& holder = hub().CreateObject(name).AddBehaviour<EntityComponent>();
        (holder.Add<Cs>(), ...);
        // Components are added before the entity is built from the holder. With build set to false
        // the holder keeps its components but has no entity behind it, which is the state the
        // refusal cases need.
        if (build) {
            holder.ToEntity();
        }
        return holder;
    }
    // Each invoker gets an object of its own, so a test can switch one off and on without touching
    // another.
    template <class T> T& Invoker() { return hub().CreateObject("invoker").AddBehaviour<T>(); }

    // Its recorder holds what was raised from the start of the test on.
    TavriloTest::TestHost host{TavriloTest::SmallGame()};
};

using Raised = std::vector<std::string>;

} // namespace

// The lookup takes either a behaviour, standing for the collider that was hit, or a scene object.
// The test covers an entity on the object itself, a proxy there that points elsewhere, a proxy
// that points at nothing, and an object with neither.
TEST_F(SceneGlueTest, FindsTheEntityOfAColliderOnItsObjectOrThroughAProxyThere) {
    EntityComponent& built = Entity<Tavrilo::HealthComponent>("built");
    EntityComponent& unbuilt = Entity<Tavrilo::HealthComponent>("unbuilt", false);
    Platform::SceneObject& child = built.GetSceneObject().AddChild("child_collider");
    child.AddBehaviour<Tavrilo::EntityComponentProxy>().entityComponent = &built;
    Platform::SceneObject& bare = hub().CreateObject("bare");
    Platform::SceneObject& grandchild = child.AddChild("grandchild");
    // Its entityComponent stays unset, and the bare object holds no entity of its own that the
    // lookup could fall back on.
    auto& probe = bare.AddBehaviour<Tavrilo::EntityComponentProxy>();

    EntityComponent* found = nullptr;
    EXPECT_TRUE(EntityComponentProxyUtility::TryGetEntityComponent(built, found));
    EXPECT_EQ(found, &built);
    EXPECT_TRUE(EntityComponentProxyUtility::TryGetEntityComponent(
        *child.GetBehaviour<Tavrilo::EntityComponentProxy>(), found));
    EXPECT_EQ(found, &built);
    // The same unbuilt holder gets two answers: refused when passed as a behaviour, found when its
    // scene object is passed. A caller using the scene object form must therefore not take a hit
    // as proof that the entity is built.
    EXPECT_FALSE(EntityComponentProxyUtility::TryGetEntityComponent(unbuilt, found)) << "not built yet";
    EXPECT_TRUE(EntityComponentProxyUtility::TryGetEntityComponent(unbuilt.GetSceneObject(), found));
    EXPECT_EQ(found, &unbuilt);
    EXPECT_FALSE(EntityComponentProxyUtility::TryGetEntityComponent(probe, found))
        << "a proxy naming nothing";
    // The parent of the grandchild carries a working proxy, so a lookup that climbed the hierarchy
    // would succeed here.
    EXPECT_FALSE(EntityComponentProxyUtility::TryGetEntityComponent(grandchild, found))
        << "parents are not searched";
}

// A SetActive(false) callback on a separate object makes each relayed event visible: the object
// goes dark when its entry has run.
TEST_F(SceneGlueTest, ARelayCallsTheFirstEntryOfTheNameAndStopsForGoodOnceSwitchedOff) {
    Platform::SceneObject& model = hub().CreateObject("model");
    auto& broadcaster = model.AddBehaviour<Tavrilo::AnimationEventBroadcaster>();
    Platform::SceneObject& roar = hub().CreateObject("roar");
    Platform::SceneObject& echo = hub().CreateObject("echo");
    // The entries are filled in before the relayer is attached, so it already has them when it
    // joins the object beside the broadcaster. Attaching hands over ownership, hence the move.
    auto relayer = std::make_unique<Tavrilo::AnimationEventRelayer>();
    relayer->events = {{"roar", {{{&roar, "SetActive", false, 0.0f}}}},
                       {"roar", {{{&echo, "SetActive", false, 0.0f}}}}};
    model.AttachBehaviour(std::move(relayer));

    broadcaster.TriggerEvent("Roar");
    EXPECT_TRUE(roar.ActiveSelf()) << "names match exactly";
    broadcaster.TriggerEvent("roar");
    EXPECT_FALSE(roar.ActiveSelf());
    EXPECT_TRUE(echo.ActiveSelf()) << "only the first entry of a name";

    // Lit again first, so that one more relay would show. Switching the model off ends the
    // relaying, and switching it back on does not resume it, so the roar object stays lit.
    roar.SetActive(true);
    model.SetActive(false);
    model.SetActive(true);
    broadcaster.TriggerEvent("roar");
    EXPECT_TRUE(roar.ActiveSelf());
}

TEST_F(SceneGlueTest, InvokersRaiseForBuiltTargetsThatHoldTheComponentAndListsSkipTheRest) {
    // Reads just these two events from the recorder, so that anything else the running scene
    // raises cannot disturb the comparison.
    const auto raised = [&] {
        return host.recorder.Fields({"OnBuildBuildingCompletely", "OnEnableResTransactorDetectable"});
    };
    auto& build = Invoker<Tavrilo::GEInvoker_BuildBuilder>();
    // Three calls that must raise nothing: no target at all, a built target without the building
    // component, and a target with that component that is not built.
    build.InvokeGE();
    build.targetBuildingBuilder = &Entity<Tavrilo::ResTransactorComponent>("no_building");
    build.InvokeGE();
    build.targetBuildingBuilder = &Entity<Tavrilo::BuildingBuilderComponent>("unbuilt", false);
    build.InvokeGE();
    EXPECT_TRUE(raised().empty());
    build.targetBuildingBuilder = &Entity<Tavrilo::BuildingBuilderComponent>("house");
    Platform::BoundCallbackList bound;
    // The valid target is invoked through a callback that names the method as text, the way
    // authored content does. It works because the fixture registered the bound methods.
    bound.callbacks = {{&build, "InvokeGE", false, 0.0f}};
    bound.Invoke();

    auto& list = Invoker<Tavrilo::GEInvoker_EnableResTransactorDetectableList>();
    // Of the four entries, the empty one and the one without a transactor are passed over without
    // ending the loop, so a and c still raise: two events.
    list.targetResTransactors = {&Entity<Tavrilo::ResTransactorComponent>("a"),
                                 {},
                                 &Entity<Tavrilo::HealthComponent>("b"),
                                 &Entity<Tavrilo::ResTransactorComponent>("c")};
    list.InvokeGE();
    // One event from the bound build call, then two from the list.
    EXPECT_EQ(raised(), (Raised{"OnBuildBuildingCompletely", "OnEnableResTransactorDetectable",
                                "OnEnableResTransactorDetectable"}));
}

TEST_F(SceneGlueTest, BranchStatesAreRaisedPerEntryInOrderAndTheShakeAlsoWhenSwitchedOn) {
    std::vector<std::string> ids;
    bus().OnSetBranchFutureState.Attach([&](Tavrilo::BranchActivatorComponent&, const std::string& id,
                                            Tavrilo::BranchActivatorFutureActiveState s) {
        // The state is kept as its number, so the expected texts also pin the enum values: Active
        // is 1 and Deactive is 2.
        ids.push_back(id + "=" + std::to_string(static_cast<int>(s)));
    });
    auto& branches = Invoker<Tavrilo::GEInvoker_SetBranchFutureState>();
    branches.branchActivatorEC = &Entity<Tavrilo::BranchActivatorComponent>("activator");
    branches.branches = {{"bridge", Tavrilo::BranchActivatorFutureActiveState::Active},
                         {"camp", Tavrilo::BranchActivatorFutureActiveState::Deactive}};
    branches.InvokeGE();
    EXPECT_EQ(ids, (std::vector<std::string>{"bridge=1", "camp=2"}));

    auto& shake = Invoker<Tavrilo::GEInvoker_PlayCameraVFXShake>();
    // Set after the object is already active, so adding the invoker has raised nothing yet.
    // Switching it off and on raises once and the direct call once more, which makes the two
    // counted below.
    shake.invokeOnEnable = true;
    shake.GetSceneObject().SetActive(false);
    shake.GetSceneObject().SetActive(true);
    shake.InvokeGE();
    EXPECT_EQ(host.recorder.Count("OnPlayCameraVFXShakeBig"), 2);
}

TEST_F(SceneGlueTest, ABossActivatesAtOnceOrAfterItsDelayAndNotWithoutAPlayer) {
    const auto raised = [&] {
        return host.recorder.Fields({"OnSetHealthCanBeDamaged", "OnAllowEnemyMove", "OnSetEnemyMoveTarget"});
    };
    auto& activator = Invoker<Tavrilo::GEInvoker_BossActivator>();
    // The boss holds both components because the activation addresses both: one event concerns its
    // health and two its movement.
    activator.boss = &Entity<Tavrilo::HealthComponent, Tavrilo::EnemyMoveComponent>("golem");
    // The base scene's player answers the query; take it away first.
    bus().GetPlayer.Publish([] { return static_cast<Tavrilo::PlayerComponent*>(nullptr); });
    activator.InvokeGE();
    EXPECT_TRUE(raised().empty()) << "no player";

    EntityComponent& player = Entity<Tavrilo::PlayerComponent>("player");
    // Replaces the empty answer given above. The component is fetched through the entity on each
    // query, so the player has to be built first, as Entity does by default.
    bus().GetPlayer.Publish([&] { return player.owner->GetComponent<Tavrilo::PlayerComponent>(); });
    activator.InvokeGE();
    EXPECT_EQ(raised(), (Raised{"OnSetHealthCanBeDamaged", "OnAllowEnemyMove", "OnSetEnemyMoveTarget"}));

    host.recorder.Clear();
    activator.delay = 2.0f;
    activator.InvokeGE();
    // 19 frames of 0.1 s make 1.9 s, just short of the delay. Two more frames follow instead of
    // one, so that rounding in the summed 0.1 s steps cannot decide the result.
    for (int i = 0; i < 19; ++i) {
        host->RunFrame(FRAME);
    }
    EXPECT_TRUE(raised().empty()) << "1.9 s";
    host->RunFrame(FRAME);
    host->RunFrame(FRAME);
    EXPECT_EQ(raised().size(), 3u);
}
