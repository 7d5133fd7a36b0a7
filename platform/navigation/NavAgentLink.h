// What a NavAgent asks of the backend crowd agent behind it while it is in a navigation world.
#pragma once

#include "platform/math/Vec3.h"

namespace Platform {

class NavAgentLink {
public:
    virtual ~NavAgentLink() = default;

    virtual bool IsOnNavMesh() const = 0;
    virtual bool SetDestination(Vec3 target) = 0;
    virtual void SetStopped(bool stopped) = 0;
    virtual Vec3 Velocity() const = 0;
    virtual void SetVelocity(Vec3 v) = 0;
    virtual float RemainingDistance() const = 0;
    virtual bool PathPending() const = 0;
    virtual bool Warp(Vec3 position) = 0;
    // Speed, acceleration or size changed.
    virtual void ParamsChanged() = 0;
};

} // namespace Platform
