/*
 * Builds a spinning hub with four to six craft on arms. The drum and the model from Centrepiece
 * form the hub, so they turn with the arms, while podium, star and bulbs stay still. Each arm
 * pivots at kHubHeight, and rod, craft and seat are all measured from that pivot.
 */
#include "content/rides/Mounts.h"
#include "content/rides/RideParts.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {
namespace {

constexpr float kHubHeight = 0.85f;
constexpr Vec3 kSeat{0, -0.1f, 1.25f};

Model Centrepiece(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model mast = Cylinder(0.14f, 1.4f, theme.cream, 8);
    if (ride.variant == 1) return mast + FlyingSaucer(ride.Main(), theme).Up(1.5f);
    // From here only the premium planet is left; it adds five stars on rods round the mast.
    if (!ride.Premium()) return StandingRocket(ride.Main(), ride.Second(), theme).Scaled(0.8f);
    const Model moon = Rod(kZero, {0, 0.3f, 1.1f}, 0.02f, theme.gold, 3) +
                       Extrude(StarOutline(0.2f), 0.08f, theme.gold, 0).Glowing().At(0, 0.4f, 1.1f);
    return mast + RingedPlanet(0.65f, ride.Main(), theme.gold).Up(1.6f) + moon.Around(5).Up(1.9f) +
           StandingRocket(theme.gold, ride.Second(), theme).Scaled(0.3f).Up(2.2f);
}

} // namespace

/// Little spacecraft that climb and dive on the arms of a turning hub.
void BuildRockets(Ride& ride) {
    const Theme& theme = ride.theme;
    const int craft = ByLevel(ride, 4, 5, 6);
    ride.Show(Podium(ride, 1.95f) + Patch(StarOutline(1.6f, 8, 0.55f), ride.Trim()).Up(0.145f));
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.9f, 16).Up(0.16f));

    const Model drum = Lathe({{0.6f, 0.14f}, {0.4f, 0.5f}, {0.65f, 0.8f}, {0.65f, 1}, {0, 1.05f}},
                             Bands({theme.metal, theme.cream, ride.Second(), theme.cream}));
    // The centrepiece is scaled before it is lifted, so it grows from the drum. Its foot at 1 is
    // sunk slightly below the drum's top at 1.05.
    RidePart& hub =
        ride.Add(drum + Centrepiece(ride).Scaled(ByLevel(ride, 0.9f, 1.05f, 1.2f)).Yaw(45).Up(1)).Spin(kUp, 3);
    for (int i = 0; i < craft; ++i) {
        const Model ship = NativeMount(theme, ride.variant, theme.Accent(i)).Scaled(0.92f).Yaw(90).At(kSeat);
        // At rest the seat is 0.3 + 1.25 = 1.55 from the axis and 0.85 - 0.1 = 0.75 up. The
        // negative turn raises the outer end, by 24 degrees when Envelope is 1. The seat's 90
        // follows the craft's yaw.
        hub.Arm(360.0f * static_cast<float>(i) / static_cast<float>(craft))
            .Add(Rod(kZero, kSeat - kUp * 0.3f, 0.07f, theme.cream) + ship, {0, kHubHeight, 0.3f})
            .Turn([](float run) { return kRight * (-24 * Envelope(run)); })
            .Swing({18, 0, 0}, 3, 0.4f * static_cast<float>(i))
            .Seat(kSeat, 90);
    }
}

} // namespace content
