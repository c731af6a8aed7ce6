#include "engine/navigation/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr float kSnapDistance = 50;
constexpr float kLookAhead = 1.1f;
constexpr float kWidestSwerve = 0.5f;
/// Of the walking speed.
constexpr float kSwerveRate = 0.6f;
/// Callers take a walk as over a little before its end and turn the walker themselves.
constexpr float kStopTurningWithin = 0.25f;
/// A push that gains less than this share of its stride is held up by what it met: one within 45 degrees of head-on.
constexpr float kLittleHeadway = 0.5f;
/// One that gains less than this, within 30 degrees of head-on, may also slip round against the way it leans.
constexpr float kHeadOnHeadway = 0.25f;
/// A push held short of what its angle to the edge gives, at a kink where the edge's ground bends in a little, tries
/// these turns of its heading, each side, in steps of this many degrees.
constexpr float kGlideTurnStep = 5;
constexpr float kWidestGlideTurn = 85;
/// Of the stride, what a turn must gain over the slide: a push square into a straight edge creeps along it otherwise.
constexpr float kGlideGain = 0.02f;
/// Something that ends within this, to one side of where it was met, is a post to slip round, not a wall.
constexpr float kWayRoundReach = 1.25f;
constexpr float kWayRoundStep = 0.1f;
/// How far past the edge met a way round must lead: deeper than the little bends of an edge at a slant.
constexpr float kWayRoundDepth = 0.4f;
/// How much nearer the other side must be before a pushed agent gives up the way round by the side it took, and
/// slides on instead.
constexpr float kSideSwitchMargin = 0.3f;
/// Beyond the stride, how far short of something that holds a push a stopped push may end: the mesh's edge round it
/// is cut to a grid.
constexpr float kHeldSlack = 0.15f;
/// Halvings of the stride that find where a held push meets the edge.
constexpr int kHeldSearchSteps = 12;

} // namespace

void NavWorld::Remove(NavVolume& volume) {
    const auto entry = volumes.extract(volume);
    if (!entry || !entry.mapped()) return;
    changed.push_back(entry.mapped()->bounds);
    --patchCount;
}

const NavMesh& NavWorld::Mesh() {
    if (changed.empty() && patchCount == volumes.size()) return mesh;

    std::vector<NavMesh::Patch> patches;
    for (auto& [volume, patch] : volumes) {
        if (!patch) changed.push_back(patch.emplace(NavMesh::Patch::Of(*volume)).bounds);
        patches.push_back(*patch);
    }
    patchCount = patches.size();
    mesh.Rebuild(patches, std::exchange(changed, {}));
    reshaped = true;
    return mesh;
}

void NavWorld::Place(NavAgent& agent, Vec3 point) {
    // An agent that finds its own way can walk out of any area; one that is pushed cannot.
    Settle(agent, point, agent.slidesAlongEdges ? agent.areaMask : kAllNavAreas);
}

void NavWorld::Settle(NavAgent& agent, Vec3 point, unsigned areaMask) {
    NavAgent::Walk& walk = *agent.walk;
    const auto spot = Mesh().Nearest(point, kSnapDistance, areaMask);
    walk.onMesh = spot.has_value();
    walk.position = spot ? spot->point : point;
    agent.GetNode().SetPosition(walk.position);
    if (walk.state == NavAgent::Walk::State::Walking) walk.state = NavAgent::Walk::State::Pending;
}

void NavWorld::Step() {
    using State = NavAgent::Walk::State;
    if (agents.Size() == 0) return;
    Mesh();

    crowd.clear();
    agents.ForEach([this](NavAgent& agent) {
        const Vec3 position = agent.GetNode().Position();
        if (reshaped) {
            Settle(agent, position, agent.areaMask);
        } else if (glm::distance(position, agent.walk->position) > 1e-3f) {
            Place(agent, position);
        }
        crowd.push_back({agent.walk->position, agent.walk->velocity, &agent});
    });
    reshaped = false;
    std::ranges::stable_sort(crowd, {}, [](const Neighbour& neighbour) { return neighbour.position.x; });

    const float seconds = DeltaTime();
    agents.ForEach([&](NavAgent& agent) {
        NavAgent::Walk& walk = *agent.walk;
        walk.velocity = kZero;
        if (walk.state == State::Pending) Plan(agent);
        if (walk.state != State::Walking || agent.isStopped || seconds <= 0) return;
        agent.slidesAlongEdges ? Push(agent, seconds) : Follow(agent, seconds);
        if (walk.remaining <= agent.stoppingDistance) walk.state = State::Idle;
    });
}

void NavWorld::Plan(NavAgent& agent) const {
    NavAgent::Walk& walk = *agent.walk;
    walk.corners = agent.slidesAlongEdges ? std::vector{walk.position, Flat(walk.destination)}
                                          : mesh.FindPath(walk.position, walk.destination, agent.areaMask);
    std::ranges::reverse(walk.corners);
    walk.remaining = 0;
    for (std::size_t i = 1; i < walk.corners.size(); ++i)
        walk.remaining += glm::distance(walk.corners[i - 1], walk.corners[i]);
    if (!walk.corners.empty()) walk.corners.pop_back();
    walk.onPath = walk.position;
    walk.swerve = kZero;
    walk.state = walk.corners.empty() ? NavAgent::Walk::State::Idle : NavAgent::Walk::State::Walking;
}

