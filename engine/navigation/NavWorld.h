#pragma once

#include <map>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

/// An agent's progress. It follows its path exactly and is only shown beside it to get round others, which is why
/// avoidance cannot keep it from arriving.
struct NavAgent::Walk {
    enum class State { Idle, Pending, Walking };

    State state = State::Idle;
    Vec3 destination;
    /// The corners still ahead, the next one last.
    std::vector<Vec3> corners;
    float remaining = 0;
    Vec3 onPath;
    Vec3 swerve;
    Vec3 velocity;
    /// Where the node was left; anything else means it was moved by hand.
    Vec3 position;
    bool onMesh = false;
    /// The side, +1 or -1 of an edge's right, by which a pushed agent last slipped round something; 0 once its
    /// pushes go through again.
    int side = 0;
};

/// Keeps the mesh in step with the live volumes and walks the live agents, once a frame.
class NavWorld {
public:
    Roster<NavAgent> agents;

    void Add(NavVolume& volume) { volumes.try_emplace(volume); }
    void Remove(NavVolume& volume);
    /// Up to date with the volumes.
    const NavMesh& Mesh();
    /// Puts an agent's node on the mesh near a point.
    void Place(NavAgent& agent, Vec3 point);
    void Step();

private:
    struct Neighbour {
        Vec3 position;
        Vec3 velocity;
        const NavAgent* agent;
    };

    void Settle(NavAgent& agent, Vec3 point, unsigned areaMask);
    void Plan(NavAgent& agent) const;
    void Push(NavAgent& agent, float seconds) const;
    /// Where a push that slid to a point gains most towards where it was wanted, sliding along what it met.
    Vec3 Glide(const NavAgent& agent, Vec3 wanted, Vec3 slid) const;
    Vec3 SlipRound(NavAgent& agent, Vec3 wanted, Vec3 slid) const;
    /// Whether a push that was stopped meets something that holds it, straight ahead and within the stride.
    bool IsHeld(const NavAgent& agent, Vec3 wanted) const;
    /// As far along the push's own line as the ground goes.
    Vec3 HeldShort(const NavAgent& agent, Vec3 wanted) const;
    void Follow(NavAgent& agent, float seconds) const;
    Vec3 WantedSwerve(const NavAgent& agent, Vec3 heading) const;
    static void MoveNode(NavAgent& agent, Vec3 to, float seconds);

    NavMesh mesh;
    /// A volume has no patch until the mesh is next asked for.
    std::map<Ref<NavVolume>, std::optional<NavMesh::Patch>> volumes;
    std::size_t patchCount = 0;
    std::vector<Bounds> changed;
    /// Changed since the agents last looked.
    bool reshaped = false;
    /// Every agent as it stood at the start of the step, by rising x.
    std::vector<Neighbour> crowd;
};

} // namespace engine
