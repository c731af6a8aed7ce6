/*
 * Builds an upright wheel whose cabins stay level as it turns. BuildWheel derives the hub height
 * from the radius and the cabin drop, shows the fixed legs and axle, and adds the double rim as a
 * part spinning at the hub. The cabins are children of that part, so they travel round with it,
 * and each one spins back to cancel the turn.
 */
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

/// From a cabin's pivot down to its seat.
constexpr float kHang = 1;
// Half the gap between the two faces of the wheel; the cabins hang in the plane midway between
// them.
constexpr float kRimDepth = 0.42f;

Model Cabin(const Ride& ride, Color color) {
    const Theme& theme = ride.theme;
    const Model tub =
        Lathe({{0, -0.12f}, {0.28f, -0.1f}, {0.4f, 0.1f}, {0.41f, 0.26f}, {0.35f, 0.26f}, {0.3f, 0}, {0, 0}},
              ride.variant == 1 ? Paint(theme.wood) : Bands({color, color, color, theme.cream}), 8);
    Model top = Lathe({{0.42f, -0.04f}, {0.25f, 0.12f}, {0, 0.2f}}, Stripes({color, theme.cream}), 8);
    if (ride.variant == 1) top = Sphere(0.34f, Stripes({color, theme.cream}), 8).Up(0.26f);
    // Tested last so that it replaces either roof chosen above.
    if (ride.Premium())
        top = Lathe({{0.42f, -0.04f}, {0.32f, 0.14f}, {0.06f, 0.28f}, {0, 0.48f}},
                    Bands({color, theme.gold, theme.gold}), 8)
                  .Glossy();
    // The cabin's origin is its pivot: the roof stays there while the tub drops by kHang, and the
    // rods run from 0.8 below up to the pivot.
    return tub.Up(-kHang) + Rod({0.36f, 0.2f - kHang, 0}, {0.34f, 0, 0}, 0.02f, theme.cream, 4).MirroredX() + top;
}

/// One face of the wheel, lying flat.
Model Rim(const Ride& ride, float radius, int spokes) {
    const Theme& theme = ride.theme;
    Model rim =
        Torus(radius, 0.06f, ride.Main(), 24, 4) + Rod(kZero, {0, 0, radius}, 0.035f, theme.cream, 4).Around(spokes);
    if (ride.variant == 0) rim += Torus(radius * 0.55f, 0.045f, ride.Trim(), 16, 4);
    if (ride.variant == 1)
        rim += Torus(radius * 0.27f, 0.035f, ride.Trim(), 10, 3).At(0, 0, radius * 0.62f).Around(spokes);
    if (ride.Premium()) {
        Line star;
        for (const Vec2 corner : StarOutline(radius, spokes, 0.45f)) star.emplace_back(corner.x, 0, corner.y);
        // The outline leaves its last edge implied, but a tube needs the first corner again to
        // close the star.
        star.push_back(star.front());
        rim += Tube(star, 0.05f, theme.gold, 4).Glowing(0.5f);
    }
    return ride.level > 0 ? rim + BulbRing(theme, radius, 2 * spokes).Up(0.07f) : rim;
}

} // namespace

void BuildWheel(Ride& ride) {
    const Theme& theme = ride.theme;
    const float radius = ByLevel(ride, 1.5f, 1.8f, 2.1f);
    const int cabins = ByLevel(ride, 5, 6, 8);
    // The 0.35 keeps the lowest cabin off the ground. At level 0 the hub is at 2.85, the lowest
    // pivot at 1.35 and the tub's underside at 1.35 - 1 - 0.12 = 0.23.
    const Vec3 hub{0, radius + kHang + 0.35f, 0.7f};

    const Model leg = Rod({1.3f, 0, 0.95f}, {0, hub.y, 0.6f}, 0.1f, ride.Second()) +
                      Cylinder(0.24f, 0.3f, theme.cream, 8).At(1.3f, 0, 0.95f);
    const Model axle = Rod({0, hub.y, -0.65f}, {0, hub.y, 0.65f}, 0.14f, ride.Trim(), 8) +
                       Emblem(theme, ByLevel(ride, 0.4f, 0.5f, 0.6f)).At(0, hub.y, -0.75f);
    ride.Show((Slab(RoundedRectOutline({3.8f, 2.8f}, 0.6f), 0.12f, Lighter(ride.Second(), 0.5f)) +
               leg.MirroredX().MirroredZ() + axle)
                  .At(0, 0, hub.z));
    ride.Show(Slab(RoundedRectOutline({1.2f, 1.6f}, 0.2f), 0.05f, ride.Main()).At(0, 0, -1.3f));

    // The lift comes before the pitch, which turns it from height into depth; mirroring then adds
    // the second face. Passing the cabin count as spokes gives each cabin its own spoke.
    RidePart& wheel = ride.Add(Rim(ride, radius, cabins).Up(kRimDepth).Pitch(90).MirroredZ(), hub).Spin(kForward, 1);
    for (int i = 0; i < cabins; ++i) {
        const Vec3 pivot = Euler(0, 0, 360.0f * static_cast<float>(i) / static_cast<float>(cabins)) * (kUp * -radius);
        // This spin has to stay the exact opposite of the wheel's, on the same axis, or the cabins
        // and their riders would tip over.
        wheel.Add(Cabin(ride, theme.Accent(i)), pivot).Spin(kForward, -1).Seat({0, 0.02f - kHang, 0.04f}, 180);
    }
}

} // namespace content
