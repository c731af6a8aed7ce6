/*
 * Composes the shared pieces of rides from lathe profiles, tubes, boxes and bulbs, and returns
 * each as a Model for the caller to place. Colours come from the ride's theme and its own paints,
 * and sizes from the caller. LevelDressing is the exception: it takes its sizes from the kDressing
 * row for the ride's level and its positions from the ride's room.
 */
#include "content/rides/RideParts.h"

#include <array>

#include "content/props/Magic.h"
#include "content/rides/RideModel.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {

// The profile climbs from the outer foot to the centre of the top, so five points give four bands.
// The top is flat from radius - 0.04 inwards: its first 0.16 keeps the main colour as a rim, the
// rest is lighter. The radius must exceed 0.2, or the profile crosses the axis.
Model Podium(const Ride& ride, float radius) {
    return Lathe({{radius, 0}, {radius, 0.1f}, {radius - 0.04f, 0.14f}, {radius - 0.2f, 0.14f}, {0, 0.14f}},
                 Bands({ride.Main(), ride.Main(), ride.Main(), Lighter(ride.Second(), 0.55f)}), 24);
}

Model Spire(const Ride& ride, float radius, float height) {
    // Star and moon roofs return early and carry their emblem at level 0 too. With radius 1 and
    // height 2 the tip is at 2.7 and the emblem at x 0.4, y 2.8.
    if (ride.theme.motif == Motif::Star || ride.theme.motif == Motif::Moon) {
        const float tip = height + radius * 0.7f;
        return CrookedRoof(radius, tip, ride.Main()) +
               Emblem(ride.theme, 0.2f).Yaw(45).At(radius * 0.4f, tip + 0.1f, 0);
    }
    // The middle point lies inside a straight cone, which would be 0.58 of the radius wide at 0.42
    // of the height, so the roof curves inwards.
    const Model roof = ride.theme.motif == Motif::Planet
                           ? StationDome(radius, height, ride.Main(), ride.theme)
                           : Lathe({{radius, 0}, {radius * 0.45f, height * 0.42f}, {0, height}},
                                   Stripes({ride.Main(), ride.theme.cream}), radius > 1 ? 16 : 12);
    return roof + (ride.level > 0 ? Emblem(ride.theme, 0.22f).Yaw(45).Up(height + 0.15f)
                                  : Sphere(0.1f, ride.theme.gold, 6).Up(height));
}

Model BulbRing(const Theme& theme, float radius, int count) { return Bulbs({kForward * radius}, theme).Around(count); }

namespace {

/// What a level adds, the same for every family; level 0 is the bare ride.
struct Dressing {
    /// Of the flagpoles in the deck's far corners; none at 0.
    float poleHeight = 0;
    /// Lamps on the string that hangs between them.
    int lamps = 0;
    /// Whether flags hang above the lamps.
    bool bunting = false;
};

// The row is picked by level. A row left out would be zeroed, which means no dressing.
constexpr std::array<Dressing, kRideLevels> kDressing{{
    {},
    {.poleHeight = 1.7f, .lamps = 7},
    {.poleHeight = 2.1f, .lamps = 13, .bunting = true},
}};

/// A string of lamps that sags between two points.
Model LampString(Vec3 from, Vec3 to, int lamps, const Theme& theme) {
    // The two end points get no bulb, hence the extra two: 7 lamps take 9 points, and dropping the
    // first and last leaves 7.
    const Line rope = Hanging(from, to, 0.2f, lamps + 2);
    return Tube(rope, 0.012f, theme.ink, 3) + Bulbs(Line(rope.begin() + 1, rope.end() - 1), theme, 0.07f);
}

} // namespace

Model LevelDressing(const Ride& ride) {
    const Dressing& dressing = kDressing.at(static_cast<std::size_t>(ride.level));
    if (dressing.poleHeight == 0) return {};
    const Vec2 room = ride.Room() - 0.1f;
    const float height = dressing.poleHeight;
    Model dressed;
    for (const float x : {-room.x, room.x}) {
        // The flag flies inwards, over the deck.
        const Model pennant = Pennant(ride.Trim(), ride.theme, height);
        const Vec3 foot{x, 0, room.y};
        // Mirroring comes before the move, so the flag flips about its own pole and not across the
        // deck.
        dressed += (x > 0 ? pennant.Scaled(-1, 1, 1) : pennant).At(foot) +
                   Bulbs({foot + kUp * (height + 0.12f)}, ride.theme, 0.11f);
    }
    // The string hangs 0.5 below the pole tops, and the flags 0.3 above its ends: at level 2 that
    // is 1.6 and 1.9 under poles of 2.1.
    const Vec3 from{-room.x, height - 0.5f, room.y};
    const Vec3 to{room.x, height - 0.5f, room.y};
    dressed += LampString(from, to, dressing.lamps, ride.theme);
    if (dressing.bunting) dressed += Bunting(from + kUp * 0.3f, to + kUp * 0.3f, ride.theme);
    return dressed;
}

Model BucketSeat(Color shell, Color bar) {
    // The back starts 0.08 below the seat's top and so overlaps the cushion without a gap; it ends
    // at 0.47.
    return Box({0.58f, 0.12f, 0.48f}, shell).Up(-0.12f) + Box({0.58f, 0.55f, 0.1f}, shell).At(0, -0.08f, -0.25f) +
           Tube({{-0.28f, 0.2f, -0.22f}, {-0.26f, 0.2f, 0.24f}, {0.26f, 0.2f, 0.24f}, {0.28f, 0.2f, -0.22f}}, 0.03f,
                bar, 4);
}

} // namespace content
