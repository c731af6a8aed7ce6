/*
 * Runs a small train round a closed loop that rises to a station and falls again. BuildTrain
 * defines the loop once and hands it both to Railway, which draws sleepers, piers and rails, and
 * to Lift, which moves the cars. Engine picks the look of a car from theme motif, variant and
 * Premium, and Scenery fills the middle of the loop. Riders go from the platform down a slide,
 * with the platform placed to match one particular point of the track.
 */
#include "content/props/Canyon.h"
#include "content/props/Plants.h"
#include "content/rides/Mounts.h"
#include "content/rides/RideParts.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {
namespace {

// Shared by the platform and the track point beside it, so that cars stop level with the boards.
constexpr float kStationHeight = 0.6f;

Model Engine(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model wheel = Cylinder(0.14f, 0.07f, ride.Trim(), 8).Roll(-90).At(0.3f, 0.14f, 0);
    const Model wagon =
        Box({0.62f, 0.3f, 1.05f}, ride.Second(), 0.07f).At(0, 0.12f, -0.28f) + wheel.Row(3, {0, 0, 0.5f}).MirroredX();
    // The order of these tests matters. The two motif cases come before the general variant 1
    // below, which would otherwise take them; a Sun ride of another variant falls through to the
    // boiler engine.
    if (theme.motif == Motif::Sun && ride.variant == 1)
        return wagon + Bull(theme, 0, ride.Trim()).Scaled(0.75f).At(0, 0.55f, 0.55f);
    if (theme.motif == Motif::Planet) {
        if (ride.variant == 1) return wagon + Alien(theme.leaves[0], theme).Yaw(180).At(0, 0.25f, 0.5f);
        const Color paint = ride.Premium() ? theme.gold : ride.Main();
        // Scaling happens while the rocket still stands, so 0.26 shortens its length; the pitch
        // then lays it along the wagon.
        return wagon + StandingRocket(paint, ride.Trim(), theme).Scaled(0.5f, 0.26f, 0.5f).Pitch(90).At(0, 0.42f, 0.2f);
    }
    if (ride.variant == 1) {
        const Model face = Sphere(0.05f, theme.ink, 5).At(0.12f, 0.58f, 0.8f) +
                           Rod({0.1f, 0.7f, 0.55f}, {0.2f, 1, 0.6f}, 0.02f, theme.ink, 3) +
                           Sphere(0.07f, ride.Trim(), 5).At(0.2f, 1, 0.6f);
        return wagon + Sphere(0.33f, theme.leaves[1]).At(0, 0.46f, 0.52f) + face.MirroredX();
    }
    const Model boiler = Cylinder(0.25f, 0.55f, ride.Main(), 10, 0.08f).Pitch(90).At(0, 0.42f, 0.24f).Glossy(0.6f);
    const Model funnel =
        Lathe({{0.07f, 0}, {0.07f, 0.12f}, {0.16f, 0.3f}, {0, 0.3f}}, ride.Premium() ? theme.gold : theme.ink, 7)
            .At(0, 0.62f, 0.6f);
    const Model wings = Extrude(LeafOutline(0.3f, 0.7f), 0.05f, theme.gold)
                            .Yaw(90)
                            .Pitch(-60)
                            .Roll(-25)
                            .At(0.28f, 0.4f, 0.55f)
                            .MirroredX();
    return wagon + boiler + funnel + Sphere(0.09f, theme.lamp, 6).Glowing().At(0, 0.44f, 0.8f) +
           Cone(0.3f, 0.22f, ride.Trim(), 4).At(0, 0.04f, 0.62f) + (ride.Premium() ? wings : Model{});
}

Model Railway(const Ride& ride, const Line& track) {
    Line line = Smooth(track, 40, true);
    Model railway = Along(line, [&](int) { return Box({0.62f, 0.04f, 0.13f}, ride.theme.wood, 0).Up(-0.07f); });
    // Every third of the smoothed points may get a pier, but low stretches go without. A point at
    // 0.6 gets one 0.54 high, which ends just under the track.
    for (std::size_t i = 0; i < line.size(); i += 3) {
        if (line[i].y > 0.25f) railway += Box({0.2f, line[i].y - 0.06f, 0.2f}, ride.theme.cream, 0).At(Flat(line[i]));
    }
    // Closing the loop waits until here because sleepers and piers were placed per point, and a
    // repeated first point would double them there.
    line.push_back(line.front());
    for (const float x : {-0.22f, 0.22f})
        railway += Sweep(Moved(CircleOutline(0.04f, 4), {x, -0.01f}), line, ride.theme.metal);
    return railway;
}

Model Scenery(const Ride& ride) {
    const Theme& theme = ride.theme;
    // Default dice give the same sequence on each build, so the plant keeps its shape when the
    // ride is rebuilt.
    Random dice;
    const Model tree = theme.motif == Motif::Sun
                           ? Saguaro(theme, dice).Scaled(0.7f)
                           : Trunk(0.09f, 0.6f, theme.wood) + Foliage(theme.leaves[0], dice).Scaled(0.42f).Up(0.85f);
    Model scenery = Slab(RoundedRectOutline({1.9f, 1.9f}, 0.9f), 0.08f, theme.leaves[1]).At(-0.5f, 0, 0.2f) +
                    tree.At(-0.95f, 0, 0.55f);
    // The negative sag bends the line upwards into an arch. Its feet lie 0.62 either side of the
    // track, which runs through at about z = 1.85.
    const Model arch =
        Tube(Hanging({0, 0, -0.62f}, {0, 0, 0.62f}, -1.85f, 9), 0.09f, Bands({ride.Main(), theme.cream}), 5);
    scenery += arch.Row(ByLevel(ride, 1, 2, 3), {0.45f, 0, 0}).At(-0.6f, 0, 1.85f);

    const float towerHeight = ByLevel(ride, 0.7f, 1.3f, 1.9f);
    // Set just proud of the wall, which is 0.31 from the centre, and turned to all four sides by
    // Around(4). Heights are measured down from the tower top, so the clock follows the level.
    const Model clock = Cylinder(0.2f, 0.05f, theme.lamp, 10).Pitch(90).At(0, towerHeight - 0.28f, 0.3f) +
                        Box({0.03f, 0.14f, 0.02f}, theme.ink, 0).At(0, towerHeight - 0.28f, 0.36f);
    return scenery +
           (Box({0.62f, towerHeight, 0.62f}, theme.cream) + clock.Around(4) + Spire(ride, 0.52f, 0.5f).Up(towerHeight))
               .At(-0.2f, 0, 0.2f);
}

} // namespace

