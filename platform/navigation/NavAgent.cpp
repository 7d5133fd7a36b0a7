/*
 * Ties an agent's membership in the navigation world to its enabled flag and its object's active
 * state, and forwards movement requests to a link attached from outside. Enabling leads to Join;
 * disabling or destruction leads to Leave. Without a link, queries return false or zero and
 * movement commands do nothing.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavAgentLink.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/reflect/FieldChecks.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Covers an agent destroyed while still joined; after an earlier Leave this does nothing.
NavAgent::~NavAgent() {
    Leave();
}

void NavAgent::Validate(FieldIssues& issues) {
    // A default agent supplies the fallback values, so they stay defined only by the member
    // initialisers.
    const NavAgent defaults;
    RequireNotNegative(speed, defaults.speed, "speed", issues);
    RequireNotNegative(angularSpeed, defaults.angularSpeed, "angularSpeed", issues);
    RequireNotNegative(acceleration, defaults.acceleration, "acceleration", issues);
    RequireNotNegative(stoppingDistance, defaults.stoppingDistance, "stoppingDistance", issues);
    RequirePositive(radius, defaults.radius, "radius", issues);
    RequirePositive(height, defaults.height, "height", issues);
}

void NavAgent::ParamsChanged() {
    if (link_ != nullptr) {
        link_->ParamsChanged();
    }
}

void NavAgent::SetEnabled(bool isEnabled) {
    if (enabled == isEnabled) {
        return;
    }
    enabled = isEnabled;
    // Enabling under an inactive object does not join yet; OnEnable does so later because enabled
    // is already set.
    if (isEnabled && GetSceneObject().ActiveInHierarchy()) {
        Join();
    } else {
        Leave();
    }
}

bool NavAgent::IsOnNavMesh() const {
    return link_ != nullptr && link_->IsOnNavMesh();
}

bool NavAgent::SetDestination(Vec3 target) {
    return IsOnNavMesh() && link_->SetDestination(target);
}

void NavAgent::SetStopped(bool stopped) {
    // Kept here as well as in the link, so IsStopped answers even without one.
    stopped_ = stopped;
    if (link_ != nullptr) {
        link_->SetStopped(stopped);
    }
}

Vec3 NavAgent::Velocity() const {
    return link_ != nullptr ? link_->Velocity() : Vec3::Zero();
}

void NavAgent::SetVelocity(Vec3 v) {
    if (link_ != nullptr) {
        link_->SetVelocity(v);
    }
}

float NavAgent::RemainingDistance() const {
    return link_ != nullptr ? link_->RemainingDistance() : 0.0f;
}

bool NavAgent::PathPending() const {
    return link_ != nullptr && link_->PathPending();
}

bool NavAgent::Warp(Vec3 position) {
    return link_ != nullptr && link_->Warp(position);
}

Vec3 NavAgent::Position() const {
    return GetSceneObject().Position();
}

void NavAgent::OnEnable() {
    if (enabled) {
        Join();
    }
}

void NavAgent::OnDisable() {
    Leave();
}

void NavAgent::Join() {
    // A non-null world_ marks the agent as joined, so a repeated Join cannot add it twice. If no
    // world is found it stays null and a later Join tries again.
    if (world_ == nullptr) {
        world_ = NavigationWorld::Of(GetSceneObject());
        if (world_ != nullptr) {
            world_->AddAgent(*this);
        }
    }
}

void NavAgent::Leave() {
    if (world_ != nullptr) {
        world_->RemoveAgent(*this);
        // Clearing the pointer makes a second Leave harmless and lets the agent join again.
        world_ = nullptr;
    }
}

} // namespace Platform
