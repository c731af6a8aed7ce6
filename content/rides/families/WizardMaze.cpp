/*
 * Lays a walking route between low walls, with two creatures behind the back wall and a row of
 * towers beyond. BuildWizardMaze passes the route to Lane and draws flagstones along a smoothed
 * copy of it. Wall and Skyline supply the fixed surroundings, their look set by variant, Premium
 * and level. Walls and route are separate lists of coordinates, so a change to one has to be
 * checked against the other. From level 1 up, a ring of fliers circles the skyline.
 */
#include "content/props/Magic.h"
#include "content/rides/EnchantedMounts.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kWallHeight = 0.55f;
/// The strip behind the last wall, where the skyline stands.
constexpr float kBackRow = 2;

/// A straight wall along x or z: a hedge, a row of bookshelves, or crystal battlements.
Model Wall(const Ride& ride, Vec3 from, Vec3 to) {
    const Theme& theme = ride.theme;
    // The extra 0.3 carries the wall 0.15 past both ends, which closes the corners where walls
    // meet.
    const float length = glm::distance(from, to) + 0.3f;
    // Rounds down, so ornaments stay within the wall: a length of 1.85 gives 3 of them, and 10
    // books below.
    const int count = Truncate(length / 0.5f);
    Model wall;
    if (ride.variant == 0) {
        wall = Box({0.36f, kWallHeight, length}, theme.leaves[0], 0.12f)
                   .Graded(Darker(theme.leaves[0], 0.3f), theme.leaves[1]) +
               Patch(StarOutline(0.09f), theme.lamp).Glowing().Up(kWallHeight + 0.01f).Row(count, kForward * 0.5f);
    } else if (ride.variant == 1) {
        const int books = Truncate(length / 0.17f);
        wall = Box({0.38f, 0.12f, length}, theme.wood, 0);
        for (int i = 0; i < books; ++i) {
            // i * 7 % 4 runs 0, 3, 2, 1, so the heights repeat as 0.55, 0.34, 0.41 and 0.48:
            // uneven to the eye but the same on each build.
            const float height = kWallHeight - 0.07f * static_cast<float>(i * 7 % 4);
            wall += Box({0.3f, height, 0.15f}, i % 5 == 4 ? theme.cream : theme.Accent(i), 0)
                        .At(0, 0.12f, 0.17f * (static_cast<float>(i) + 0.5f) - length / 2);
        }
        // A reading lamp on the shelves every half metre, as the hedge has its stars.
        wall += Sphere(0.07f, theme.lamp, 4).Glowing().Up(kWallHeight + 0.1f).Row(count, kForward * 0.5f);
    } else {
        wall = Box({0.32f, kWallHeight - 0.12f, length}, theme.accents[0]) +
               Crystal(0.5f, theme.gold).Up(0.32f).Row(count, kForward * 0.5f);
    }
    // All three kinds are built along z about the origin, then turned and moved to the midpoint.
    // The ends have to differ, since their difference gives the direction.
    return wall.Turned(LookRotation(to - from)).At((from + to) / 2.0f);
}

Model Skyline(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Color wall = ride.Premium() ? theme.cream : Lighter(theme.stone, 0.25f);
    const float height = ByLevel(ride, 1.7f, 2.1f, 2.6f);
    Model skyline =
        Turret(0.55f, height, wall, ride.Main(), theme) + GoldStar(0.25f, theme).At(0.33f, height + 1.75f, 0);
    if (ride.level == 0) return skyline + Toadstool(0.5f, 0.8f, ride.Trim(), theme).At(1.8f, 0, 0).MirroredX();

    const Model rampart = Box({1.6f, height * 0.45f, 0.4f}, wall) +
                          Box({0.22f, 0.2f, 0.4f}, wall, 0).Row(4, kRight * 0.4f).Up(height * 0.45f);
    skyline +=
        (rampart.At(1.2f, 0, 0) + Turret(0.38f, height * 0.65f, wall, ride.Second(), theme).At(2.2f, 0, 0)).MirroredX();
    // The slender towers fill the gap between the main tower and the side ones at 2.2.
    if (ride.level == 2)
        skyline += Turret(0.26f, height * 0.85f, wall, ride.Trim(), theme).At(0.85f, 0, 0.15f).MirroredX();
    return skyline;
}

} // namespace

