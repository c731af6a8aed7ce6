/*
 * Builds two to four toy animals, each a separate part that rocks about the foot of its spring, in
 * front of a rainbow. BuildRocker takes the places by level, and Animal prefers the theme's own
 * mount to the common ones. The rainbow's size is worked out both in Rainbow and in BuildRocker,
 * and the two must agree.
 */
#include "content/kit/Trimmings.h"
#include "content/rides/Mounts.h"
#include "content/rides/RideFamily.h"

using namespace engine;

namespace content {

namespace {

Model Animal(const Ride& ride, int i) {
    // An empty model means that the theme has no mount for this variant, and the choice falls
    // through to the animals below.
    if (Model native = NativeMount(ride.theme, ride.variant, ride.theme.Accent(i)); !native.Empty()) return native;
    if (ride.Premium()) return Unicorn(ride.theme.Accent(i), ride.theme);
    return ride.variant == 0 ? Duck(ride.theme.Accent(i), ride.theme) : Whale(ride.theme.Accent(i), ride.theme);
}

Model Rainbow(const Ride& ride, float radius) {
    const Theme& theme = ride.theme;
    Model bow;
    for (int band = 0; band < 2 + ride.level; ++band) {
        const Color color = band == 0 ? ride.Trim() : Lighter(theme.Accent(ride.variant + band - 1), 0.1f);
        // Bands step inwards by 0.19 but are 0.22 thick, so they overlap and leave no gap. The arc
        // is made lying flat, and the pitch stands it up.
        bow += Tube(Arc(radius - 0.19f * static_cast<float>(band), -90, 90, 13), 0.11f, color, 5).Pitch(-90);
    }
    const Model cloud = Sphere(0.3f, kWhite, 7).Up(0.2f) + Sphere(0.22f, kWhite, 6).At(-0.32f, 0.12f, -0.08f);
    return bow.Scaled(1, 1.15f + 0.15f * static_cast<float>(ride.level), 1) + cloud.At(radius - 0.1f, 0, 0).MirroredX();
}

} // namespace

/// Toy animals on springs, under a rainbow.
void BuildRocker(Ride& ride) {
    const Theme& theme = ride.theme;
    const Line places[] = {{{-0.75f, 0, 0.15f}, {0.75f, 0, -0.15f}},
                           {{-1.1f, 0, 0.35f}, {0, 0, -0.35f}, {1.1f, 0, 0.2f}},
                           {{-1.25f, 0, 0.4f}, {-0.4f, 0, -0.45f}, {0.42f, 0, 0.4f}, {1.25f, 0, -0.45f}}};
    const Model spring = Tube(Arc(0.13f, 0, 1080, 19, 0.42f), 0.035f, ride.Premium() ? theme.gold : theme.metal, 4);

    // The level indexes places directly, so it must be 0, 1 or 2. The counter is advanced by hand
    // at the end of the body, so a continue would skip it.
    for (int i = 0; const Vec3 place : places[ride.level]) {
        const float phase = 0.37f * static_cast<float>(i);
        ride.Show((Slab(FlowerOutline(0.5f, 6, 0.75f), 0.05f, Lighter(theme.Accent(i), 0.2f), 0) +
                   Cylinder(0.22f, 0.1f, theme.cream, 8))
                      .At(place));
        ride.Add(spring + Animal(ride, i).Up(0.92f), place + kUp * 0.08f, 180)
            .Swing({19, 0, 0}, 3, phase)
            .Swing({0, 14, 5}, 1, phase)
            .Seat({0, 0.92f, 0});
        ++i;
    }

    const float radius = 1.35f + 0.1f * static_cast<float>(ride.level);
    // Repeats the vertical stretch used in Rainbow, so that the emblem clears the bow: at level 2,
    // 1.55 * 1.45 is about 2.25. Change both together.
    const float top = radius * (1.15f + 0.15f * static_cast<float>(ride.level));
    ride.Show(Rainbow(ride, radius).At(0, 0, 1.25f));
    if (ride.level >= 1)
        ride.Add(Emblem(theme, 0.25f + 0.1f * static_cast<float>(ride.level)), {0, top + 0.4f, 1.25f}).Spin(kUp, 1);
    if (ride.level == 2) ride.Show(Balloons(theme, 1.9f).At(1.6f, 0, 1.3f).MirroredX());
}

} // namespace content
