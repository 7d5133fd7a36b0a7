// A navigation agent that walks its scene object over the navmesh. It joins the crowd while its object
// is active and the agent is enabled (enabling places it on the mesh at or near its object). The world
// advances agents once per frame after the behaviour updates; an agent writes its object's position and,
// while updateRotation is on, turns it towards its velocity. When something else moved the object (a
// physics push, a teleport), the agent is re-seated there before it walks on. A stopped agent leaves its
// object to whoever moves it, and is re-seated where the object stands once it is started again.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/reflect/FieldIssue.h"
#include "platform/scene/Behaviour.h"

namespace Platform {

class NavAgentLink;
class NavigationWorld;

class NavAgent final : public Behaviour {
    PLATFORM_BEHAVIOUR(NavAgent)

public:
    ~NavAgent() override;

    // Authored; call ParamsChanged after changing them on a live agent.
    float speed = 3.5f;
    // Degrees per second.
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // Whether the agent turns its object, and aligns its up axis (kept for the game's toggles).
    bool updateRotation = true;
    bool updateUpAxis = true;

    template <class V> void Visit(V& v) {
        v("speed", speed);
        v("angularSpeed", angularSpeed);
        v("acceleration", acceleration);
        v("stoppingDistance", stoppingDistance);
        v("radius", radius);
        v("height", height);
        v("updateRotation", updateRotation);
        v("updateUpAxis", updateUpAxis);
    }
    // Reports speeds and distances that are negative or not finite and sizes that are not positive numbers,
    // repairing them.
    void Validate(FieldIssues& issues);
    void ParamsChanged();

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    bool IsOnNavMesh() const;
    // A quiet no-op returning false when the agent is not on the mesh.
    bool SetDestination(Vec3 target);
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    Vec3 Velocity() const;
    void SetVelocity(Vec3 v);
    // Along the path to the destination; 0 without one.
    float RemainingDistance() const;
    bool PathPending() const;
    // Moves the agent (and its object) to the point of the mesh nearest position, dropping its path.
    bool Warp(Vec3 position);
    Vec3 Position() const;
    void SetUpdateRotation(bool update) { updateRotation = update; }
    void SetUpdateUpAxis(bool update) { updateUpAxis = update; }

    void OnEnable() override;
    void OnDisable() override;

    // Backends only.
    void AttachLink(NavAgentLink* link) { link_ = link; }

private:
    void Join();
    void Leave();

    bool stopped_ = false;
    NavAgentLink* link_ = nullptr;
    NavigationWorld* world_ = nullptr;
};

} // namespace Platform
