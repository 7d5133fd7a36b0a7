/*
 * Keeps one crowd agent and one scene object in step. Before the crowd update FollowObject
 * re-seats the agent if the object was moved; afterwards MoveObject writes the agent's position
 * and heading back. index_ is the agent's slot in the crowd, -1 while unseated, and lastWritten_
 * is the crowd position against which outside moves are detected. The destination is kept here
 * apart from the crowd's own target, so that RequestTarget can issue it again after a re-seat or a
 * stop.
 */
#include "platform/recast/RecastAgent.h"

#include <cmath>
#include <limits>

#include <recastnavigation/DetourCommon.h>

#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"

namespace Platform::RecastBackend {

namespace {

// How far (units) an object may have been moved by something else before its agent is re-seated there.
constexpr float RESEAT_DISTANCE = 0.01f;
// Below this speed the agent keeps its object's rotation.
constexpr float MIN_TURN_SPEED = 0.1f;
// Search box around a point for the nearest polygon, in units.
constexpr float QUERY_EXTENT[3] = {2.0f, 4.0f, 2.0f};

Vec3 FromDt(const float* v) {
    return {v[0], v[1], v[2]};
}

// Height is left out, so an object shifted only up or down does not count as moved.
float HorizontalDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

RecastAgent::RecastAgent(NavAgent& agent, dtCrowd& crowd, const dtNavMeshQuery& query)
    : agent_(&agent), crowd_(&crowd), query_(&query) {
    // A failed seat is not fatal: index_ stays -1 and FollowObject tries again before each crowd
    // update.
    Seat(agent.GetSceneObject().Position(), false);
    agent.AttachLink(this);
}

RecastAgent::~RecastAgent() {
    if (index_ >= 0) {
        crowd_->removeAgent(index_);
    }
    agent_->AttachLink(nullptr);
}

const dtCrowdAgent* RecastAgent::Crowd() const {
    return index_ >= 0 ? crowd_->getAgent(index_) : nullptr;
}

dtCrowdAgentParams RecastAgent::Params() const {
    dtCrowdAgentParams p{};
    p.radius = agent_->radius;
    p.height = agent_->height;
    p.maxAcceleration = agent_->acceleration;
    p.maxSpeed = agent_->speed;
    // Both ranges grow with the agent: a radius of 0.5 gives 6 units for neighbours and walls and
    // 15 for path shortening.
    p.collisionQueryRange = agent_->radius * 12.0f;
    p.pathOptimizationRange = agent_->radius * 30.0f;
    p.separationWeight = 2.0f;
    p.obstacleAvoidanceType = 3;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return p;
}

bool RecastAgent::Seat(Vec3 position, bool keepDestination) {
    if (index_ >= 0) {
        crowd_->removeAgent(index_);
        index_ = -1;
    }
    dtPolyRef ref = 0;
    float nearest[3];
    const float p[3] = {position.x, position.y, position.z};
    query_->findNearestPoly(p, QUERY_EXTENT, crowd_->getFilter(0), &ref, nearest);
    // With no polygon in the search box the agent stays unseated, but hasDestination_ is left
    // alone, so a later seat can resume the walk.
    if (ref == 0) {
        return false;
    }
    const dtCrowdAgentParams params = Params();
    index_ = crowd_->addAgent(nearest, &params);
    lastWritten_ = FromDt(nearest);
    hasDestination_ = hasDestination_ && keepDestination;
    if (hasDestination_) {
        RequestTarget();
    }
    // addAgent returns -1 when the crowd has no free slot.
    return index_ >= 0;
}

bool RecastAgent::RequestTarget() {
    dtPolyRef ref = 0;
    float nearest[3];
    const float p[3] = {destination_.x, destination_.y, destination_.z};
    query_->findNearestPoly(p, QUERY_EXTENT, crowd_->getFilter(0), &ref, nearest);
    // Cleared before the checks, so even a refused request ends an earlier arrival.
    arrived_ = false;
    if (ref == 0 || index_ < 0) {
        return false;
    }
    // The destination is accepted but not sent; SetStopped(false) issues it later.
    if (agent_->IsStopped()) {
        return true;
    }
    return crowd_->requestMoveTarget(index_, ref, nearest);
}

void RecastAgent::FollowObject() {
    // A stopped agent leaves its object to whoever moves it (a rope lifting an enemy, a push); it is seated
    // where the object stands once it walks again.
    if (agent_->IsStopped() && index_ >= 0) {
        return;
    }
    const Vec3 position = agent_->GetSceneObject().Position();
    if (index_ < 0 || HorizontalDistance(position, lastWritten_) > RESEAT_DISTANCE) {
        Seat(position, true);
    }
}

void RecastAgent::MoveObject(float dt) {
    const dtCrowdAgent* a = Crowd();
    if (a == nullptr || a->state != DT_CROWDAGENT_STATE_WALKING || agent_->IsStopped()) {
        return;
    }
    // arrived_ keeps the halt from repeating each step until RequestTarget clears it.
    if (hasDestination_ && !arrived_ && !PathPending() && RemainingDistance() <= agent_->stoppingDistance) {
        // Within the stopping distance the agent halts where it stands.
        arrived_ = true;
        crowd_->resetMoveTarget(index_);
        SetVelocity(Vec3::Zero());
    }
    SceneObject& object = agent_->GetSceneObject();
    // Record and object get the same position, so FollowObject later sees only moves made by
    // others.
    lastWritten_ = FromDt(a->npos);
    object.SetPosition(lastWritten_);
    // Read after the halt above, which zeroed this same agent's velocity, so an arriving object
    // keeps its rotation.
    const Vec3 v = FromDt(a->vel);
    Quat facing;
    if (agent_->updateRotation && std::hypot(v.x, v.z) > MIN_TURN_SPEED &&
        Quat::TryLookRotation({v.x, 0.0f, v.z}, Vec3::Up(), facing)) {
        const Quat current = object.Rotation();
        const float angle = Quat::Angle(current, facing);
        const float step = agent_->angularSpeed * dt;
        // An angularSpeed of 120 and a dt of 0.02 allow a step of 2.4; against an angle of 24 that
        // is a blend of 0.1. A zero angle takes the first branch unless the step is negative,
        // which avoids dividing by it.
        object.SetRotation(angle <= step ? facing : Quat::LerpNormalized(current, facing, step / angle));
    }
}

bool RecastAgent::IsOnNavMesh() const {
    const dtCrowdAgent* a = Crowd();
    // An agent crossing an off-mesh connection is in another state and so reads as off the mesh.
    return a != nullptr && a->state == DT_CROWDAGENT_STATE_WALKING;
}

bool RecastAgent::SetDestination(Vec3 target) {
    // Stored before the request, so a target given to an unseated agent is tried again when
    // FollowObject seats it.
    destination_ = target;
    hasDestination_ = true;
    return RequestTarget();
}

void RecastAgent::SetStopped(bool stopped) {
    if (index_ < 0) {
        return;
    }
    if (stopped) {
        crowd_->resetMoveTarget(index_);
    } else if (hasDestination_ && !arrived_) {
        // RequestTarget reads the agent's own stopped flag, so that flag must already be cleared
        // by now or nothing is sent.
        RequestTarget();
    }
}

Vec3 RecastAgent::Velocity() const {
    const dtCrowdAgent* a = Crowd();
    return a != nullptr ? FromDt(a->vel) : Vec3::Zero();
}

void RecastAgent::SetVelocity(Vec3 v) {
    if (dtCrowdAgent* a = index_ >= 0 ? crowd_->getEditableAgent(index_) : nullptr) {
        const float value[3] = {v.x, v.y, v.z};
        dtVcopy(a->vel, value);
        // nvel is the velocity the crowd steers vel towards, so the two are set together.
        dtVcopy(a->nvel, value);
    }
}

float RecastAgent::RemainingDistance() const {
    const dtCrowdAgent* a = Crowd();
    if (a == nullptr || !hasDestination_) {
        return 0.0f;
    }
    if (PathPending()) {
        return std::numeric_limits<float>::infinity();
    }
    Vec3 from = FromDt(a->npos);
    float distance = 0.0f;
    bool reachedEnd = false;
    // Sums straight legs through the corners the crowd holds: legs of 3 and 4 plus 5 more to the
    // target give 12. The crowd keeps only the next few corners, so a winding path can be longer
    // than the result.
    for (int i = 0; i < a->ncorners; ++i) {
        const Vec3 corner = FromDt(&a->cornerVerts[i * 3]);
        distance += Vec3::Distance(from, corner);
        from = corner;
        reachedEnd = (a->cornerFlags[i] & DT_STRAIGHTPATH_END) != 0;
    }
    if (!reachedEnd) {
        // Arrival reset the crowd's target, so from then on the stored destination is measured
        // instead.
        distance += Vec3::Distance(from, arrived_ || a->ncorners == 0 ? destination_ : FromDt(a->targetPos));
    }
    return distance;
}

bool RecastAgent::PathPending() const {
    const dtCrowdAgent* a = Crowd();
    return a != nullptr && (a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                            a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                            a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

bool RecastAgent::Warp(Vec3 position) {
    // Cleared first, so a failed warp forgets the destination too.
    hasDestination_ = false;
    if (!Seat(position, false)) {
        return false;
    }
    // The object lands on the mesh point found, which can differ from the position asked for.
    agent_->GetSceneObject().SetPosition(lastWritten_);
    return true;
}

void RecastAgent::ParamsChanged() {
    // An unseated agent needs no update, as Seat reads the parameters afresh.
    if (index_ >= 0) {
        const dtCrowdAgentParams params = Params();
        crowd_->updateAgentParameters(index_, &params);
    }
}

} // namespace Platform::RecastBackend
