// Times the engine's frame under a heavy crowd against a bare DetourCrowd update of the same walkers.
#include <chrono>

#include <DetourCrowd.h>
#include <fmt/core.h>

#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavTile.h"
#include "engine/physics/Collider.h"
#include "platform/headless/HeadlessDevice.h"

using namespace engine;

namespace {

constexpr int kWalkers = 300;
constexpr int kTriggers = 300;
constexpr int kSleepers = 1000;
constexpr int kHiddenNodes = 20'000;
// At 60 frames a second, 1800 frames are 30 seconds of park time.
constexpr int kFrames = 1800;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kHalfPark = 19;
constexpr float kArrived = 0.5f;

Vec3 Anywhere() { return {Dice().Range(-kHalfPark, kHalfPark), 0, Dice().Range(-kHalfPark, kHalfPark)}; }

/// Lays the same park for the engine and, as patches, for Detour.
std::vector<NavMesh::Patch> LayPark() {
    // Every surface and obstacle added to the park is noted as a patch too, so both crowds walk
    // round the same 16 circles.
    std::vector<NavMesh::Patch> patches;
    const auto note = [&patches](const NavVolume& volume) { patches.push_back(NavMesh::Patch::Of(volume)); };
    Node& park = Node::Create("Park");
    note(park.Add<NavSurface>(Footprint::Box(Vec2{2 * kHalfPark})));
    for (const float x : {-13.5f, -4.5f, 4.5f, 13.5f}) {
        for (const float z : {-13.5f, -4.5f, 4.5f, 13.5f}) note(park.Add<NavObstacle>(Footprint::Circle(2.2f, {x, z})));
    }
    return patches;
}

// The agent comes by value because the coroutine outlives the call: a reference would dangle after
// the first wait.
Task Roam(Ref<NavAgent> agent) {
    for (;;) {
        agent->SetDestination(Anywhere());
        co_await Until([&agent] { return agent->RemainingDistance() < kArrived; });
    }
}

// Needs no node: it loads the engine with waits alone, each ending after 0.5 to 5 seconds and
// starting anew.
Task Doze() {
    for (;;) co_await Delay(Dice().Range(0.5f, 5.0f));
}

// Detour used directly, with as many walkers as the engine gets and the same radius. Members are
// destroyed in reverse order, so the crowd goes before the mesh it walks on, and the mesh before
// the tile bytes it points into.
class BareCrowd {
public:
    explicit BareCrowd(const std::vector<NavMesh::Patch>& patches) {
        const dtNavMeshParams layout{{0, 0, 0}, kNavTileSize, kNavTileSize, 64, 1024};
        mesh.init(&layout);
        // Four by four tiles about the origin, numbered -2 to 1 each way: i = 6 gives column 0,
        // row -1.
        for (int i = 0; i < 16; ++i) {
            auto& tile = tiles.emplace_back(BuildNavTile(i % 4 - 2, i / 4 - 2, patches));
            // Flags of 0 leave the bytes in our ownership. Growing the outer vector moves the
            // inner ones without moving their bytes, so the mesh's pointers stay good.
            mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
        }
        crowd.init(kWalkers, 0.25f, &mesh);
        const dtCrowdAgentParams walker{.radius = 0.25f,
                                        .height = 1,
                                        .maxAcceleration = 20,
                                        .maxSpeed = 2,
                                        .collisionQueryRange = 2,
                                        .pathOptimizationRange = 8,
                                        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE};
        for (int i = 0; i < kWalkers; ++i) {
            // A random place can lie inside an obstacle, so the start is moved to walkable ground;
            // value() throws if none is found.
            const Vec3 start = NearestNavPoint(Anywhere(), kHalfPark).value();
            // An empty crowd fills its slots in order, so walker i has index i, which
            // SendOnTheArrived relies on.
            crowd.addAgent(&start.x, &walker);
        }
    }

    void SendOnTheArrived() {
        for (int i = 0; i < kWalkers; ++i) {
            const dtCrowdAgent& agent = *crowd.getAgent(i);
            const Vec2 left{agent.targetPos[0] - agent.npos[0], agent.targetPos[2] - agent.npos[2]};
            // A new walker has no target yet, so the first call sends everyone off.
            if (agent.targetState != DT_CROWDAGENT_TARGET_NONE && glm::length(left) > kArrived) continue;
            Vec3 goal = Anywhere();
            // Half the size of the search box, so it reaches past an obstacle's radius of 2.2 even
            // from its centre. The point found replaces the goal.
            const Vec3 reach{3};
            dtPolyRef polygon = 0;
            crowd.getNavMeshQuery()->findNearestPoly(&goal.x, &reach.x, crowd.getFilter(0), &polygon, &goal.x);
            crowd.requestMoveTarget(i, polygon, &goal.x);
        }
    }

    void Update() { crowd.update(kFrameSeconds, nullptr); }

private:
    std::vector<std::vector<unsigned char>> tiles;
    dtNavMesh mesh;
    dtCrowd crowd;
};

template <class Work>
double MillisecondsOf(Work work) {
    // A steady clock, so setting the system's time cannot distort a measurement.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main() {
    Runtime runtime({});
    Provide<Device>(std::make_shared<platform::HeadlessDevice>());
    // LayPark runs first, as the argument, so the park stands before the constructor looks for
    // starting points.
    BareCrowd bare(LayPark());

    for (int i = 0; i < kWalkers; ++i) {
        Node& walker = Node::Create("Walker").SetPosition(Anywhere());
        walker.Add<SphereCollider>(0.25f).isBody = true;
        walker.layer = LayerNamed("Walker");
        Roam(walker.Add<NavAgent>());
    }
    for (int i = 0; i < kTriggers; ++i) Node::Create("Trigger").SetPosition(Anywhere()).Add<BoxCollider>();
    for (int i = 0; i < kSleepers; ++i) Doze();
    Node& hidden = Node::Create("Hidden");
    // Switched off before its children are added, so none of the 20,000 is ever active.
    hidden.SetActive(false);
    for (int i = 0; i < kHiddenNodes; ++i) hidden.AddChild("Sleeper").Add<BoxCollider>();

    double engineMs = 0;
    double bareMs = 0;
    // Both crowds advance in turn by the same time step, so a slow spell of the machine tends to
    // touch both sums. Choosing new goals for the bare crowd stays outside its timing, while the
    // engine's whole step counts.
    for (int frame = 0; frame < kFrames; ++frame) {
        engineMs += MillisecondsOf([&] { runtime.Step(kFrameSeconds); });
        bare.SendOnTheArrived();
        bareMs += MillisecondsOf([&] { bare.Update(); });
    }
    // The ratio is of the sums, not a mean of each frame's ratio, so long frames weigh more.
    fmt::print("engine {:.3f} ms a frame, bare crowd {:.3f} ms, ratio {:.2f}\n", engineMs / kFrames, bareMs / kFrames,
               engineMs / bareMs);
}
