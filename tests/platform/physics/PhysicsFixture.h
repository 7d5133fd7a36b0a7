// A scene with a real Bullet world, zero gravity unless a test sets it, and a recorder behaviour that logs
// trigger and contact callbacks with the step they arrived in.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bullet/BulletPhysicsWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneManager.h"

namespace PhysicsTest {

inline constexpr float DT = 0.02f;

struct Callback {
    std::string kind;
    std::string other;
    int step = 0;
};

class CallbackRecorder final : public Platform::Behaviour {
    PLATFORM_BEHAVIOUR(CallbackRecorder)

public:
    explicit CallbackRecorder(const int* stepCounter) : step_(stepCounter) {}
    void OnTriggerEnter(Platform::Collider& other) override { Add("triggerEnter", other); }
    void OnTriggerExit(Platform::Collider& other) override { Add("triggerExit", other); }
    void OnCollisionEnter(const Platform::Collision& c) override {
        Add("contactEnter", *c.other);
        lastContactCount = static_cast<int>(c.contacts.size());
    }
    void OnCollisionExit(const Platform::Collision& c) override { Add("contactExit", *c.other); }

    std::vector<Callback> calls;
    int lastContactCount = 0;

private:
    void Add(const char* kind, Platform::Collider& other) {
        calls.push_back({kind, other.GetSceneObject().name, *step_});
    }
    const int* step_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        world.Attach(scenes);
        world.SetGravity(Platform::Vec3::Zero());
        scene = &scenes.CreateScene("Test");
    }

    Platform::SceneObject& Object(const std::string& name, Platform::Vec3 position) {
        Platform::SceneObject& o = scene->CreateObject(name);
        o.SetPosition(position);
        return o;
    }
    // A dynamic body without gravity carrying one solid sphere.
    Platform::PhysicsBody& Ball(const std::string& name, Platform::Vec3 position, float radius = 0.25f) {
        Platform::SceneObject& o = Object(name, position);
        auto& body = o.AddBehaviour<Platform::PhysicsBody>();
        body.useGravity = false;
        body.SettingsChanged();
        o.AddBehaviour<Platform::SphereCollider>().SetRadius(radius);
        return body;
    }
    Platform::BoxCollider& TriggerBox(const std::string& name, Platform::Vec3 position, Platform::Vec3 size) {
        auto& box = Object(name, position).AddBehaviour<Platform::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return box;
    }
    // The world through the interface the game sees (its default arguments live there).
    Platform::PhysicsWorld& Physics() { return world; }
    CallbackRecorder& Record(Platform::SceneObject& o) {
        return o.AddBehaviour<CallbackRecorder>(&stepCount);
    }
    // "kind:other" for each recorded call, in order.
    static std::vector<std::string> Log(const CallbackRecorder& r) {
        std::vector<std::string> kinds;
        for (const Callback& c : r.calls) {
            kinds.push_back(c.kind + ":" + c.other);
        }
        return kinds;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            ++stepCount;
            world.Step(DT);
        }
    }

    // Declared before the scenes, so the scenes go first and unregister from a live world.
    Platform::BulletBackend::BulletPhysicsWorld world{DT};
    Platform::SceneManager scenes;
    Platform::Scene* scene = nullptr;
    int stepCount = 0;
};

} // namespace PhysicsTest
