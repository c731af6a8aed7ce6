#pragma once

#include <memory>

#include "engine/navigation/NavVolume.h"

namespace engine {

enum class Avoidance { None, Low, Medium, Good, High };

/// Walks its node over the navigation mesh, at full speed from the first frame to the last. Disabling drops the path
/// and leaves the node alone; enabling, or moving the node by hand, snaps it to the mesh.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 2;
    /// Degrees a second.
    float angularSpeed = 540;
    /// Whether the agent turns its node the way it walks.
    bool updateRotation = true;
    float stoppingDistance = 0;
    /// Walkers step round each other, but never at the cost of arriving.
    Avoidance avoidance = Avoidance::Good;
    float radius = 0.25f;
    /// Whether others make it swerve. They still step round an agent that holds its course, such as the player.
    bool givesWay = true;
    /// Whether a destination behind an edge is pushed straight towards, sliding along the edge, rather than walked
    /// round to. For steering by joystick. Pushed head-on into something that ends close to one side, such as a post,
    /// it slips round by the nearer side.
    bool slidesAlongEdges = false;
    /// A bit per area that the agent may enter. It can always walk out of the area it stands in.
    unsigned areaMask = 1;
    /// Holds the agent still and keeps its path.
    bool isStopped = false;

    /// An unreachable point leads to the nearest reachable one. False when the agent is not live.
    bool SetDestination(Vec3 point);
    /// As it was given; the agent's position when it has none.
    Vec3 Destination() const;
    void ResetPath();
    /// Puts the agent on the mesh at or near a point and drops its path.
    void Warp(Vec3 point);

    /// True from SetDestination until the navigation step that finds the way.
    bool IsPathPending() const;
    /// On its way: it has a destination and has not arrived.
    bool HasPath() const;
    /// Along the path. Infinite while it is pending, zero with no path.
    float RemainingDistance() const;
    /// The next corner of the path.
    Vec3 SteeringTarget() const;

private:
    friend class NavWorld;
    struct Walk;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Walk> walk;
};

} // namespace engine
