/*
 * Assembles the ride from a still base and one turning platform. The build function sizes
 * everything from the ride's level, puts the column, poles and canopy on the platform so that they
 * turn together, and then gives each steed its own arm. A steed is chosen by theme first and by
 * variant after that. The canopy is modelled with its rim at height zero and is lifted to the
 * eaves only when it joins the platform.
 */
#include "content/kit/Trimmings.h"
#include "content/props/Jungle.h"
#include "content/rides/Mounts.h"
#include "content/rides/RideFamily.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {

namespace {

Model Steed(const Ride& ride, int i) {
    const Color saddle = ride.theme.Accent(i);
    // An empty model means there is no native mount for this theme and variant, and the choice
    // falls through to the animals below.
    if (Model native = NativeMount(ride.theme, ride.variant, saddle); !native.Empty()) return native;
    if (ride.Premium()) return Unicorn(saddle, ride.theme);
    return ride.variant == 0 ? Pony(saddle, ride.theme) : Bunny(saddle, ride.theme);
}

Model Canopy(const Ride& ride, float radius) {
    const Theme& theme = ride.theme;
    // Sixteen bulbs stand 22.5 degrees apart, so the arc stops at 337.5; going on to 360 would put
    // the last bulb on the first.
    Model canopy =
        Torus(radius, 0.06f, ride.Trim(), 16, 4) + Bulbs(Arc(radius + 0.04f, 0, 337.5f, 16), theme).Up(0.08f);
    float peak = 0.85f;
    if (theme.motif == Motif::Planet) {
        canopy += StationDome(radius, peak, ride.Main(), theme);
    } else if (theme.motif == Motif::Leaf && !ride.Premium()) {
        canopy += ride.variant == 0 ? Thatch(1, theme).Scaled(radius, peak, radius)
                                    : Fronds(10, 1.9f, 0.95f, 0, theme.leaves[1]).Up(peak);
    } else if (theme.motif == Motif::Shell && ride.variant == 1) {
        const Model rib = Sphere(0.5f, Lighter(theme.accents[0], 0.3f), 6).Scaled(0.8f, 0.5f, 1.65f).Pitch(24);
        canopy += rib.At(0, 0.36f, 0.8f).Around(10).Graded(theme.accents[0], theme.cream);
    } else if (ride.variant == 1) {
        const auto spot = [&](int i) {
            // Lifted to the top of the dome and then tipped about its centre, the spot slides
            // along the curve.
            return Dome(0.2f, theme.cream, 7).Scaled(1, 0.3f, 1).Up(radius * 0.98f).Pitch(i % 2 == 0 ? 62 : 32);
        };
        // Spots and dome are squashed together, so the spots keep to the surface.
        canopy += (Dome(radius, ride.Main(), 16) + Around(10, spot)).Scaled(1, peak / radius, 1).Glossy(0.4f);
    } else {
        canopy += TentRoof(radius, peak, ride.Main(), ride.Premium() ? theme.gold : theme.cream);
    }
    if (ride.level == 2) {
        // The drum runs from 0.45 to 1.05, where the small roof starts. Raising the peak to 1.55
        // afterwards keeps the emblem above this second tier.
        canopy += Cylinder(0.42f, 0.6f, Stripes({theme.cream, ride.Trim()})).Up(peak - 0.4f) +
                  TentRoof(0.68f, 0.55f, ride.Second(), theme.cream, 10).Up(peak + 0.2f);
        peak += 0.7f;
    }
    if (ride.level >= 1)
        canopy += Around(4 + 2 * ride.level,
                         [&](int i) { return Pennant(theme.Accent(i), theme, 0.55f).At(0, 0.05f, radius - 0.08f); });
    if (ride.Premium())
        return canopy +
               Lathe({{0.2f, 0}, {0.32f, 0.3f}, {0.2f, 0.12f}, {0, 0.12f}}, theme.gold, 6).Glossy().Up(peak - 0.1f) +
               Emblem(theme, 0.34f).Up(peak + 0.45f);
    return canopy + Emblem(theme, 0.25f).Up(peak + 0.15f);
}

} // namespace

/// A merry-go-round whose steeds rise and fall.
void BuildCarousel(Ride& ride) {
    const Theme& theme = ride.theme;
    const int steeds = 4 + ride.level;
    const float eaves = 2.55f + 0.1f * static_cast<float>(ride.level);
    const Vec3 middle{0, 0, 0.1f};

    ride.Show(Cylinder(1.85f, 0.1f, ride.Trim(), 20).At(middle));
    RidePart& platform =
        ride.Add(Cylinder(1.72f, 0.2f, Stripes({ride.Second(), theme.cream}, 2), 24), middle).Spin(kUp, 2);
    platform.Show(Cylinder(0.42f, eaves, Stripes({ride.Main(), theme.cream})) +
                  Torus(0.44f, 0.07f, theme.gold, 12, 4).Row(3, kUp * 0.95f).Up(1.25f) + Canopy(ride, 1.5f).Up(eaves));

    for (int i = 0; i < steeds; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(steeds);
        // The pole is fixed to the platform and not to the steed, so it stays still while the
        // steed bobs.
        platform.Show(Rod({0.36f, 0.2f, 1.2f}, {0.36f, eaves, 1.2f}, 0.03f, theme.gold, 5).Yaw(yaw));
        platform.Arm(yaw)
            .Add(Steed(ride, i).Scaled(0.88f), {0, 1.02f, 1.2f}, 90)
            .Bob(kUp * 0.17f, 6, 0.5f * static_cast<float>(i))
            .Seat(kZero);
    }
    ride.Show(Shrub(theme).At(1.9f, 0, 1.7f).MirroredX());
}

} // namespace content
