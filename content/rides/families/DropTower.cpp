/*
 * Runs a ring of seats up and down a mast. The ring spins while a callback sets its lift from a
 * fixed curve over the run, scaled to the travel that the mast allows. Mast, crown and podium are
 * built on the axis and then moved to one foot, from which the ring is placed too.
 */
#include <cmath>

#include "content/rides/RideParts.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {
namespace {

/// Up slowly, a held breath, the drop, and a bounce.
float Altitude(float run) {
    // Keys give the share of the run and of the travel: full height from 0.4 to 0.56, down to 0.08
    // at 0.66, back to 0.45 at 0.78 and at rest by 0.95. Being static, the curve is built once.
    static const Curve kRun = Keyed({{0, kZero},
                                     {0.4f, kUp},
                                     {0.56f, kUp},
                                     {0.66f, kUp * 0.08f, Ease::InQuad},
                                     {0.78f, kUp * 0.45f, Ease::OutQuad},
                                     {0.95f, kZero}});
    return kRun(run).y;
}

Model Mast(const Ride& ride, float height) {
    Line axis;
    // Dividing by slightly more than 8 keeps the ninth point below the height in spite of
    // rounding, so it isn't lost: for 3.7 it lies near 3.695. The height must be above zero, or
    // the loop never ends.
    for (float y = 0; y <= height; y += height / 8.01f) axis.emplace_back(0, y, 0);
    if (ride.variant != 1) return Tube(axis, 0.3f, Bands({ride.Main(), ride.theme.cream}), 10);

    const auto twist = [&](int i) {
        return Tube(Arc(0.2f, 0, 540, 16, height), 0.12f, i == 0 ? ride.Main() : ride.theme.cream, 5);
    };
    return Around(3, twist);
}

Model Crown(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model hub = Lathe({{0.3f, -0.2f}, {0.62f, 0}, {0.62f, 0.18f}, {0, 0.2f}}, ride.Second()) +
                      BulbRing(theme, 0.63f, 8).Up(0.09f);
    // The planet motif is settled first, so the variants after this block apply to the other
    // motifs.
    if (theme.motif == Motif::Planet) {
        if (ride.variant == 1) return hub + FlyingSaucer(ride.Main(), theme).Up(0.45f);
        if (ride.Premium()) return hub + RingedPlanet(0.62f, ride.Main(), theme.gold).Up(0.8f);
        return hub + StandingRocket(ride.Main(), ride.Second(), theme).Scaled(0.55f).Yaw(45).Up(0.18f);
    }
    if (ride.variant == 0) return hub + Spire(ride, 0.72f, 0.75f).Up(0.18f);
    if (ride.variant == 1) {
        const auto balloon = [&](int i) {
            return Sphere(0.3f, theme.Accent(i), 8).Scaled(1, 1.2f, 1).Glossy().At(0, 0.5f, 0.38f);
        };
        return hub + Around(5, balloon) + Sphere(0.36f, theme.cream, 8).Glossy().Up(0.95f);
    }
    const Model turret = Cylinder(0.16f, 0.4f, theme.cream, 7) + Cone(0.22f, 0.38f, ride.Main(), 7).Up(0.4f);
    return hub + turret.At(0, 0.15f, 0.5f).Around(4) + Cylinder(0.3f, 0.8f, theme.cream).Up(0.2f) +
           Spire(ride, 0.45f, 0.6f).Up(0.95f);
}

} // namespace

void BuildDropTower(Ride& ride) {
    const float height = ByLevel(ride, 3.7f, 4.2f, 4.7f);
    const int seats = ByLevel(ride, 4, 5, 6);
    const Vec3 foot{0, 0, 0.25f};
    ride.Show((Podium(ride, 1.55f) + Mast(ride, height) + Crown(ride).Up(height)).At(foot));
    if (ride.level > 1) ride.Show(BulbRing(ride.theme, 1.5f, 14).At(foot).Up(0.16f));

    const Model collar = Lathe({{0.72f, 0}, {0.72f, 0.2f}, {0.55f, 0.85f}, {0.36f, 0.9f}},
                               Stripes({ride.Second(), ride.theme.cream}), 2 * seats);
    RidePart& ring = ride.Add(collar, foot + kUp * 0.2f).Spin(kUp, 1);
    // A travel of height - 1.8 stops the 0.9 high collar 0.7 below the mast's top at every level.
    ring.Move([=](float run) { return kUp * (Altitude(run) * (height - 1.8f)); });
    for (int i = 0; i < seats; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(seats);
        const Vec3 seat{0, 0.14f, 0.95f};
        // The model is placed and then turned about the mast; Euler does the same to the rider's
        // pose, so the two must change together.
        ring.Show(BucketSeat(ride.Trim(), ride.theme.cream).At(seat).Yaw(yaw)).Seat(Euler(0, yaw, 0) * seat, yaw);
    }
}

} // namespace content
