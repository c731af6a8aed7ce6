#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavWorld.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct Navigation : EngineTest {
    void OnLaunch() override { Node::Create("ground").Add<NavSurface>(Footprint::Box({40, 40})); }

    static NavAgent& Walker(Vec3 position) { return Node::Create("walker").SetPosition(position).Add<NavAgent>(); }
    static void Wall(Vec2 size, Vec2 center) { Node::Create("wall").Add<NavObstacle>(Footprint::Box(size, center)); }
    static Vec3 PlaceOf(const NavAgent& agent) { return agent.GetNode().Position(); }

    static NavAgent& Player(Vec3 position) {
        NavAgent& player = Walker(position);
        player.slidesAlongEdges = true;
        return player;
    }

    /// Steers as the joystick does, a few frames ahead each frame, and hands over where the player stood after each.
    std::vector<Vec3> Steer(NavAgent& player, Vec3 direction, float seconds) {
        std::vector<Vec3> places;
        const Vec3 ahead = Normalized(direction) * player.speed * 3.0f / framesPerSecond;
        for (int frame = 0; frame < static_cast<int>(seconds * framesPerSecond); ++frame) {
            player.SetDestination(PlaceOf(player) + ahead);
            Step();
            places.push_back(PlaceOf(player));
            EXPECT_TRUE(PerRun<NavWorld>().Mesh().Nearest(places.back(), 1e-3f, player.areaMask)) << places.back().x;
        }
        return places;
    }

    /// The distance covered until the agent stops.
    float Walk(NavAgent& agent, Vec3 to) {
        agent.SetDestination(to);
        float covered = 0;
        for (int frame = 0; frame < 6000 && agent.HasPath(); ++frame) {
            const Vec3 before = PlaceOf(agent);
            Step();
            covered += glm::distance(before, PlaceOf(agent));
        }
        EXPECT_FALSE(agent.HasPath());
        return covered;
    }
};