/// A maze below a wizard's tower, in which an owl and a dragon lie in wait.
void BuildWizardMaze(Ride& ride) {
    const Theme& theme = ride.theme;
    // The route passes the left wall at its +Z end, dips to z = -0.95 to clear the middle wall,
    // which starts at -0.2, and rises again round the right one.
    const Line way{{-2.1f, 0, -1.2f},  {-2.1f, 0, 0.1f},   {-1.85f, 0, 0.7f}, {-0.95f, 0, 0.7f}, {-0.7f, 0, 0.1f},
                   {-0.6f, 0, -0.75f}, {0.05f, 0, -0.95f}, {0.7f, 0, -0.75f}, {0.8f, 0, 0.1f},   {1.05f, 0, 0.7f},
                   {1.95f, 0, 0.7f},   {2.2f, 0, 0.1f},    {2.25f, 0, -1},    {2.3f, 0, -2}};
    ride.Lane({{-1.5f, 0, -2.15f}, {-2.05f, 0, -1.8f}}, way);
    // The numbers 2 and 9 fit the route points nearest to the two creatures, (-1.85, 0.7) and
    // (1.05, 0.7), so inserting a point earlier in the route would shift them.
    ride.Scare(2, Owl(Lighter(theme.wood), theme).Scaled(1.5f).Yaw(20), {-1.6f, kWallHeight - 0.1f, 1.35f});
    ride.Scare(9, Dragon(theme.accents[2], theme).Yaw(200).Up(0.6f), {1.4f, kWallHeight - 0.1f, 1.5f});

    ride.Show(Wall(ride, {-1.4f, 0, -1.55f}, {-1.4f, 0, 0}) + Wall(ride, {-1.05f, 0, -1.55f}, {1.15f, 0, -1.55f}) +
              Wall(ride, {1.5f, 0, -2.2f}, {1.5f, 0, 0}) + Wall(ride, {0.05f, 0, -0.2f}, {0.05f, 0, 1.05f}) +
              Wall(ride, {-2.4f, 0, 1.38f}, {2.4f, 0, 1.38f}) + Skyline(ride).At(0, 0, kBackRow));
    ride.Show(Along(Smooth(way, 24), [&](int) { return Patch(CircleOutline(0.19f, 6), theme.cream).Up(0.015f); }));
    ride.Show(CrystalCluster(0.7f, ride.Main()).At(-0.2f, 0, -2.1f) +
              Toadstool(0.3f, 0.3f, ride.Trim(), theme).At(0.7f, 0, -2.1f));
    ride.Add(WizardHat(ride.Main(), theme).Scaled(0.8f), {0.05f, 0.95f, -0.1f}).Spin(kUp, 2).Bob(kUp * 0.1f, 3);
    if (ride.level == 0) return;

    const auto flier = [&](int i) {
        const Model look = ride.variant == 1 ? OpenBook(theme.Accent(i), theme).Scaled(0.6f) : GoldStar(0.2f, theme);
        // Odd fliers ride 0.15 higher. The offset of 1.05 is the radius of their circle round the
        // tower.
        return look.At(0, 0.15f * static_cast<float>(i % 2), 1.05f);
    };
    RidePart& orbit =
        ride.Add(Around(2 + ride.level, flier), {0, ByLevel(ride, 0.0f, 2.6f, 3.5f), kBackRow}).Spin(kUp, 1);
    if (ride.Premium()) orbit.Show(Dragon(theme.accents[0], theme).Yaw(90).At(0, 0.7f, 1.4f));
}

} // namespace content
