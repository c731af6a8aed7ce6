/*
 * Builds three or four bulls, each on its own post, before a backdrop that depends on the variant.
 * BuildRodeoBull shows the ground and scenery, then for each place shows a fixed base and adds a
 * moving bull on top of it. Spin, two swings and a bob act on the same part, so the seat follows
 * them all. Barn uses one line for both its wall and its roof.
 */
#include "content/props/Canyon.h"
#include "content/rides/Mounts.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

Model Barn(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    const Line gambrel{{-1.35f, height * 0.58f, 0},
                       {-0.85f, height * 0.88f, 0},
                       {0, height, 0},
                       {0.85f, height * 0.88f, 0},
                       {1.35f, height * 0.58f, 0}};
    Outline wall{{1.25f, 0}, {-1.25f, 0}};
    // Follows on from the two floor corners, right then left, so the gambrel must run from -x to
    // +x or the outline would cross itself. The factor of 0.93 lets the roof overhang: its 1.35
    // becomes about 1.26, almost straight above the wall's foot at 1.25.
    for (const Vec3 corner : gambrel) wall.emplace_back(corner.x * 0.93f, corner.y);
    const Model door =
        Box({1.2f, 1, 0.06f}, Darker(ride.Main(), 0.15f), 0) +
        Tube({{-0.6f, 0, 0}, {0.6f, 1, 0}, {0.6f, 0, 0}, {-0.6f, 1, 0}, {0, 1, 0}}, 0.045f, theme.cream, 4)
            .MirroredX()
            .At(0, 0, -0.04f);
    // The wall is 0.4 thick, so its front is at z = -0.2, and the door at -0.21 stands just clear
    // of it.
    return Extrude(wall, 0.4f, ride.Main()) + door.At(0, 0, -0.21f) +
           Sweep({{-0.3f, 0}, {0.3f, 0}, {0.3f, 0.1f}, {-0.3f, 0.1f}}, gambrel, theme.cream) +
           Horseshoe(0.22f, theme.gold).At(0, height * 0.74f, -0.24f);
}

/// What stands behind the ring: a barn, a ranch's gateway, or a lucky horseshoe in lights.
Model Backdrop(const Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 1.9f, 2.2f, 2.6f);
    if (ride.variant == 0) return Barn(ride, height);
    if (ride.variant == 1) {
        return (Cylinder(0.12f, height, theme.wood, 6) +
                CartWheel(0.4f, ride.Second(), theme.cream).At(0, 0.9f, -0.16f))
                   .At(1.2f, 0, 0)
                   .MirroredX() +
               Box({3, 0.3f, 0.2f}, ride.Second()).Up(height - 0.4f) + Emblem(theme, 0.45f).At(0, height, -0.15f);
    }
    // The frame is sized from the height: at 2.6 the radius is 1.35. Eleven bulbs span 260
    // degrees, one each 26.
    const float radius = height * 0.52f;
    const Model shoe = Horseshoe(radius, theme.gold).Scaled(1, 1, 0.5f) +
                       Bulbs(Arc(radius, -130, 130, 11), theme, 0.08f).Pitch(90).At(0, 0, -0.2f);
    // Only the shoe and its bulbs are rolled over; the star is added afterwards and stays upright.
    return (shoe.Roll(180) + Extrude(StarOutline(radius * 0.55f), 0.16f, theme.accents[0], 0.05f)).Up(radius * 0.95f);
}

} // namespace

/// Mechanical bulls buck and whirl in a ring of straw.
void BuildRodeoBull(Ride& ride) {
    const Theme& theme = ride.theme;
    const Line places[] = {{{-1.25f, 0, 0.3f}, {0.1f, 0, -0.8f}, {1.25f, 0, 0.4f}},
                           {{-1.4f, 0, 0.55f}, {-0.6f, 0, -0.85f}, {0.45f, 0, 0.55f}, {1.3f, 0, -0.85f}}};
    ride.Show(Patch(RoundedRectOutline(ride.Room() * 2.0f - 0.2f, 0.5f),
                    Lighter(ride.Premium() ? theme.accents[1] : theme.gold, 0.55f))
                  .Up(0.012f) +
              Backdrop(ride).At(0, 0, 1.7f) + StrawBale(theme).At(1.75f, 0, 1.6f).MirroredX());
    if (ride.level > 0) ride.Show(Keg(theme).At(-1.9f, 0, -1.5f));

    // Levels 1 and 2 share the layout of four, so the index stops at 1; level 2 adds bulbs
    // instead.
    for (int i = 0; const Vec3 place : places[std::min(ride.level, 1)]) {
        const float phase = 0.31f * static_cast<float>(i);
        const Color color = theme.Accent(i);
        ride.Show((Cylinder(0.68f, 0.16f, Stripes({color, theme.cream}, 2), 16, 0.08f) +
                   Cylinder(0.1f, 0.6f, theme.metal, 6, 0))
                      .At(place));
        if (ride.level == 2) ride.Show(BulbRing(theme, 0.68f, 8).At(place).Up(0.12f));
        // The part starts at the top of the 0.6 post, so the bull tips about that point. Its lift
        // of 0.45 comes after the scaling and so matches the seat's height exactly.
        ride.Add(Bull(theme, ride.variant, color).Scaled(1.15f).Up(0.45f), place + kUp * 0.6f, 180)
            .Spin(kUp, i % 2 == 0 ? 1 : -1)
            .Swing({26, 0, 0}, 7, phase)
            .Swing({0, 28, 8}, 3, phase)
            .Bob(kUp * 0.08f, 7, phase + 0.25f)
            .Seat({0, 0.45f, 0});
        ++i;
    }
}

} // namespace content
