/*
 * Keeps an agent's requests and progress in a Walk that NavWorld can reach too. Setting a
 * destination only marks the walk as pending, and while enabled the agent is in NavWorld's roster.
 */
#include "engine/navigation/NavAgent.h"

#include <limits>

#include "engine/core/PerRun.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

NavAgent::NavAgent() : walk(std::make_unique<Walk>()) {}

// Defined here because the header only declares Walk, and unique_ptr needs the whole type to
// delete it.
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsLive()) return false;
    walk->destination = point;
    walk->state = Walk::State::Pending;
    return true;
}

Vec3 NavAgent::Destination() const { return walk->destination; }

void NavAgent::ResetPath() {
    walk->state = Walk::State::Idle;
    walk->destination = GetNode().Position();
    walk->velocity = kZero;
    walk->side = 0;
}

void NavAgent::Warp(Vec3 point) {
    if (IsLive()) {
        PerRun<NavWorld>().Place(*this, point);
    } else {
        GetNode().SetPosition(point);
    }
    ResetPath();
}

bool NavAgent::IsPathPending() const { return walk->state == Walk::State::Pending; }

bool NavAgent::HasPath() const { return walk->state != Walk::State::Idle; }

float NavAgent::RemainingDistance() const {
    if (IsPathPending()) return std::numeric_limits<float>::infinity();
    return HasPath() ? walk->remaining : 0;
}

Vec3 NavAgent::SteeringTarget() const {
    // The next corner is at the back of the list, which must not be empty while walking.
    return walk->state == Walk::State::Walking ? walk->corners.back() : GetNode().Position();
}

void NavAgent::OnEnable() {
    PerRun<NavWorld>().agents.Add(*this);
    Warp(GetNode().Position());
}

void NavAgent::OnDisable() {
    PerRun<NavWorld>().agents.Remove(*this);
    ResetPath();
    // A hold does not outlast the disabling, so the agent is free to walk when enabled again.
    isStopped = false;
}

} // namespace engine
