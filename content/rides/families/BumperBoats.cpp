/*
 * Builds a pool with a rocking centrepiece and boats that drift round it. The boats hang on arms
 * of one empty part that turns at the water's level, and each adds its own swing, bob, spin and
 * tilt. The pool's size comes from the ride's room, but the boats' circle is fixed at 1.5.
 */
#include "content/rides/Mounts.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

// Also the thickness of the pool's slab; the water, centrepiece and boats are placed from it.
constexpr float kWaterLevel = 0.24f;

Model Boat(const Ride& ride, Color color) {
    const Theme& theme = ride.theme;
    const Model floor = Patch(CircleOutline(0.36f, 8), Lighter(color)).Up(0.08f);
    // Variant 0 is a plain ring with a pennant. The others get a neck and head, and premium adds
    // gold, a crown and wings.
    if (ride.variant == 0) {
        return floor + Torus(0.4f, 0.15f, Bands({color, theme.cream}, 2), 12, 5).Glossy().Up(0.1f) +
               Pennant(color, theme, 0.85f).At(0, 0.2f, -0.42f);
    }
    const Color coat = ride.Premium() ? theme.gold : Lighter(theme.accents[0], 0.35f);
    Model head =
        Sphere(0.15f, coat, 6) + Eyes(0.15f, theme) + Cone(0.07f, 0.22f, color, 5).Pitch(110).At(0, -0.02f, 0.1f);
    if (ride.Premium()) head += Lathe({{0.06f, 0.12f}, {0.12f, 0.3f}, {0, 0.18f}}, theme.accents[0], 5);
    const Model wing =
        Extrude(LeafOutline(0.3f, 0.65f), 0.05f, theme.cream, 0).Yaw(90).Pitch(-60).At(0.48f, 0.15f, 0.15f);
    return floor + Torus(0.4f, 0.15f, coat, 10, 5).Glossy().Up(0.1f) + head.At(0, 0.72f, 0.52f) +
           Tube({{0, 0.15f, 0.42f}, {0, 0.4f, 0.56f}, {0, 0.68f, 0.48f}}, 0.08f, coat, 5) +
           (ride.Premium() ? wing.MirroredX() : Model{});
}

/// What stands in the middle of the pool: a bell buoy, a whale, or a golden fountain.
Model Centrepiece(const Ride& ride) {
    const Theme& theme = ride.theme;
    if (ride.variant == 0) {
        return Lathe(
                   {{0.55f, 0}, {0.5f, 0.25f}, {0.32f, 0.3f}, {0.26f, 0.7f}, {0.2f, 1.1f}, {0.32f, 1.15f}, {0, 1.16f}},
                   Bands({ride.Main(), theme.cream}), 10) +
               Sphere(0.18f, theme.lamp, 7).Glowing().Up(1.32f) + Cone(0.24f, 0.25f, ride.Main(), 8).Up(1.43f);
    }
    if (ride.variant == 1) return Whale(Lerp(theme.accents[1], theme.ink, 0.55f), theme).Yaw(200).Up(0.55f);
    // The negative sag bends the line upwards, so the jet arches before it falls from 1.3 to the
    // water.
    const Model jet = Tube(Hanging({0, 1.3f, 0}, {0, 0, 0.7f}, -0.6f, 6), 0.04f, Lighter(theme.water, 0.6f), 4);
    return Lathe({{0.5f, 0}, {0.18f, 0.3f}, {0.14f, 1}, {0.42f, 1.25f}, {0, 1.25f}}, theme.gold, 10).Glossy() +
           jet.Around(6) + Emblem(theme, 0.42f).Yaw(45).Up(1.75f);
}

} // namespace

/// Rubber rings that jostle round a pool.
void BuildBumperBoats(Ride& ride) {
    const Theme& theme = ride.theme;
    const int boats = ByLevel(ride, 4, 5, 6);
    // Room is measured from the centre, so it is doubled; taking off 0.2 leaves 0.1 free on each
    // side.
    const Vec2 pool = ride.Room() * 2.0f - 0.2f;
    // The layers rise in steps of 0.005 so that none hides or flickers against another. Each
    // corner radius shrinks with its inset: 0.16 off the width is 0.08 per side, and 1.6 - 0.08 =
    // 1.52, which keeps the border even.
    ride.Show(Slab(RoundedRectOutline(pool, 1.6f, 5), kWaterLevel, ride.Main()) +
              Patch(RoundedRectOutline(pool - 0.16f, 1.52f, 5), theme.cream).Up(kWaterLevel + 0.005f) +
              Patch(RoundedRectOutline(pool - 0.5f, 1.35f, 5), theme.water).Glossy().Up(kWaterLevel + 0.01f) +
              Patch(FlowerOutline(0.95f, 9, 0.85f), Lighter(theme.water, 0.5f)).Up(kWaterLevel + 0.015f));
    ride.Add(Centrepiece(ride).Scaled(ByLevel(ride, 0.9f, 1.1f, 1.3f)), kUp * kWaterLevel).Swing({6, 0, 6}, 5);
    if (ride.level > 1) ride.Show(Parasol(0.6f, 1.3f, ride.Second(), theme).At(-2.4f, 0, -2.1f));

    RidePart& current = ride.Add({}, kUp * kWaterLevel).Spin(kUp, 1);
    // Four boats stand 90 degrees apart and swing 24 each way, so two that meet are 42 apart. At
    // 1.5 from the centre that is about 1.07, just under the 1.1 of two rings of radius 0.55. The
    // step must stay above 42, which allows at most eight boats.
    const float step = 360.0f / static_cast<float>(boats);
    // Neighbours swing towards each other just far enough to touch.
    const float jostle = (step - 42) / 2;
    for (int i = 0; i < boats; ++i) {
        // Half a phase between neighbours makes them swing in opposite directions, which brings
        // them together.
        const float phase = 0.5f * static_cast<float>(i);
        // The order of the chain matters: the first swing comes before the boat is set out at 1.5
        // and so moves it along the circle, while the later spin and tilt act about the boat
        // itself. The seat comes last and shares these motions.
        current.Arm(step * static_cast<float>(i))
            .Swing(kUp * jostle, 3, phase)
            .Add(Boat(ride, theme.Accent(i)), kForward * 1.5f, 90)
            .Bob(kForward * 0.16f, 2, phase / 2)
            .Spin(kUp, i % 2 == 0 ? 1 : -2)
            .Swing({7, 0, 7}, 6, phase)
            .Seat(kUp * 0.12f);
    }
}

} // namespace content
