// One physics step with 200 bodies and 50 triggers, and one crowd update with 50 agents, each next to the
// raw engine call on the same scene: BulletPhysicsWorld::Step against btDiscreteDynamicsWorld::
// stepSimulation, RecastNavigationWorld::Update against dtCrowd::update. The bodies are pushed each step
// (as the movement system pushes the player) so that none of them sleeps.
//
// BM_PhysicsWrappedOverRaw is the comparison: the wrapped and the raw scene start from the same state,
// take the same pushes and run the same steps in one run, a wrapped step and a raw step in turn (so that
// the machine's load falls on both alike); it reports the microseconds per step of each and their ratio.
// The wrapper's share (scene-to-engine sync, write-back, pair tracking, trigger and contact dispatch) is
// the ratio less 1.
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/recast/RecastNavigationWorld.h"
#include "platform/scene/SceneManager.h"

using namespace Platform;

namespace {

// Seconds of simulated time per step, handed to the wrapped and the raw worlds alike, so both
// sides advance by the same amount.
constexpr float DT = 0.02f;
constexpr int BODIES = 200;
constexpr int TRIGGERS = 50;
constexpr int AGENTS = 50;
// Steps run before timing starts: 50 × 0.02 s is one simulated second.
constexpr int WARM_UP_STEPS = 50;

// A grid of 20 columns and 10 rows, 1.5 apart: body 0 stands at (-15, 0.5, -7.5), body 199 at
// (13.5, 0.5, 6). The raw balls have radius 0.5, so they start touching the ground's top at y = 0
// with a gap of 0.5 between neighbours.
Vec3 BodySpot(int i) {
    return {static_cast<float>(i % 20) * 1.5f - 15.0f, 0.5f, static_cast<float>(i / 20) * 1.5f - 7.5f};
}
// Ten zones to a row, 3 apart, which is twice the bodies' spacing from the same corner. Zone
// (column c, row r) therefore starts centred on the body at column 2c, row 2r; zone 11 shares
// (-12, 0.5, -4.5) with body 42.
Vec3 TriggerSpot(int i) {
    return {static_cast<float>(i % 10) * 3.0f - 15.0f, 0.5f, static_cast<float>(i / 10) * 3.0f - 7.5f};
}
// A horizontal vector of length 4 that turns by 0.05 radians a step, a full circle in about 126
// steps. Adding i radians gives the bodies different directions, and depending on nothing but step
// and i gives both scenes identical pushes.
Vec3 Push(int step, int i) {
    const float angle = 0.05f * static_cast<float>(step) + static_cast<float>(i);
    return {std::sin(angle) * 4.0f, 0.0f, std::cos(angle) * 4.0f};
}

// The world is declared before the scenes, so it is destroyed after them and outlives the objects
// attached to it. The bodies vector holds plain pointers to behaviours that were added to scene
// objects.
struct WrappedScene {
    BulletBackend::BulletPhysicsWorld world{DT};
    SceneManager scenes;
    std::vector<PhysicsBody*> bodies;

