// The backend half of a NavAgent: one dtCrowd agent, re-added when warped or re-seated.
#pragma once

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavAgentLink.h"

namespace Platform::RecastBackend {

class RecastAgent final : public NavAgentLink {
public:
    RecastAgent(NavAgent& agent, dtCrowd& crowd, const dtNavMeshQuery& query);
    ~RecastAgent() override;
    RecastAgent(const RecastAgent&) = delete;
    RecastAgent& operator=(const RecastAgent&) = delete;

    NavAgent& Agent() const { return *agent_; }
    // Before the crowd moves: re-seat the agent where its object now is if something else moved it (not
    // while it is stopped).
    void FollowObject();
    // After the crowd moved: stop within the stopping distance, write the object's pose (not while it is
    // stopped).
    void MoveObject(float dt);

    bool IsOnNavMesh() const override;
    bool SetDestination(Vec3 target) override;
    void SetStopped(bool stopped) override;
    Vec3 Velocity() const override;
    void SetVelocity(Vec3 v) override;
    float RemainingDistance() const override;
    bool PathPending() const override;
    bool Warp(Vec3 position) override;
    void ParamsChanged() override;

private:
    const dtCrowdAgent* Crowd() const;
    // Adds the crowd agent at the mesh point nearest position (keeping the destination if asked).
    bool Seat(Vec3 position, bool keepDestination);
    bool RequestTarget();
    dtCrowdAgentParams Params() const;

    NavAgent* agent_;
    dtCrowd* crowd_;
    const dtNavMeshQuery* query_;
    int index_ = -1;
    bool hasDestination_ = false;
    bool arrived_ = false;
    Vec3 destination_;
    Vec3 lastWritten_;
};

} // namespace Platform::RecastBackend
