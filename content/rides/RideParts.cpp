#include "content/rides/RideParts.h"

#include "content/props/Magic.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {

Model Podium(const Ride& ride, float radius) {
    return Lathe({{radius, 0}, {radius, 0.1f}, {radius - 0.04f, 0.14f}, {radius - 0.2f, 0.14f}, {0, 0.14f}},
                 Bands({ride.Main(), ride.Main(), ride.Main(), Lighter(ride.Second(), 0.55f)}), 24);
}

Model Spire(const Ride& ride, float radius, float height) {
    if (ride.theme.motif == Motif::Star || ride.theme.motif == Motif::Moon) {
        const float tip = height + radius * 0.7f;
        return CrookedRoof(radius, tip, ride.Main()) +
               Emblem(ride.theme, 0.2f).Yaw(45).At(radius * 0.4f, tip + 0.1f, 0);
    }
    const Model roof = ride.theme.motif == Motif::Planet
                           ? StationDome(radius, height, ride.Main(), ride.theme)
                           : Lathe({{radius, 0}, {radius * 0.45f, height * 0.42f}, {0, height}},
                                   Stripes({ride.Main(), ride.theme.cream}), radius > 1 ? 16 : 12);
    return roof + (ride.level > 0 ? Emblem(ride.theme, 0.22f).Yaw(45).Up(height + 0.15f)
                                  : Sphere(0.1f, ride.theme.gold, 6).Up(height));
}

Model BulbRing(const Theme& theme, float radius, int count) { return Bulbs({kForward * radius}, theme).Around(count); }

Model CornerFlags(const Ride& ride) {
    constexpr float kHeight = 1.9f;
    const Vec3 corner{ride.Room().x - 0.1f, 0, ride.Room().y - 0.1f};
    const Model flags = Pennant(ride.Trim(), ride.theme, kHeight).Row(2, kRight * (2 * corner.x)).At(0, 0, corner.z);
    const Vec3 knot = corner + kUp * (kHeight - 0.45f);
    return ride.level > 1 ? flags + Bunting(knot * Vec3{-1, 1, 1}, knot, ride.theme) : flags;
}

Model BucketSeat(Color shell, Color bar) {
    return Box({0.58f, 0.12f, 0.48f}, shell).Up(-0.12f) + Box({0.58f, 0.55f, 0.1f}, shell).At(0, -0.08f, -0.25f) +
           Tube({{-0.28f, 0.2f, -0.22f}, {-0.26f, 0.2f, 0.24f}, {0.26f, 0.2f, 0.24f}, {0.28f, 0.2f, -0.22f}}, 0.03f,
                bar, 4);
}

} // namespace content
