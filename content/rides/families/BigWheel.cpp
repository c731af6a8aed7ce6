/*
 * Builds the big wheel around one circle of track points. The lift carries the gondolas along that
 * circle, while the wheel turns behind it as a separate part, so both must use the same radius and
 * axle. The exit platform and slide are then placed from the track point where riders alight, and
 * follow the wheel as it grows with the level.
 */
#include <cmath>

#include "content/kit/Trimmings.h"
#include "content/rides/RideFamily.h"

using namespace engine;

namespace content {

namespace {

// The track has two points per gondola, 12 in all, and its step of 30 degrees is written out as a
// number. A change here must change that step too, or the circle won't close.
constexpr int kGondolas = 6;
/// From the rim down to the seats, and back to the wheel.
constexpr float kDrop = 1.1f;
constexpr float kBehind = 0.5f;

Model Gondola(const Ride& ride) {
    const Theme& theme = ride.theme;
    // The origin is the point on the rim, and the tub hangs kDrop below it. Stretching it by 1.55
    // makes the floor about 0.56 wide on either side, enough for seats at 0.31.
    const Model tub =
        Lathe({{0.25f, -0.2f}, {0.42f, -0.05f}, {0.45f, 0.2f}, {0.38f, 0.22f}, {0.36f, 0}, {0, 0}},
              Bands({ride.Second(), ride.Second(), theme.cream, theme.cream, ride.Main()}), ride.variant == 1 ? 6 : 12);
    const Model hood =
        ride.variant == 1 ? Dome(0.3f, ride.Trim(), 6) : Cone(0.32f, 0.25f, Stripes({ride.Trim(), theme.cream}), 8);
    const Model hanger =
        Tube({{0.62f, 0.2f - kDrop, 0.15f}, {0.6f, -0.3f, 0.2f}, {0, 0.03f, 0.2f}}, 0.03f, theme.cream, 4);
    return tub.Scaled(1.55f, 1, 1).Up(-kDrop) + hanger.MirroredX() + hood.At(0, 0, 0.2f) +
           Rod(kForward * 0.2f, kForward * kBehind, 0.05f, theme.cream, 4);
}

Model Wheel(const Ride& ride, float radius) {
    const Theme& theme = ride.theme;
    // The wheel is laid out flat, where Around and Arc work, and pitched upright at the end. The
    // emblem is added after that and so isn't tipped over with it.
    Model flat = Torus(radius, 0.12f, ride.Premium() ? theme.gold : ride.Main(), 24, 5) +
                 Torus(radius * 0.6f, 0.07f, ride.Trim(), 18, 4) +
                 Rod(kZero, kForward * radius, 0.05f, ride.Second(), 4).Around(2 * kGondolas);
    if (ride.variant > 0) {
        flat += Around(kGondolas, [&](int i) {
                    return Extrude(LeafOutline(radius * 0.34f, radius * 0.85f), 0.1f, theme.Accent(i), 0).Pitch(90);
                }).Yaw(30);
    }
    // The arc stops at 345 because 24 bulbs from 0 lie 15 degrees apart; ending at 360 would put
    // two bulbs in one place.
    if (ride.level > 0) flat += Bulbs(Arc(radius + 0.14f, 0, 345, 24), theme, 0.075f);
    return flat.Pitch(-90) + Emblem(theme, 0.4f + 0.1f * static_cast<float>(ride.level)).At(0, 0, -0.15f);
}

} // namespace

/// A big wheel with gondolas for two. Riders step out one stop early, and slide the rest of the way.
void BuildBigWheel(Ride& ride) {
    const Theme& theme = ride.theme;
    const float radius = 1.95f + 0.22f * static_cast<float>(ride.level);
    // The lowest rim point stays at 1.4 at every level, so seats board at 0.3. A larger radius
    // raises the axle instead: 3.35 at level 0.
    const Vec3 bottom{-0.2f, kDrop + 0.3f, 0.6f};
    const Vec3 axle = bottom + kUp * radius;

    Line track;
    for (int i = 0; i < 2 * kGondolas; ++i)
        track.push_back(axle + Euler(0, 0, -30.0f * static_cast<float>(i)) * (-kUp * radius));
    // Point 10 is one gondola spacing, or 60 degrees, before the bottom. There the rim is half a
    // radius above its lowest point, so at level 0 the landing is at 2.375 - 1.1 = 1.275.
    const int alightAt = 2 * kGondolas - 2;
    ride.Lift({.track = track,
               .alightAt = alightAt,
               .car = Gondola(ride),
               .seats = {{{0.31f, -kDrop, 0.05f}, 180}, {{-0.31f, -kDrop, 0.05f}, 180}},
               .cars = kGondolas,
               .speed = 1.1f,
               .hanging = true});

    // The wheel sits kBehind the track, where the gondolas' rods end, and turns by negative angles
    // as the track does.
    ride.Add(Wheel(ride, radius), axle + kForward * kBehind).Spin(kForward, -1);
    const Vec3 bearing = axle + kForward * (kBehind + 0.35f);
    for (const float side : {-1.3f, 1.3f}) {
        const Vec3 foot = Flat(bearing) + Vec3{side, 0, 0.45f};
        ride.Show(Rod(foot, bearing, 0.13f, ride.Second()) + Cylinder(0.3f, 0.2f, theme.cream, 8).At(foot));
    }
    ride.Show(Rod(bearing, axle + kForward * kBehind, 0.16f, ride.Trim()) +
              Box({1.5f, 0.08f, 1.6f}, ride.Trim()).At(bottom.x, 0, 0.2f));

    const Vec3 landing = track[alightAt] + Vec3{0.2f, -kDrop, -0.95f};
    // The slide's middle height is a share of the landing's, so it keeps sloping down at each
    // level.
    const Line slide{landing + Vec3{0.25f, 0, -0.35f}, {2.1f, landing.y * 0.45f, -1.45f}, {2.3f, 0.1f, -2.2f}};
    ride.Lane({landing + kForward * 0.2f, landing}, slide);
    ride.Show(Cylinder(0.5f, landing.y, Stripes({ride.Main(), theme.cream})).At(Flat(landing)) +
              Chute(Smooth(slide, 9), ride.Trim()));
    ride.Show(Shrub(theme).At(-2.05f, 0.1f, -1.3f) + Shrub(theme, 1).At(0.6f, 0.1f, -1.65f) +
              Shrub(theme, 2).At(2.3f, 0, 2));
    // The patch of leaves lies 0.005 above the slab, so the two surfaces don't flicker.
    const Model bed = Slab(FlowerOutline(0.7f, 8, 0.85f), 0.1f, theme.cream) +
                      Patch(CircleOutline(0.52f), theme.leaves[1]).Up(0.105f);
    ride.Show(bed.At(-2.05f, 0, -1.3f) + bed.At(0.6f, 0, -1.65f));
    if (ride.level >= 1) ride.Show(Balloons(theme).At(-2.45f, 0, -0.4f));
}

} // namespace content