void BuildTrain(Ride& ride) {
    constexpr float kRail = 0.08f;
    // Point 5, counted from 0, is the station. Adding or removing a point before it means changing
    // alightAt below as well.
    const Line track{{-0.9f, kRail, -1.6f}, {-2.05f, kRail, -0.9f},       {-2.2f, kRail, 0.9f}, {-1.1f, 0.2f, 1.85f},
                     {0.6f, 0.45f, 1.75f},  {1.3f, kStationHeight, 0.4f}, {0.9f, 0.3f, -1.1f}};
    // It has the same height and z as track point 5. The box is 1 wide, so its near edge at x =
    // 1.75 leaves 0.45 to the middle of the track.
    const Vec3 platform{2.25f, kStationHeight, 0.4f};
    const Line slide{platform - kForward * 0.6f, {2.3f, 0.3f, -1}, {2.3f, 0.08f, -1.8f}};

    const Model roof = Cylinder(0.04f, 1.45f, ride.theme.cream, 5).At(0.35f, 0, 0.55f).MirroredZ() +
                       Spire(ride, 0.72f, 0.4f).Up(1.45f);
    ride.Show(Railway(ride, track) + Scenery(ride) +
              Box({1, kStationHeight, 1.4f}, ride.Second(), 0.07f).At(Flat(platform)) +
              Chute(Smooth(slide, 7), ride.Trim()));
    if (ride.level > 0) ride.Show(roof.At(platform));

    // There are two seats to a car, one behind the other, so 2, 2 or 3 cars carry 4, 4 or 6
    // riders.
    ride.Lift({.track = track,
               .alightAt = 5,
               .car = Engine(ride),
               .seats = {{{0, 0.4f, -0.05f}}, {{0, 0.4f, -0.58f}}},
               .cars = ByLevel(ride, 2, 2, 3),
               .speed = 1.4f});
    ride.Lane({platform - kRight * 0.3f, platform, platform - kForward * 0.4f}, slide);
}

} // namespace content
