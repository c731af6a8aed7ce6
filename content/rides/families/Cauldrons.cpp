/*
 * Stacks a hearth, a great pot and a stirring witch in the middle, and runs the riders' pots round
 * them on a turning floor. The level sets the number of pots and the heights, and the witch and
 * bubbles are placed from the height of the brew. Each small pot is a part on an arm of the floor,
 * so its own lift, bob and spin are added to the floor's turn, and its seat follows them all.
 */
#include "content/props/Magic.h"
#include "content/props/Spooks.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

/// An iron pot, a hollow pumpkin, or a golden pot with wings.
Model Pot(const Ride& ride, int i) {
    const Theme& theme = ride.theme;
    if (ride.variant == 0) return Cauldron(Lighter(theme.ink, 0.08f), theme.Accent(i));
    if (ride.Premium())
        return Cauldron(theme.gold, theme.Accent(i)) +
               BatWing(theme.accents[1]).Scaled(0.45f).Roll(30).At(0.42f, 0.45f, -0.15f).MirroredX();
    const Color rind = theme.accents[0];
    // The profile turns inwards at the rim and goes down again, which leaves the pumpkin hollow.
    // The glowing disc of radius 0.38 covers the 0.36 opening where the profile ends.
    return Lathe({{0.25f, 0}, {0.5f, 0.16f}, {0.54f, 0.38f}, {0.42f, 0.6f}, {0.36f, 0.44f}},
                 Stripes({rind, Darker(rind, 0.15f)}), 14) +
           Patch(CircleOutline(0.38f, 10), theme.lamp).Glowing().Up(0.45f);
}

/// About 1.7 high, with a ladle that reaches the ground before her.
Model Witch(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Color skin = Lighter(theme.accents[2], 0.2f);
    const Model head = Sphere(0.27f, skin, 9) + Sphere(0.045f, theme.ink, 5).At(0.11f, 0.03f, -0.23f).MirroredX() +
                       Cone(0.06f, 0.22f, skin, 5).Pitch(-100).At(0, -0.04f, -0.24f) +
                       Sphere(0.17f, theme.accents[0], 6).Scaled(0.8f, 1.5f, 1.2f).At(0.22f, -0.1f, 0.08f).MirroredX() +
                       WizardHat(ride.Second(), theme).Scaled(0.9f).Pitch(14).Up(0.15f);
    const Model arm = Rod({0.16f, 0.62f, 0}, {0.08f, 0.55f, -0.42f}, 0.07f, ride.Second(), 5) +
                      Sphere(0.08f, skin, 5).At(0.06f, 0.55f, -0.45f);
    // At the hands' height of 0.55 the ladle's z is about -0.45, so both fists meet on it. Moving
    // one means moving the other.
    return Lathe({{0.36f, 0}, {0.2f, 0.5f}, {0.12f, 0.8f}}, ride.Second(), 9) + head.Up(0.98f) + arm.MirroredX() +
           Rod({0, 0.85f, -0.4f}, {0, -0.1f, -0.55f}, 0.035f, theme.wood, 5);
}

} // namespace

/// Little cauldrons that whirl and boil over round a great one, which a witch stirs.
void BuildCauldrons(Ride& ride) {
    const Theme& theme = ride.theme;
    const int pots = ByLevel(ride, 3, 5, 6);
    const float size = ByLevel(ride, 1.3f, 1.4f, 1.5f);
    const float hearth = ByLevel(ride, 0.3f, 0.6f, 0.95f);
    const Model flames = Cone(0.16f, 0.5f, theme.gold, 5)
                             .Graded(theme.accents[0], theme.lamp)
                             .Glowing()
                             .At(0, hearth - 0.05f, 0.52f)
                             .Around(8);
    ride.Show(Podium(ride, 2) + Cylinder(0.66f, hearth, theme.stone, 8) + flames +
              Cauldron(ride.Premium() ? theme.gold : theme.ink, theme.accents[2]).Scaled(size).Up(hearth));
    // The 0.44 is measured on an unscaled pot, hence the factor: level 0 gives 0.3 + 0.44 * 1.3 =
    // 0.872.
    const float brew = hearth + 0.44f * size;
    // She stands 0.2 off the part's origin, so the swing turns her about the pot's middle and not
    // about her own.
    ride.Add(Witch(ride).Scaled(size * 0.8f).At(0, 0, 0.2f), kUp * brew, 45).Swing({6, 50, 0}, 4);
    const auto bubble = [&](int i) {
        return Sphere(0.08f + 0.03f * static_cast<float>(i % 3), theme.accents[2], 6)
            .At(0, 0.22f * static_cast<float>(i), 0.62f);
    };
    ride.Add(Around(3 + 2 * ride.level, bubble).Glowing(0.6f), kUp * (brew + 0.3f)).Spin(kUp, -2).Bob(kUp * 0.15f, 5);

    if (ride.level > 0) {
        Random dice;
        // The 0.0 for level 0 is never used, since this block needs level 1 or more.
        ride.Show(BareTree(theme.wood, dice).Scaled(ByLevel(ride, 0.0f, 0.7f, 0.95f)).At(1.9f, 0, 1.65f).MirroredX());
    }
    if (ride.level > 1)
        ride.Show(BulbRing(theme, 1.96f, 18).Up(0.15f) + JackOLantern(0.24f, theme).Yaw(45).At(-1.95f, 0, -1.65f));

    RidePart& floor =
        ride.Add(Cylinder(1.86f, 0.05f, Stripes({ride.Second(), Lighter(ride.Second(), 0.3f)}, 2), 24), kUp * 0.12f)
            .Spin(kUp, 2);
    for (int i = 0; i < pots; ++i) {
        // The share sets both the angle and the bob's offset, so the bobbing travels round the
        // ring: with five pots, pot 1 sits at 72 degrees with an offset of 0.2.
        const float share = static_cast<float>(i) / static_cast<float>(pots);
        // With an odd number of pots, the first and the last are neighbours that spin the same
        // way.
        floor.Arm(360 * share)
            .Add(Pot(ride, i), {0, 0.05f, 1.35f})
            .Move([](float run) { return kUp * (0.16f * Envelope(run)); })
            .Bob(kUp * 0.15f, 7, share)
            .Spin(kUp, i % 2 == 0 ? 2 : -3)
            .Seat(kUp * 0.34f);
    }
}

} // namespace content
