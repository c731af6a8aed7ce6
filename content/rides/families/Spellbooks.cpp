/*
 * Builds a ride of two to four floating mounts in front of an upright open book. BuildSpellbooks
 * picks a row of positions by level, shows a fixed disc at each, and adds the mount above it as a
 * part that can rise, bob, swing and carry a seat. The book, its crest and the potions are placed
 * afterwards. The level has to be 0, 1 or 2, because it indexes the table of positions directly.
 */
#include "content/props/Magic.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

/// A flying book, carpet or star, with the top of its seat at the origin.
Model Flier(const Ride& ride, Color color) {
    const Theme& theme = ride.theme;
    if (ride.variant == 0) return OpenBook(color, theme).Scaled(0.95f).Up(-0.12f);
    if (ride.Premium())
        return Extrude(StarOutline(0.56f, 5, 0.6f), 0.16f, theme.gold, 0.05f).Glowing(0.4f).Pitch(90).Up(-0.08f);
    // The cross-section is swept along a curve that turns up from -0.04 to 0.14 at its +Z end,
    // where the two gold balls mark the corners.
    const Line wave = Smooth({{0, 0.02f, -0.45f}, {0, -0.04f, -0.1f}, {0, -0.04f, 0.3f}, {0, 0.14f, 0.52f}}, 8);
    return Sweep({{-0.36f, -0.04f}, {0.36f, -0.04f}, {0.36f, 0.02f}, {-0.36f, 0.02f}}, wave,
                 Bands({theme.gold, color, color})) +
           Sphere(0.06f, theme.gold, 4).At(0.38f, 0.14f, 0.54f).MirroredX();
}

/// The great book of spells, stood up open, with a sign on each page.
Model Grimoire(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model leaf = Box({1.15f, 1.5f, 0.08f}, ride.Main(), 0.03f).At(0.57f, 0, 0) +
                       Box({1.03f, 1.34f, 0.14f}, theme.cream, 0.04f).At(0.52f, 0.08f, -0.09f) +
                       Box({0.7f, 0.05f, 0.02f}, ride.Second(), 0).Row(3, kUp * 0.15f).At(0.54f, 0.4f, -0.165f);
    const Vec3 sign{0.54f, 1, -0.17f};
    const Model moon = Extrude(CrescentOutline(0.27f), 0.05f, ride.Main(), 0);
    // The second page is the first mirrored by a negative X scale, so both lean by the same 14
    // degrees and only the sign differs.
    return (leaf + GoldStar(0.3f, theme).At(sign)).Yaw(14) + (leaf + moon.At(sign)).Yaw(14).Scaled(-1, 1, 1);
}

} // namespace

/// Enchanted things that lift their riders off the ground, before a giant book of spells.
void BuildSpellbooks(Ride& ride) {
    const Theme& theme = ride.theme;
    const Line places[] = {{{-0.75f, 0, -0.2f}, {0.75f, 0, -0.2f}},
                           {{-1.15f, 0, 0.1f}, {0, 0, -0.5f}, {1.15f, 0, 0.1f}},
                           {{-1.25f, 0, 0.2f}, {-0.45f, 0, -0.7f}, {0.42f, 0, 0.2f}, {1.2f, 0, -0.7f}}};
    for (int i = 0; const Vec3 place : places[ride.level]) {
        // Offsets of 0, 0.37, 0.74 and 1.11 keep neighbouring mounts from bobbing in step.
        const float phase = 0.37f * static_cast<float>(i);
        ride.Show(
            (Cylinder(0.45f, 0.08f, theme.Accent(i), 10) + Patch(StarOutline(0.38f), theme.lamp).Glowing().Up(0.09f))
                .At(place));
        ride.Add(Flier(ride, theme.Accent(i)), place + kUp * 0.42f, 180)
            .Move([](float run) { return kUp * (0.65f * Envelope(run)); })
            .Bob(kUp * 0.25f, 2, phase)
            .Swing({6, 30, 10}, 2, phase + 0.25f)
            .Seat(kZero);
        ++i;
    }

    const float size = ByLevel(ride, 1.0f, 1.3f, 1.6f);
    ride.Show(Grimoire(ride).Scaled(size).At(0, 0, 1.35f));
    const Model crest = ride.variant == 1 ? Owl(theme.wood, theme).Scaled(1.2f) : WizardHat(ride.Second(), theme);
    // The pages are 1.5 high before scaling, so the crest rides on their top edge: at level 2 that
    // is 1.5 * 1.6 = 2.4.
    ride.Add(crest.Scaled(size * 0.85f), {0, 1.5f * size, 1.3f}).Swing({0, 25, 8}, 2);
    if (ride.level > 0) ride.Show(Potion(ride.Trim(), theme).Scaled(1.3f).At(-1.5f, 0, 0.85f).MirroredX());
    if (ride.level > 1) ride.Add(GoldStar(0.16f, theme).At(0, 0, 0.95f).Around(5), {0, 2.7f, 1.2f}).Spin(kUp, 1);
}

} // namespace content