TEST_F(Navigation, AWalkToWhereOneStandsArrivesButNotInsideTheCall) {
    NavAgent& agent = Walker({1, 0, 1});
    agent.SetDestination({1, 3, 1});
    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_EQ(agent.Destination(), Vec3(1, 3, 1));
    Step();
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(Navigation, WalksAreStraightInTheOpenAndGoRoundWalls) {
    Wall({1, 8}, {0, 0});
    NavAgent& agent = Walker({-15, 0, -17});
    EXPECT_NEAR(Walk(agent, {15, 0, -6}), glm::length(Vec2{30, 11}), 0.01);
    Walk(agent, {12, 0, 0});
    EXPECT_NEAR(Walk(agent, {-12, 0, 0}), 25.5, 0.4);
    EXPECT_NEAR(PlaceOf(agent).x, -12, 1e-3);
}

TEST_F(Navigation, AnUnreachablePointLeadsToTheNearestReachableOne) {
    Wall({1, 40}, {5, 0});
    NavAgent& agent = Walker({0, 0, 3});
    Walk(agent, {7, 0, 3});
    EXPECT_LT(glm::distance(PlaceOf(agent), Vec3{4.3f, 0, 3}), 0.3f);
}

TEST_F(Navigation, AreasAdmitOnlyThoseWhoseMaskHasThemButLetAnyoneOut) {
    Node::Create("terrace").Add<NavArea>(Footprint::Box({4, 4}), 1);
    NavAgent& agent = Walker({-5, 0, 0});
    Walk(agent, {-1, 0, 0});
    EXPECT_LT(PlaceOf(agent).x, -2);
    agent.areaMask |= 2U;
    Walk(agent, {-1, 0, 0});
    EXPECT_NEAR(PlaceOf(agent).x, -1, 1e-3);
    agent.areaMask = 1;
    Walk(agent, {6, 0, 6});
    EXPECT_NEAR(PlaceOf(agent).x, 6, 1e-3);
}

// A point off the ground - on a ride's seat at its edge, a fence just beyond - finds the ground on its own side, though
// the strip beyond the fence lies nearer in a straight line: as the nearest point, as the start of a walk and as where
// a walker left there steps to. Each way and at each of the fence's slants.
TEST_F(Navigation, APointOffTheGroundBesideAFenceGoesOnFromItsOwnSideOfIt) {
    for (const float yaw : {0.0f, 90.0f, 200.0f}) {
        Node& ride = Node::Create("ride").SetLocalRotation(Euler(0, yaw, 0));
        ride.AddChild("box").Add<NavObstacle>(Footprint::Box({4, 4}));
        // 0.225 m from the ride's edge: too close to stand between them.
        ride.AddChild("fence").Add<NavObstacle>(Footprint::Strip({2.3f, -5}, {2.3f, 5}, 0.15f));
        const Quat turn = Euler(0, yaw, 0);
        // 0.8 m in from the ride's edge by the fence: 1.4 m from the ground beyond it, 2.2 m from its own.
        const Vec3 seat = turn * Vec3{1.2f, 0, 0};
        const auto beside = [&](Vec3 point) { return glm::dot(glm::inverse(turn) * point, Vec3{1, 0, 0}) < 2.3f; };

        const auto nearest = NearestNavPoint(seat, 10);
        ASSERT_TRUE(nearest) << yaw;
        EXPECT_TRUE(beside(*nearest)) << yaw << ": " << nearest->x << ", " << nearest->z;
        EXPECT_NEAR(glm::distance(*nearest, seat), 2.2f, 0.15f) << yaw;

        const std::vector<Vec3> way = FindNavPath(seat, turn * Vec3{0, 0, 6});
        ASSERT_FALSE(way.empty()) << yaw;
        EXPECT_TRUE(beside(way.front())) << yaw << ": " << way.front().x << ", " << way.front().z;

        const NavAgent& walker = Walker(seat);
        Step();
        EXPECT_TRUE(beside(PlaceOf(walker))) << yaw;

        walker.GetNode().Destroy();
        ride.Destroy();
        Step();
    }
}

TEST_F(Navigation, NobodyIsLeftInsideWhatAppearsAroundThem) {
    const NavAgent& agent = Walker({1, 0, 0});
    Step();
    Wall({4, 4}, {0, 0});
    Step();
    EXPECT_GT(PlaceOf(agent).x, 2);
}

TEST_F(Navigation, StoppingKeepsThePathAndDisablingDropsIt) {
    NavAgent& agent = Walker(kZero);
    agent.SetDestination({4, 0, 0});
    agent.isStopped = true;
    Run(1);
    EXPECT_NEAR(agent.RemainingDistance(), 4, 1e-3);
    agent.SetEnabled(false);
    agent.GetNode().SetPosition({25, 3, 0});
    Step();
    EXPECT_EQ(PlaceOf(agent), Vec3(25, 3, 0));
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(PlaceOf(agent), Vec3{19.8f, 0, 0}), 0.15f);
}

TEST_F(Navigation, ASteeredAgentMovesAtOnceAndSlidesAlongFences) {
    Wall({1, 40}, {2, 0});
    NavAgent& player = Walker(kZero);
    player.slidesAlongEdges = true;
    const Vec3 step = Normalized(Vec3{1, 0, 1}) * player.speed / framesPerSecond;
    for (int frame = 1; frame <= 600; ++frame) {
        player.SetDestination(PlaceOf(player) + step * 3.0f);
        Step();
        ASSERT_NEAR(PlaceOf(player).z, step.z * static_cast<float>(frame), 0.05);
    }
    EXPECT_LT(PlaceOf(player).x, 1.5f);
}

TEST_F(Navigation, ASteeredPlayerSlipsRoundPostsItMeetsHeadOnByOneSide) {
    struct Case {
        const char* post;
        Footprint footprint;
        float startZ;
    };
    const Case cases[] = {
        {"a gate tower", Footprint::Circle(0.75f, {3, 0}), 0},
        {"a signpost", Footprint::Circle(0.3f, {3, 0}), 0},
        {"a square bed", Footprint::Box({1.2f, 1.2f}, {3, 0}), 0},
        {"a square bed met off centre", Footprint::Box({1.2f, 1.2f}, {3, 0}), -0.3f},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.post);
        Node& post = Node::Create("post");
        post.Add<NavObstacle>(tried.footprint);
        NavAgent& player = Player({0, 0, tried.startZ});
        int side = 0;
        for (const Vec3 place : Steer(player, {1, 0, 0}, 3.5f)) {
            ASSERT_LT(std::abs(place.z), 1.3f);
            // Once it has picked a side it keeps to it, with no shuffling to and fro in front of the post.
            if (std::abs(place.z - tried.startZ) > 0.02f) side = side != 0 ? side : (place.z > tried.startZ ? 1 : -1);
            if (side != 0) ASSERT_GT((place.z - tried.startZ) * static_cast<float>(side), -0.02f);
        }
        EXPECT_GT(PlaceOf(player).x, 4.5f);
        post.Destroy();
        player.GetNode().Destroy();
        Step();
    }
}

