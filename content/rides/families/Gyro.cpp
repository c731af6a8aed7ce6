/*
 * Nests three turning parts so that each carries the next: the outer ring hangs between fixed
 * pylons, the middle ring is its child, and the inner ring with the seats is the child of that.
 * Each axle lies along the axis that the part inside it spins about, so the joints hold as the
 * rings turn. Riders sit on the innermost part and get all three motions.
 */
#include "content/rides/RideParts.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {
namespace {

constexpr float kRingGap = 0.24f;

/// Upright, facing the front.
Model Ring(const Ride& ride, float radius, Color color) {
    const Theme& theme = ride.theme;
    // With eight sides the ring cuts inside its circle at the flats, and the factor of 1.04 makes
    // up part of that.
    Model ring = ride.variant == 1 ? Torus(radius * 1.04f, 0.09f, Bands({color, theme.cream}), 8, 4)
                                   : Torus(radius, 0.085f, color, 22, 5).Glossy(0.6f);
    if (ride.Premium()) {
        ring +=
            Extrude(StarOutline(0.17f), 0.2f, theme.gold, 0).Glowing(0.6f).Pitch(90).At(0, 0, radius).Yaw(30).Around(6);
    } else if (ride.level > 0) {
        // Turned by 45 degrees, the four bulbs miss the axles at the top, bottom and sides.
        ring += Bulbs({kForward * radius}, theme, 0.12f).Yaw(45).Around(4);
    }
    return ring.Pitch(90);
}

Model Finial(const Ride& ride) {
    const Theme& theme = ride.theme;
    if (ride.level == 0) return {};
    if (ride.variant == 0) return StandingRocket(ride.Main(), ride.Second(), theme).Scaled(0.3f);
    if (ride.variant == 1) return Alien(theme.leaves[0], theme);
    return RingedPlanet(0.28f, ride.Main(), theme.gold).Up(0.35f);
}

} // namespace

/// An astronauts' trainer: seats in three rings, each of which tumbles inside the next.
void BuildGyro(Ride& ride) {
    const Theme& theme = ride.theme;
    const int abreast = ByLevel(ride, 2, 2, 3);
    const float outer = ByLevel(ride, 1.55f, 1.68f, 1.82f);
    const float middle = outer - kRingGap;
    const float inner = middle - kRingGap;
    // The centre is 0.28 higher than the outer radius, so the ring keeps off the ground as it
    // tumbles.
    const Vec3 hub{0, outer + 0.28f, 0.1f};

    const Model pylon =
        Extrude({{-0.7f, 0}, {0.7f, 0}, {0.2f, hub.y}, {-0.2f, hub.y}}, 0.24f, theme.cream, 0.05f).Yaw(90) +
        Sphere(0.3f, ride.Second(), 8).Up(hub.y) + Finial(ride).Up(hub.y + 0.25f) +
        Box({0.28f, 0.16f, 1.2f}, ride.Main(), 0).Up(0.35f);
    ride.Show((Podium(ride, 1.6f) + pylon.At(outer + 0.25f, 0, 0).MirroredX()).At(Flat(hub)));
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.55f, 14).At(Flat(hub)).Up(0.16f));

    const Model pins = Rod(kUp * middle, kUp * outer, 0.06f, theme.cream, 4);
    Model cage = Ring(ride, inner, ride.Trim()) + Rod(kRight * -middle, kRight * middle, 0.06f, theme.cream);
    std::vector<RidePart::SeatPose> seats;
    for (int i = 0; i < abreast; ++i) {
        // Centres the row: three seats stand at -0.64, 0 and 0.64, two at -0.32 and 0.32. The half
        // turn below adds a second row back to back, for 4, 4 or 6 seats by level.
        const Vec3 place{0.64f * (static_cast<float>(i) - static_cast<float>(abreast - 1) / 2), -0.35f, 0.34f};
        for (const float yaw : {0.0f, 180.0f}) {
            cage += BucketSeat(ride.Main(), theme.cream).At(place).Yaw(yaw);
            seats.push_back({Euler(0, yaw, 0) * place, yaw});
        }
    }
    // Add returns the new part, so each Spin, and the seats at the end, apply to the part added
    // just before.
    ride.Add(Ring(ride, outer, ride.Main()) + pins + pins.Roll(180), hub)
        .Spin(kRight, 1)
        .Add(Ring(ride, middle, ride.Second()))
        .Spin(kUp, 2)
        .Add(cage)
        .Spin(kRight, -2)
        .seats = seats;
}

} // namespace content
