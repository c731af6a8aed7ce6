/*
 * Lays out a closed coaster track that climbs, winds down round a central tower and returns past a
 * raised station. BuildStarCoaster grows one list of track points in stages, and several steps
 * depend on how far that list has got: the stilts, the spiral's struts, the index of the station
 * and finally the rails. The same finished list drives the cars through Lift and shapes the
 * visible rails, so the two agree. Riders leave over a platform and a slide passed to Lane.
 */
#include "content/rides/Mounts.h"
#include "content/rides/RideParts.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {
namespace {

// The spiral, its struts, the tower, the crown and the ground stars all centre on this point, so
// they have to move together.
constexpr Vec3 kAxis{0.15f, 0, 0.5f};
constexpr float kSpiralRadius = 1.4f;
constexpr float kStationHeight = 0.5f;
constexpr float kSaddleHeight = 0.48f;

Model Rails(const Ride& ride, const Line& track) {
    // The smoothed loop does not repeat its first point, so that point is appended to let the
    // sweeps close the gap.
    Line line = Smooth(track, 4 * static_cast<int>(track.size()), true);
    line.push_back(line.front());
    const Paint bed =
        ride.Premium()
            ? Bands({ride.theme.accents[0], ride.theme.gold, ride.theme.accents[1], ride.theme.accents[2]}, 2)
            : Bands({ride.Main(), ride.Main(), ride.theme.cream});
    Model rails = Sweep({{-0.24f, -0.03f}, {0, -0.2f}, {0.24f, -0.03f}}, line, bed);
    for (const float x : {-0.26f, 0.26f}) {
        rails += Sweep(Moved(CircleOutline(0.06f, 3), {x, 0}), line, ride.theme.lamp).Glowing(0.7f);
    }
    return rails;
}

/// What the spiral winds round.
Model Core(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    const Model column =
        Lathe({{0.7f, 0}, {0.36f, 0.5f}, {0.3f, height * 0.5f}, {0.3f, height * 0.55f}, {0.26f, height + 0.4f}},
              Bands({ride.Second(), theme.cream}), 10);
    return column + BulbRing(theme, 0.34f, 6).Row(3, kUp * (height / 4)).Up(height * 0.55f);
}

Model Crown(const Ride& ride) {
    const Theme& theme = ride.theme;
    if (ride.variant == 0) return RingedPlanet(0.6f, ride.Second(), ride.Trim()).Up(0.8f);
    if (ride.variant == 1) return FlyingSaucer(ride.Second(), theme).Scaled(0.9f).Up(0.6f);
    return Extrude(StarOutline(0.9f, 5, 0.52f), 0.35f, theme.gold, 0.1f).Glowing(0.6f).Yaw(45).Up(1.05f);
}

} // namespace

/// A coaster that climbs steeply and comes down in a spiral, round a tower with a planet on top.
void BuildStarCoaster(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 2.5f, 3.1f, 3.9f);
    // 5 and 9 quarter turns both end at the same bearing, 450 and 810 degrees each being 90 past a
    // full turn. That leaves the spiral's end beside the station at each level; 6 would put it
    // elsewhere.
    const int quarters = ByLevel(ride, 5, 5, 9);

    Line track{
        {-1.2f, 0.22f, -1.75f}, {-2.2f, 0.45f, -1.1f}, {-2.3f, height * 0.55f, 0.4f}, {-1.6f, height * 0.97f, 1.8f}};
    // Called while the track holds just the climb, because the spiral gets struts from the tower
    // instead of stilts.
    ride.Show(Stilts(track, 1, theme.cream, 0.1f));
    // Two steps per quarter plus the starting point give one point every 45 degrees. The drop of
    // 0.65 - height brings the last one down to 0.65, just above the station.
    const Line spiral =
        Arc(kSpiralRadius, 0, 90.0f * static_cast<float>(quarters), 2 * quarters + 1, kStationHeight + 0.15f - height);
    for (const Vec3 offset : spiral) {
        const Vec3 point = kAxis + offset + kUp * height;
        track.push_back(point);
        ride.Show(Rod(kAxis + kUp * (point.y - 0.5f), point - kUp * 0.12f, 0.04f, theme.cream, 3));
    }
    // Taken before the insertion, so it is the index of the station point about to be added: 4 +
    // 11 = 15 with five quarters, 4 + 19 = 23 with nine.
    const int alightAt = static_cast<int>(track.size());
    track.insert(track.end(), {{1.45f, kStationHeight, -0.65f}, {0.55f, 0.25f, -1.65f}});
    ride.Lift({.track = track,
               .alightAt = alightAt,
               .car = NativeMount(theme, ride.variant, ride.Second()).Scaled(0.85f).Up(kSaddleHeight),
               .seats = {{kUp * kSaddleHeight}},
               .cars = ByLevel(ride, 3, 4, 5),
               .speed = 3});

    const Vec3 platform{2.3f, kStationHeight, -0.4f};
    const Line slide{platform - kForward * 0.5f, {2.3f, 0.25f, -1.45f}, {2.3f, 0.08f, -2.05f}};
    ride.Lane({platform - kRight * 0.25f, platform - kForward * 0.3f}, slide);

    ride.Show(Slab(RoundedRectOutline(ride.Room() * 2.0f - 0.3f, 0.9f), 0.02f, theme.water, 0) + Rails(ride, track) +
              Core(ride, height).At(kAxis) +
              Box({0.85f, kStationHeight, 1.1f}, ride.Second(), 0.07f).At(Flat(platform)) +
              Chute(Smooth(slide, 6), ride.Trim()));
    ride.Add(Crown(ride), kAxis + kUp * height).Spin(kUp, 2);
    const Model star = Patch(StarOutline(0.16f), theme.gold).Glowing().Up(0.03f);
    ride.Show((star.At(0, 0, 0.95f).Around(5) + star.At(0, 0, 1.65f).Yaw(20).Around(6 + 2 * ride.level)).At(kAxis));
}

} // namespace content