TEST_F(Navigation, ASteeredPlayerPushedAtTheMiddleOfWhatHoldsAPushStaysAgainstItUntilItLetsGo) {
    // A can of 0.5 m that holds a push whose line passes its middle within 0.4 m, while it is told to.
    bool holding = true;
    Node& can = Node::Create("can");
    NavObstacle& obstacle = can.Add<NavObstacle>(Footprint::Circle(0.5f, {3, 0}));
    obstacle.holdsAPushWithin = 0.4f;
    obstacle.holdsAPushNow = [&] { return holding; };
    struct Case {
        const char* push;
        float startZ;
        bool stays;
    };
    const Case cases[] = {
        {"head-on", 0, true},
        {"at the can's side", 0.35f, true},
        {"brushing it", 0.5f, false},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.push);
        NavAgent& player = Player({0, 0, tried.startZ});
        const std::vector<Vec3> places = Steer(player, {1, 0, 0}, 3);
        if (tried.stays) {
            // Against it, still, where the line meets the edge: not round it nor along it.
            EXPECT_NEAR(places.back().x, 3 - std::sqrt(0.49f - tried.startZ * tried.startZ), 0.1f);
            EXPECT_NEAR(places.back().z, tried.startZ, 1e-3f);
            EXPECT_LT(glm::distance(places[places.size() - framesPerSecond], places.back()), 1e-3f);
            holding = false;
            Steer(player, {1, 0, 0}, 3);
            holding = true;
        }
        EXPECT_GT(PlaceOf(player).x, 4.5f);
        player.GetNode().Destroy();
        Step();
    }
}

TEST_F(Navigation, ASteeredPlayerFindsAnOpeningBesideThePostItMeetsUnlessItsAreaIsBarred) {
    // A fence across the way with a doorway from z 0.5 to 1.5, the player pressed against it just beside the doorway.
    Wall({0.2f, 20.5f}, {2, -9.75f});
    Wall({0.2f, 18.5f}, {2, 10.75f});
    NavAgent& player = Player(kZero);
    Steer(player, {1, 0, 0}, 3);
    EXPECT_GT(PlaceOf(player).x, 3);

    Node::Create("staff only").Add<NavArea>(Footprint::Box({0.6f, 1}, {2, 1}), 1);
    player.Warp(kZero);
    Steer(player, {1, 0, 0}, 3);
    EXPECT_LT(PlaceOf(player).x, 2);
}

TEST_F(Navigation, ASteeredPlayerPushedSquareIntoALongWallOrTheGroundsEdgeHolds) {
    Wall({1, 30}, {2, 0});
    for (const Vec3 start : {Vec3{0, 0, 0}, Vec3{18, 0, -17}}) {
        NavAgent& player = Player(start);
        const std::vector<Vec3> places = Steer(player, {1, 0, 0}, 3);
        EXPECT_GT(places[90].x, start.x + 1.2f);
        EXPECT_LT(glm::distance(places[90], places.back()), 1e-3f);
        EXPECT_NEAR(places.back().z, start.z, 1e-3f);
        player.GetNode().Destroy();
        Step();
    }
}

TEST_F(Navigation, WalkersPassEachOtherAndStillReachTheirPlacesInALine) {
    NavAgent& east = Walker({-3, 0, 0});
    NavAgent& west = Walker({3, 0, 0});
    Walker({3.75f, 0, 0});
    east.SetDestination({3, 0, 0});
    west.SetDestination({-3, 0, 0});
    float closest = 6;
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, glm::distance(PlaceOf(east), PlaceOf(west)));
            return !east.HasPath() && !west.HasPath();
        },
        3.1f));
    EXPECT_GT(closest, 0.3f);
    EXPECT_LT(glm::distance(PlaceOf(east), Vec3{3, 0, 0}), 1e-3f);
}

} // namespace