    WrappedScene() {
        world.Attach(scenes);
        Scene& scene = scenes.CreateScene("Bench");
        SceneObject& ground = scene.CreateObject("ground");
        // Half of the 1-unit thickness below zero puts the top face at y = 0.
        ground.SetPosition({0, -0.5f, 0});
        ground.AddBehaviour<BoxCollider>().SetSize({60, 1, 60});
        for (int i = 0; i < TRIGGERS; ++i) {
            SceneObject& o = scene.CreateObject("zone");
            o.SetPosition(TriggerSpot(i));
            auto& box = o.AddBehaviour<BoxCollider>();
            // These numbers are twice the half extents of the raw scene's zoneShape; change both
            // together, or the two scenes stop matching.
            box.SetSize({1.5f, 1.0f, 1.5f});
            box.SetTrigger(true);
        }
        for (int i = 0; i < BODIES; ++i) {
            SceneObject& o = scene.CreateObject("body");
            o.SetPosition(BodySpot(i));
            bodies.push_back(&o.AddBehaviour<PhysicsBody>());
            o.AddBehaviour<SphereCollider>();
        }
    }
    void Step(int step) {
        for (int i = 0; i < BODIES; ++i) {
            // Given as an acceleration, the push does not depend on the body's mass. The raw scene
            // reaches the same motion by applying it as a force to a mass of 1.
            bodies[static_cast<std::size_t>(i)]->AddForce(Push(step, i), ForceMode::Acceleration);
        }
        world.Step(DT);
    }
};

// The world keeps pointers to the configuration, dispatcher, broadphase and solver, so these must
// stay declared above it. The shapes are shared: one ball shape serves all the bodies and one box
// shape all the zones.
struct RawScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet's box takes half extents, so this is a 60 x 1 x 60 slab.
    btBoxShape groundShape{btVector3(30, 0.5f, 30)};
    btBoxShape zoneShape{btVector3(0.75f, 0.5f, 0.75f)};
    btSphereShape ballShape{0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    void AddStatic(btCollisionShape& shape, Vec3 p, int flags) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->setCollisionFlags(flags);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        world.addCollisionObject(o.get());
        statics.push_back(std::move(o));
    }
    RawScene() {
        // Set before the bodies are added, because addRigidBody gives a body the world's gravity.
        world.setGravity(btVector3(0, -9.81f, 0));
        AddStatic(groundShape, {0, -0.5f, 0}, btCollisionObject::CF_STATIC_OBJECT);
        for (int i = 0; i < TRIGGERS; ++i) {
            // CF_NO_CONTACT_RESPONSE lets Bullet detect the contacts without pushing the balls
            // away, which makes these boxes act as triggers.
            AddStatic(zoneShape, TriggerSpot(i),
                      btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        btVector3 inertia;
        // Worked out once, as the balls share shape and mass: 0.4 × 1 × 0.5² = 0.1 about each
        // axis.
        ballShape.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < BODIES; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &ballShape, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            const Vec3 p = BodySpot(i);
            // The construction info has no motion state to supply a start position, so the
            // transform is set here, before the body enters the world.
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setDamping(0.0f, 0.0487f);
            world.addRigidBody(body.get());
            bodies.push_back(std::move(body));
        }
    }
    void Step(int step) {
        for (int i = 0; i < BODIES; ++i) {
            const Vec3 a = Push(step, i);
            bodies[static_cast<std::size_t>(i)]->applyCentralForce(btVector3(a.x, a.y, a.z));
            // Applying a force does not wake a sleeping body in Bullet; activate does, and it also
            // resets the sleep timer.
            bodies[static_cast<std::size_t>(i)]->activate();
        }
        // With 0 as the maximum of substeps, Bullet simulates exactly one step of the given
        // length, without accumulating time or interpolating.
        world.stepSimulation(DT, 0, DT);
    }
};

void BM_PhysicsWrappedOverRaw(benchmark::State& state) {
    WrappedScene wrapped;
    RawScene raw;
    int step = 0;
    // The counter lives on after the loop, so the measured steps start at 50 and the pushes carry
    // on turning without a jump.
    for (; step < WARM_UP_STEPS; ++step) {
        wrapped.Step(step);
        raw.Step(step);
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration wrappedTime{};
    Clock::duration rawTime{};
    for (auto _ : state) {
        // The middle reading ends the wrapped step and begins the raw one. Both sums are updated
        // after the last reading, so the additions are not timed.
        const Clock::time_point start = Clock::now();
        wrapped.Step(step);
        const Clock::time_point middle = Clock::now();
        raw.Step(step);
        rawTime += Clock::now() - middle;
        wrappedTime += middle - start;
        ++step;
    }
    // Both sums cover the same iterations: 90 ms over 3000 of them would be reported as 30
    // microseconds per step.
    const double steps = static_cast<double>(state.iterations());
    const double wrappedUs = std::chrono::duration<double, std::micro>(wrappedTime).count() / steps;
    const double rawUs = std::chrono::duration<double, std::micro>(rawTime).count() / steps;
    state.counters["wrapped_us"] = wrappedUs;
    state.counters["raw_us"] = rawUs;
    state.counters["ratio"] = wrappedUs / rawUs;
    // Read once after the last step, so it shows the state at the end and not an average.
    state.counters["overlaps"] = static_cast<double>(wrapped.world.OverlapCount());
}
// A fixed count, so that every run measures the same steps from the same state.
BENCHMARK(BM_PhysicsWrappedOverRaw)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The library picks the iteration count here, so runs may cover different stretches of the motion.
void BM_PhysicsStepWrapped(benchmark::State& state) {
    WrappedScene scene;
    int step = 0;
    for (; step < WARM_UP_STEPS; ++step) {
        scene.Step(step);
    }
    for (auto _ : state) {
        scene.Step(step++);
    }
    state.counters["overlaps"] = static_cast<double>(scene.world.OverlapCount());
}
BENCHMARK(BM_PhysicsStepWrapped)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRaw(benchmark::State& state) {
    RawScene scene;
    int step = 0;
    for (; step < WARM_UP_STEPS; ++step) {
        scene.Step(step);
    }
    for (auto _ : state) {
        scene.Step(step++);
    }
}
BENCHMARK(BM_PhysicsStepRaw)->Unit(benchmark::kMicrosecond);

// A 100 x 100 hub map: ground and 40 obstacles, the size the game's hub has.
struct NavScene {
    // Declared before the scenes, so it is destroyed after them.
    RecastBackend::RecastNavigationWorld navigation;
    SceneManager scenes;
    Scene* scene = nullptr;
    std::vector<NavAgent*> agents;

    NavScene() {
        navigation.Attach(scenes);
        scene = &scenes.CreateScene("Hub");
        Box({0, -0.5f, 0}, {100, 1, 100});
        for (int i = 0; i < 40; ++i) {
            // Eight columns 11 apart and five rows 17 apart, from (-38, -34) to (39, 34) in x and
            // z. A height of 2 centred at y = 1 stands the boxes on the ground.
            Box({static_cast<float>(i % 8) * 11.0f - 38.0f, 1.0f, static_cast<float>(i / 8) * 17.0f - 34.0f},
                {2, 2, 4});
        }
    }
    void Box(Vec3 p, Vec3 size) {
        SceneObject& o = scene->CreateObject("box");
        o.SetPosition(p);
        o.AddBehaviour<BoxCollider>().SetSize(size);
    }
    // The benchmarks that use agents call this after BuildScene. Agents start at z = 20 to 36 and
    // head for z = -30, so their way leads across the obstacles' area; the five agents of a column
    // share one destination. Ten updates, 0.2 simulated seconds, run here and stay out of the
    // timing.
    void AddAgents() {
        for (int i = 0; i < AGENTS; ++i) {
            SceneObject& o = scene->CreateObject("enemy");
            o.SetPosition(
                {static_cast<float>(i % 10) * 4.0f - 20.0f, 0, static_cast<float>(i / 10) * 4.0f + 20.0f});
            NavAgent& agent = o.AddBehaviour<NavAgent>();
            agent.SetDestination({static_cast<float>(i % 10) * 3.0f - 15.0f, 0, -30.0f});
            agents.push_back(&agent);
        }
        for (int i = 0; i < 10; ++i) {
            navigation.Update(DT);
        }
    }
};

void BM_NavMeshBuildHub(benchmark::State& state) {
    NavScene scene;
    for (auto _ : state) {
        // The same scene, without agents, is built anew in each iteration; DoNotOptimize keeps the
        // result from being discarded.
        benchmark::DoNotOptimize(scene.navigation.BuildScene(*scene.scene));
    }
}
BENCHMARK(BM_NavMeshBuildHub)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdateWrapped(benchmark::State& state) {
    NavScene scene;
    scene.navigation.BuildScene(*scene.scene);
    scene.AddAgents();
    for (auto _ : state) {
        scene.navigation.Update(DT);
    }
}
BENCHMARK(BM_CrowdUpdateWrapped)->Unit(benchmark::kMicrosecond);

void BM_CrowdUpdateRaw(benchmark::State& state) {
    NavScene scene;
    scene.navigation.BuildScene(*scene.scene);
    scene.AddAgents();
    for (auto _ : state) {
        // Steps the crowd held by the navigation world directly, after the same setup as the
        // wrapped benchmark. The null argument asks Detour for no debug information.
        scene.navigation.Crowd().update(DT, nullptr);
    }
}
BENCHMARK(BM_CrowdUpdateRaw)->Unit(benchmark::kMicrosecond);

} // namespace