void NavWorld::Push(NavAgent& agent, float seconds) const {
    NavAgent::Walk& walk = *agent.walk;
    const Vec3 goal = walk.corners.back();
    const Vec3 wanted = MoveTowards(walk.position, goal, agent.speed * seconds);
    const Vec3 slid = mesh.Slide(walk.position, wanted, agent.areaMask);
    const bool held = glm::distance(slid, wanted) > 1e-4f && IsHeld(agent, wanted);
    if (held) walk.side = 0;
    const Vec3 reached = held ? HeldShort(agent, wanted) : SlipRound(agent, wanted, Glide(agent, wanted, slid));
    walk.remaining = glm::distance(reached, walk.position) > 1e-5f ? glm::distance(reached, goal) : 0;
    MoveNode(agent, reached, seconds);
}

Vec3 NavWorld::Glide(const NavAgent& agent, Vec3 wanted, Vec3 slid) const {
    const Vec3 from = agent.walk->position;
    const Vec3 step = wanted - from;
    const float stride = glm::length(step);
    const auto headway = [&](Vec3 reached) { return glm::dot(reached - from, step) / stride; };
    // The edge's ground is cut to a grid, so an edge at a slant can bend in a little here and there, and the slide
    // stops dead in the bend. Along a straight edge no turn gains more than the slide itself.
    if (stride < 1e-5f || glm::distance(slid, wanted) < 1e-4f) return slid;
    Vec3 best = slid;
    for (float turn = kGlideTurnStep; turn <= kWidestGlideTurn; turn += kGlideTurnStep) {
        for (const float side : {1.0f, -1.0f}) {
            // A heading turned from the push keeps the push's share along it.
            const Vec3 towards = from + AngleAxis(turn * side, kUp) * step * std::cos(glm::radians(turn));
            // Only a turn the step goes all the way along counts, or one into the edge would slide the further.
            if (glm::distance(mesh.Slide(from, towards, agent.areaMask), towards) > 1e-4f) continue;
            if (headway(towards) > headway(best) + kGlideGain * stride) best = towards;
        }
    }
    return best;
}

Vec3 NavWorld::SlipRound(NavAgent& agent, Vec3 wanted, Vec3 slid) const {
    NavAgent::Walk& walk = *agent.walk;
    const Vec3 from = walk.position;
    const float stride = glm::distance(from, wanted);
    const Vec3 heading = Normalized(wanted - from);
    if (glm::distance(slid, wanted) < 1e-4f) walk.side = 0;
    // Head-on, sliding along an edge goes nowhere, so the step is made towards the nearer way round it instead.
    const Vec3 into = Normalized(Flat(wanted - slid));
    const float headway = glm::dot(slid - from, heading);
    if (headway >= kLittleHeadway * stride || into == kZero) return slid;

    const Vec3 right = glm::cross(kUp, into);
    std::optional<Vec3> way;
    float wayCost = 0;
    int waySide = 0;
    for (const int side : {1, -1}) {
        const Vec3 along = right * static_cast<float>(side);
        // Pushing aslant, the side leant towards reaches further and the other less.
        const float lean = glm::dot(heading, along);
        // Aslant onto a corner, going back round it would undo the slide along the side that is leant towards.
        if (lean < -1e-3f && headway >= kHeadOnHeadway * stride) continue;
        const float reach = std::min(kWayRoundReach, kWayRoundReach / (1 - lean));
        for (int step = 1; static_cast<float>(step) * kWayRoundStep <= reach + 1e-4f; ++step) {
            const float offset = static_cast<float>(step) * kWayRoundStep;
            const Vec3 target = from + into * kWayRoundDepth + along * offset;
            if (glm::distance(mesh.Slide(from, target, agent.areaMask), target) > 1e-3f) continue;
            const float cost = offset * (1 - lean) - (side == walk.side ? kSideSwitchMargin : 0);
            if (!way || cost < wayCost) {
                way = target;
                wayCost = cost;
                waySide = side;
            }
            break;
        }
    }
    if (!way && walk.side == 0) return slid;
    // Round something too wide to count as a post, the way on the side taken can pass out of reach while the other
    // comes within it; turning back then would shuffle to and fro in front of it. The push slides on instead, and
    // where the slide is held in a bend of the edge, it goes on along the edge by the side taken.
    if (!way || (walk.side != 0 && waySide != walk.side)) {
        if (glm::distance(slid, from) >= kHeadOnHeadway * stride) return slid;
        const Vec3 round = mesh.Slide(from, from + right * static_cast<float>(walk.side) * stride, agent.areaMask);
        return glm::distance(round, from) > glm::distance(slid, from) ? round : slid;
    }
    walk.side = waySide;
    return mesh.Slide(from, MoveTowards(from, *way, stride), agent.areaMask);
}