// Between two walls, or in the angle where two meet, ground that a walker could just squeeze into is no ground at all;
// ground a little wider stays.
TEST_F(Navigation, NoStripOrPocketTooNarrowToStandInIsLeftBetweenObstacles) {
    struct Case {
        float apart;
        bool walkable;
    };
    const auto onMesh = [](Vec3 point) { return PerRun<NavWorld>().Mesh().Nearest(point, 0.05f, 1).has_value(); };
    // A row of walls 6 m long, side by side along x, with gaps between them.
    float x = -10;
    for (const Case& gap : {Case{0.5f, false}, Case{0.75f, false}, Case{1.0f, true}, Case{1.5f, true}}) {
        Wall({1, 6}, {x, 0});
        const float middle = x + 0.5f + gap.apart / 2;
        x += 1 + gap.apart;
        Wall({1, 6}, {x, 0});
        x += 3;
        for (const float z : {-2.0f, 0.0f, 2.0f}) {
            EXPECT_EQ(onMesh({middle, 0, z}), gap.walkable) << gap.apart << " m apart, at z " << z;
        }
    }
    // Two fences that meet at 30 degrees: deep in the angle they stand too close, further out there is room.
    Node& fences = Node::Create("fences").SetPosition({5, 0, 10});
    for (const float yaw : {-15.0f, 15.0f}) {
        fences.AddChild("fence")
            .SetLocalRotation(Euler(0, yaw, 0))
            .Add<NavObstacle>(Footprint::Strip({0, 0}, {0, 8}, 0.2f));
    }
    // Between the fences' inner faces, 2 d tan 15 - 0.2 apart at d along the bisector.
    EXPECT_FALSE(onMesh({5, 0, 10 + 1.4f})) << "0.55 m apart";
    EXPECT_TRUE(onMesh({5, 0, 10 + 4})) << "1.94 m apart";

    // A strip as narrow between a wall and an area that only some may enter joins the area: who may not enter finds no
    // strip, and who may finds the area the wider for it.
    Wall({1, 6}, {-10, 12});
    Node::Create("staff only").Add<NavArea>(Footprint::Box({2, 6}, {-7.7f, 12}), 1);
    EXPECT_FALSE(PerRun<NavWorld>().Mesh().Nearest({-9.1f, 0, 12}, 0.05f, 1).has_value());
    EXPECT_TRUE(PerRun<NavWorld>().Mesh().Nearest({-9.1f, 0, 12}, 0.05f, 0b11).has_value());

    // Steered into the narrow gap's mouth, a player stops there rather than walking in out of sight.
    NavAgent& player = Player({-9.25f, 0, -5});
    Steer(player, {0, 0, 1}, 3);
    EXPECT_LT(PlaceOf(player).z, -3 + 0.01f);
}

// Pushed aslant into an edge the player slides along it at the share of its speed the angle gives, whether the edge
// is a wall or a fence at any slant; pushed onto a corner that stands out it gets round; into a corner that goes in,
// or square into a long wall, it stops there.
TEST_F(Navigation, ASteeredPlayerSlidesAlongWhatItMeetsAslantAndGetsRoundCornersThatStandOut) {
    struct Case {
        const char* walk;
        float yaw;
        /// Between the push and the edge's normal.
        float degrees;
        /// Of the speed.
        float tolerance;
    };
    // A fence at a slant has a slightly wavy edge, where the slide loses a little.
    const Case slides[] = {
        {"square into a wall", 0, 0, 0.04f},
        {"into a wall at 15 degrees", 0, 15, 0.04f},
        {"into a wall at 45 degrees", 0, 45, 0.04f},
        {"into a wall at 75 degrees", 0, 75, 0.04f},
        {"into a slanting fence at 45 degrees", 61, 45, 0.08f},
        {"into a fence at a third of a turn at 30 degrees", 33, 30, 0.08f},
        {"into a fence slanting the other way", -17, 40, 0.08f},
    };
    for (const Case& tried : slides) {
        SCOPED_TRACE(tried.walk);
        Node& fence = Node::Create("fence").SetRotation(Euler(0, tried.yaw, 0));
        fence.Add<NavObstacle>(Footprint::Strip({0, -15}, {0, 15}, 0.2f));
        const Vec3 along = fence.Rotation() * Vec3{0, 0, 1};
        const Vec3 normal = fence.Rotation() * Vec3{1, 0, 0};
        NavAgent& player = Player(-normal * 0.5f - along * 5.0f);
        const float angle = glm::radians(tried.degrees);
        const std::vector<Vec3> places = Steer(player, normal * std::cos(angle) + along * std::sin(angle), 2);
        const float speedAlong = glm::dot(places.back() - places[59], along);
        EXPECT_NEAR(speedAlong, player.speed * std::sin(angle), tried.tolerance * player.speed);
        EXPECT_LT(glm::dot(places.back(), normal), 0);
        fence.Destroy();
        player.GetNode().Destroy();
        Step();
    }

    // A storage 4 m square whose near corner stands at (2, -2), pushed at its corner square on and aslant.
    Node& storage = Node::Create("storage");
    storage.Add<NavObstacle>(Footprint::Box({4, 4}, {4, 0}));
    for (const float offset : {0.0f, 0.3f, -0.3f}) {
        SCOPED_TRACE(offset);
        const Vec3 push = Normalized(Vec3{1, 0, 1});
        NavAgent& player = Player(Vec3{2 + offset, 0, -2 - offset} - push * 1.5f);
        const Vec3 end = Steer(player, push, 3).back();
        EXPECT_TRUE(end.x > 5 || end.z > 1) << end.x << ", " << end.z;
        player.GetNode().Destroy();
        Step();
    }
    storage.Destroy();

    // Two walls meeting square, pushed into the angle between them.
    Wall({1, 6}, {2, 0});
    Wall({6, 1}, {0, 2});
    NavAgent& player = Player({0, 0, 0});
    const std::vector<Vec3> places = Steer(player, Normalized(Vec3{1, 0, 1.3f}), 3);
    EXPECT_LT(glm::distance(places[120], places.back()), 1e-3f);
    EXPECT_GT(places.back().x, 1);
    EXPECT_GT(places.back().z, 1);
}

