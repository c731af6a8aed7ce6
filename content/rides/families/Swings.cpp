/*
 * Hangs four to six chairs from a canopy that spins and climbs a fixed column. The canopy is a
 * moving part and the chairs are attached to arms of it, so spin and lift reach them without
 * further code. Each chair then adds its own outward tilt, which follows the same Envelope(run) as
 * the lift.
 */
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kReach = 1.25f;

Model Canopy(const Ride& ride) {
    const Theme& theme = ride.theme;
    if (ride.variant == 1) {
        const Model spot = Sphere(0.22f, theme.cream, 6).Scaled(1, 0.25f, 1).Up(1.44f);
        return (Dome(1.45f, ride.Main(), 16) + spot.Pitch(55).Around(6) + spot.Pitch(22).Around(3))
                   .Scaled(1, 0.55f, 1) +
               BulbRing(theme, 1.47f, 16).Up(0.04f);
    }
    const Model valance = Lathe({{1.4f, -0.1f}, {1.45f, 0.2f}}, Stripes({ride.Second(), ride.Trim()}), 16) +
                          BulbRing(theme, 1.45f, 16).Up(0.05f);
    const Model roof = valance + Spire(ride, 1.45f, 0.7f).Up(0.2f);
    return ride.Premium() ? roof + Emblem(theme, 0.24f).At(0, 0.4f, 1.35f).Around(6) : roof;
}

} // namespace

void BuildSwings(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 2.2f, 2.5f, 2.8f);
    const int chairs = ByLevel(ride, 4, 5, 6);
    // The column reaches 0.6 above the canopy's resting height, leaving it something to climb when
    // it lifts by 0.5 times the envelope.
    const Model column =
        Lathe({{0.6f, 0}, {0.5f, 0.4f}, {0.26f, 0.7f}, {0.22f, height + 0.6f}}, Stripes({ride.Second(), theme.cream}));
    ride.Show(Podium(ride, 1.8f) + column);
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.76f, 16).Up(0.15f));

    RidePart& top = ride.Add(Canopy(ride), {0, height, 0}).Spin(kUp, 3).Move([](float run) {
        return kUp * (0.5f * Envelope(run));
    });
    // Chain length is derived from the canopy height, so chairs rest 0.42 above the base at each
    // level: 2.2 - 0.42 = 1.78 at level 0.
    const float drop = height - 0.42f;
    for (int i = 0; i < chairs; ++i) {
        const Model chains = Rod(kZero, {0, 0.2f - drop, 0.3f}, 0.015f, theme.cream, 3).MirroredZ();
        top.Arm(360.0f * static_cast<float>(i) / static_cast<float>(chairs))
            .Add(chains + BucketSeat(theme.Accent(i), theme.cream).Yaw(90).Up(-drop), {0, 0, kReach})
            .Turn([](float run) { return kRight * (-28 * Envelope(run)); })
            .Seat({0, -drop, 0}, 90);
    }
}

} // namespace content