bool NavWorld::IsHeld(const NavAgent& agent, Vec3 wanted) const {
    const Vec3 from = agent.walk->position;
    const Vec3 heading = Normalized(Flat(wanted - from));
    const float stride = glm::distance(from, wanted);
    if (heading == kZero) return false;
    for (const auto& [volume, patch] : volumes) {
        const auto* obstacle = dynamic_cast<const NavObstacle*>(&*volume);
        if (!obstacle || !obstacle->IsLive() || !obstacle->HoldsAPush()) continue;
        const std::vector<Vec2>& corners = obstacle->footprint.corners;
        Vec2 centre{0, 0};
        for (const Vec2 corner : corners) centre += corner / static_cast<float>(corners.size());
        float radius = 0;
        for (const Vec2 corner : corners) radius = std::max(radius, glm::distance(corner, centre));
        const Node& node = obstacle->GetNode();
        const Vec3 towards = Flat(node.Position() + node.Rotation() * Vec3{centre.x, 0, centre.y} - from);
        // Ahead, with the push's line passing near its middle, and near enough to be what stopped it.
        const float ahead = glm::dot(towards, heading);
        if (ahead <= 0 || glm::length(towards - heading * ahead) > obstacle->holdsAPushWithin) continue;
        if (glm::length(towards) - radius - kNavClearance <= stride + kHeldSlack) return true;
    }
    return false;
}

Vec3 NavWorld::HeldShort(const NavAgent& agent, Vec3 wanted) const {
    const Vec3 from = agent.walk->position;
    float free = 0;
    float blocked = glm::distance(from, wanted);
    for (int step = 0; step < kHeldSearchSteps; ++step) {
        const float half = (free + blocked) / 2;
        const Vec3 to = MoveTowards(from, wanted, half);
        (glm::distance(mesh.Slide(from, to, agent.areaMask), to) < 1e-4f ? free : blocked) = half;
    }
    return MoveTowards(from, wanted, free);
}

void NavWorld::Follow(NavAgent& agent, float seconds) const {
    NavAgent::Walk& walk = *agent.walk;
    float stride =
        std::clamp(walk.remaining - agent.stoppingDistance + 1e-3f, 0.0f, std::max(agent.speed, 0.0f) * seconds);
    walk.remaining -= stride;
    while (!walk.corners.empty()) {
        const float toCorner = glm::distance(walk.onPath, walk.corners.back());
        walk.onPath = MoveTowards(walk.onPath, walk.corners.back(), stride);
        if (toCorner > stride) break;
        stride -= toCorner;
        walk.corners.pop_back();
    }
    walk.remaining =
        walk.corners.empty() ? 0 : std::max(walk.remaining, glm::distance(walk.onPath, walk.corners.back()));

    if (!walk.corners.empty() && agent.givesWay && agent.avoidance != Avoidance::None) {
        const Vec3 wanted = WantedSwerve(agent, Normalized(walk.corners.back() - walk.onPath));
        walk.swerve = MoveTowards(walk.swerve, wanted, agent.speed * kSwerveRate * seconds);
    }
    walk.swerve = MoveTowards(kZero, walk.swerve, walk.remaining * kSwerveRate);
    if (walk.swerve != kZero)
        walk.swerve = mesh.Slide(walk.onPath, walk.onPath + walk.swerve, agent.areaMask) - walk.onPath;
    MoveNode(agent, walk.onPath + walk.swerve, seconds);
}

Vec3 NavWorld::WantedSwerve(const NavAgent& agent, Vec3 heading) const {
    const NavAgent::Walk& walk = *agent.walk;
    const Vec3 right = glm::cross(kUp, heading);
    const float horizon = std::min(kLookAhead, walk.remaining);
    float sideways = 0;
    auto other = std::ranges::lower_bound(crowd, walk.onPath.x - kLookAhead, {},
                                          [](const Neighbour& n) { return n.position.x; });
    for (; other != crowd.end() && other->position.x <= walk.onPath.x + kLookAhead; ++other) {
        const Vec3 offset = other->position - walk.onPath;
        const float ahead = glm::dot(offset, heading);
        const float aside = glm::dot(offset, right);
        if (other->agent == &agent || ahead > horizon || std::abs(aside) > kLookAhead) continue;
        const float room = agent.radius + other->agent->radius;
        const bool leading = ahead > room && glm::dot(other->velocity, heading) > agent.speed / 2;
        if (ahead < -room || leading || std::abs(aside) >= room) continue;
        // Dead ahead, everybody keeps to the right.
        sideways += (aside > 0.05f ? -1.0f : 1.0f) * (room - std::abs(aside));
    }
    return right * std::clamp(sideways, -kWidestSwerve, kWidestSwerve);
}

void NavWorld::MoveNode(NavAgent& agent, Vec3 to, float seconds) {
    NavAgent::Walk& walk = *agent.walk;
    walk.velocity = (to - walk.position) / seconds;
    walk.position = to;

    Node& node = agent.GetNode();
    const bool turns =
        agent.updateRotation && walk.remaining > kStopTurningWithin && Normalized(walk.velocity) != kZero;
    if (turns)
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(walk.velocity), agent.angularSpeed * seconds));
    node.SetPosition(to);
}

} // namespace engine