// Steered aslant at something solid of any shape, the player keeps going in the way it was steered: along a
// facility's wall, round a fence's corner that stands out, past the seam of two touching things, and round a basin
// too wide to count as a post even when the push's line passes near its middle, where the ways round either side are
// almost as near and it must not turn back and forth between them.
TEST_F(Navigation, ASteeredPlayerPushedAslantAtAWallACornerASeamOrABasinGoesOnTheWayItIsSteered) {
    struct Case {
        const char* obstacle;
        std::vector<Footprint> parts;
        Vec3 start;
        float yaw;
    };
    const Case cases[] = {
        {"a shop's wall, 40 degrees off square", {Footprint::Box({6, 4}, {0, 3})}, {-1, 0, 0}, 40},
        {"a ride's fence, round its near corner",
         {Footprint::Strip({-4, 1}, {2, 1}, 0.2f), Footprint::Strip({2, 1}, {2, 6}, 0.2f)},
         {0, 0, 0},
         60},
        {"two boxes side by side, across their seam",
         {Footprint::Box({2, 2}, {-1, 2}), Footprint::Box({2, 2}, {1, 2})},
         {-1.6f, 0, 0},
         35},
        {"a basin, its middle just to the right", {Footprint::Circle(1.4f, {0, -4.8f})}, {-1.57f, 0, -4.07f}, 112.5f},
        {"a basin, its middle just to the left", {Footprint::Circle(1.4f, {0, -4.8f})}, {-1.57f, 0, -4.2f}, 112.5f},
        {"a basin, its middle a little to the right", {Footprint::Circle(1.4f, {0, 4.8f})}, {-1.2f, 0, 3.0f}, 60},
        {"a basin, met from the other side", {Footprint::Circle(1.4f, {0, -4.8f})}, {1.43f, 0, -5.82f}, 292.5f},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.obstacle);
        Node& solid = Node::Create("solid");
        for (const Footprint& part : tried.parts) solid.AddChild("part").Add<NavObstacle>(part);
        NavAgent& player = Player(tried.start);
        const Vec3 push = Euler(0, tried.yaw, 0) * Vec3{0, 0, 1};
        const std::vector<Vec3> places = Steer(player, push, 4);
        // Never held for a moment: every half second it walks at least half as far as it would in the open, and in
        // the end it has come well on the way it was steered.
        const std::size_t half = framesPerSecond / 2;
        for (std::size_t i = half; i < places.size(); i += half)
            EXPECT_GT(glm::distance(places[i], places[i - half]), 0.25f * player.speed)
                << "at " << places[i].x << ", " << places[i].z;
        EXPECT_GT(glm::dot(places.back() - tried.start, push), player.speed);
        solid.Destroy();
        player.GetNode().Destroy();
        Step();
    }
}
