/*
 * Sets eggshells for riders on a turning nest, round a hatchling on a stump. The hatchling belongs
 * to the ride and not to the nest, so it isn't carried round, while each egg adds its own spin and
 * wobble to the nest's turn.
 */
#include "content/props/Jungle.h"
#include "content/rides/Dinosaurs.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {

/// Eggshells wobble and spin round a nest, while the first to hatch looks on.
void BuildEggSpin(Ride& ride) {
    const Theme& theme = ride.theme;
    const int eggs = ByLevel(ride, 4, 5, 6);
    const Color straw = ride.Premium() ? theme.gold : theme.path;
    ride.Show(Torus(1.9f, 0.15f, Stripes({straw, theme.kerb}), 28, 4).Up(0.1f) +
              Fronds(5, 0.65f, 0.35f, 50, theme.leaves[0]).At(1.85f, 0, 1.6f).MirroredX());
    if (ride.level > 0) ride.Show(BambooTorch(theme).Scaled(1.2f).At(2.05f, 0, 1.8f).MirroredX());
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.9f, 14).Up(0.28f));

    const Species species = std::array{Species::Longneck, Species::Triceratops, Species::Rex}.at(ride.variant);
    const Hide hide{theme.Accent(ride.variant + 1), theme.gold};
    const float stump = ByLevel(ride, 0.3f, 0.55f, 0.8f);
    const Model head = DinosaurHead(species, hide, theme, 10).Scaled(1.8f).At(0, 0.85f, -0.25f);
    ride.Show(Cylinder(0.5f, stump, Bands({theme.wood, theme.path, theme.path}), 10));
    ride.Add(Eggshell(ride.Trim(), theme).Scaled(1.3f) + Sphere(0.48f, hide.skin).Up(0.68f) + head, kUp * stump, 200)
        .Swing({0, 50, 0}, 2)
        .Swing({0, 0, 9}, 5);

    // The disc's radius of 1.8 reaches into the straw ring, whose inner edge is at 1.75, so no gap
    // shows as it turns.
    RidePart& nest =
        ride.Add(Cylinder(1.8f, 0.1f, Stripes({theme.wood, Lighter(theme.wood, 0.15f)}, 2), 24)).Spin(kUp, 2);
    for (int i = 0; i < eggs; ++i) {
        // Each egg stands on top of the 0.1 thick disc. The offset of 0.3 per egg keeps the
        // wobbles from moving as one.
        nest.Arm(360.0f * static_cast<float>(i) / static_cast<float>(eggs))
            .Add(Eggshell(theme.Accent(i), theme), {0, 0.1f, 1.26f})
            .Spin(kUp, i % 2 == 0 ? 2 : -4)
            .Swing({12, 0, 0}, 6, 0.3f * static_cast<float>(i))
            .Seat({0, 0.24f, -0.06f});
    }
}

} // namespace content
