/*
 * Builds a set of haunted props from simple solids, flat outlines and ready-made spooky pieces,
 * and hands them out as a table of names and maker functions. A maker takes colors from the theme,
 * may draw variation from the dice, and returns a Prop that holds a still model, a `liven`
 * function, or both. Parts that move stay out of the still model, since `liven` hangs them on a
 * node later. Parts are shaped around the origin first and placed afterwards, so the order of the
 * chained transforms matters. Doors and eyes are set on the -z side.
 */
#include "content/props/Magic.h"
#include "content/props/Plants.h"
#include "content/props/Spooks.h"

using namespace engine;

namespace content {
namespace {

Model Lantern(const Theme& theme) {
    // Only the lamp body glows, because the cap is added after `Glowing()`. The cap starts at
    // 0.31, just under the body's top at 0.32, which leaves no gap.
    return Lathe({{0.1f, -0.08f}, {0.21f, 0.16f}, {0.12f, 0.32f}}, theme.lamp, 6).Glowing() +
           Cone(0.14f, 0.14f, theme.ink, 6).Up(0.31f);
}

Model FlightOfBats(const Theme& theme, float radius) {
    // Each bat is turned in place before `At` moves it out to the radius; the other way round, the
    // turn would swing it about the center. Heights step up by 0.3, so the three fly at 0, 0.3 and
    // 0.6.
    return Around(3, [&](int i) { return Bat(theme).Pitch(35).Yaw(-90).At(0, 0.3f * static_cast<float>(i), radius); });
}

Prop GnarledTree(const Theme& theme, Random& dice) {
    const Model eyes = Sphere(0.05f, theme.lamp, 4).Glowing().Scaled(1, 1.5f, 1).At(0.075f, 0.72f, -0.15f).MirroredX();
    return {BareTree(Darker(theme.wood, 0.35f), dice) + eyes, 0.8f, 0.25f};
}

Prop EmberTree(const Theme& theme, Random& dice) {
    const Color leaves = Lerp(theme.accents[0], Rgb(0xd9486e), dice.Range(0.0f, 0.6f));
    return {Trunk(0.18f, 1.25f, Darker(theme.wood, 0.3f)) + Foliage(leaves, dice).Scaled(0.9f).Up(1.7f), 0.9f, 0.25f};
}

Prop Cypress(const Theme& theme, Random& dice) {
    // Integer division folds a draw of 0 or 1 onto the first leaf color and a draw of 2 onto the
    // second.
    const Color leaves = theme.leaves[dice.Range(0, 3) / 2];
    const Model flame =
        Lathe({{0.2f, 0.15f}, {0.55f, 0.6f}, {0.52f, 1.3f}, {0.3f, 2}, {0.13f, 2.5f}, {0, 2.85f}}, leaves, 8);
    // Only the foliage droops, so the trunk stays upright beneath it. The tip at 2.85 moves
    // sideways by 0.45, but a point at half that height by a sixteenth of it, about 0.03.
    return {Trunk(0.12f, 0.3f, theme.wood) + Drooping(flame.Graded(Darker(leaves), Lighter(leaves, 0.2f)), 0.45f), 0.6f,
            0.35f};
}

Prop Pumpkins(const Theme& theme, Random& dice) {
    const Color small = dice.Value() < 0.4f ? theme.cream : theme.gold;
    return {Pumpkin(0.29f, theme.accents[0], theme) + Pumpkin(0.17f, small, theme).At(0.38f, 0, -0.2f), 0.45f};
}

// The dice go unused, but the parameter has to stay, because the makers on the shelf are called
// through one signature.
Prop CarvedPumpkin(const Theme& theme, Random&) { return {JackOLantern(0.38f, theme), 0.4f}; }

Prop Grave(const Theme& theme, Random& dice) {
    return {Tombstone(Lighter(theme.stone, dice.Range(0.1f, 0.4f))).Roll(dice.Range(-9.0f, 9.0f)) +
                Dome(0.26f, theme.wood, 6).Scaled(1, 0.4f, 1.3f).At(0, 0, -0.38f),
            0.48f};
}

Prop WatchfulBush(const Theme& theme, Random& dice) {
    const Color leaves = Darker(theme.leaves[dice.Range(0, 2)], 0.15f);
    const Model puff = Dome(0.42f, leaves, 7).Graded(Darker(leaves), Lighter(leaves, 0.12f));
    // Placed to lie on the skin of the larger puff: at height 0.3 that dome is about 0.35 in
    // radius, and the eye's center is about 0.345 from the axis, so roughly half of it shows.
    const Model eye = Sphere(0.06f, theme.lamp, 4).Glowing().At(0.1f, 0.3f, -0.33f);
    return {puff.Scaled(1, 1.3f, 1) + puff.Scaled(0.65f).At(0.38f, 0, 0) + eye.MirroredX(), 0.5f};
}

Prop Glowcaps(const Theme& theme, Random& dice) {
    const Model cap =
        Cone(0.04f, 0.2f, theme.cream, 3) + Cone(0.12f, 0.12f, theme.accents[2], 6).Glowing(0.8f).Up(0.14f);
    return {Around(3, [&](int) { return cap.Scaled(dice.Range(0.7f, 1.3f)).At(0, 0, 0.14f); }), 0.25f};
}

Prop FallenLeaves(const Theme& theme, Random& dice) {
    const auto leaf = [&](int) {
        // The turn comes before the move, so a leaf spins about its own base and still lands 0.15
        // to 0.3 from the center. The lift of 0.01 keeps the flat patch from coinciding with the
        // ground.
        return Patch(LeafOutline(0.14f, 0.24f), Lerp(theme.accents[0], theme.wood, dice.Range(0.0f, 0.5f)))
            .Yaw(dice.Range(0.0f, 360.0f))
            .At(0, 0.01f, dice.Range(0.15f, 0.3f));
    };
    return {Around(3, leaf), 0.3f};
}

Prop Candles(const Theme& theme, Random& dice) {
    const auto candle = [&](int) {
        // Drawn once and used twice, so that the flame sits exactly on top of its own candle.
        const float height = dice.Range(0.2f, 0.55f);
        return (Cylinder(0.075f, height, theme.cream, 6, 0) +
                Lathe({{0, 0}, {0.05f, 0.06f}, {0, 0.19f}}, theme.gold, 4).Glowing().Up(height))
            .At(0, 0, 0.13f);
    };
    return {Around(3, candle), 0.28f};
}

Prop CrookedLamp(const Theme& theme, Random&) {
    // The last point is where the lantern hangs. Placed at 1.36, the lantern has its cap's tip at
    // 1.36 + 0.31 + 0.14 = 1.81, which just meets the post's end at 1.78. Move one and the other
    // must follow.
    const Line post{kZero, {0, 0.7f, 0.07f}, {0, 1.5f, 0}, {0, 1.9f, -0.1f}, {0, 1.95f, -0.36f}, {0, 1.78f, -0.42f}};
    return {Tube(post, 0.055f, theme.ink, 4, 0.5f) + Cone(0.17f, 0.3f, theme.ink, 5) +
                Lantern(theme).At(0, 1.36f, -0.42f) +
                Patch(CircleOutline(0.3f, 10), Lerp(theme.ground[0], theme.lamp, 0.3f)).Up(0.006f),
            0.28f};
}

Prop WebbedPosts(const Theme& theme, Random&) {
    return {Rod({0.5f, 0, 0}, {0.58f, 1.3f, 0}, 0.05f, theme.wood, 4).MirroredX() + Cobweb(0.58f, theme).Up(0.8f) +
                Sphere(0.09f, theme.ink, 5).At(0.1f, 0.85f, 0),
            0.55f};
}

/// One unit of fence along x.
Prop IronRailing(const Theme& theme, Random&) {
    // The profile has four points and thus three stretches, one for each color: an ink shaft and a
    // gold spearhead.
    const Model bar =
        Lathe({{0.03f, 0}, {0.03f, 0.66f}, {0.075f, 0.7f}, {0, 0.9f}}, Bands({theme.ink, theme.gold, theme.gold}), 3);
    // Bars a third of a unit apart on a rail and plinth one unit long keep their spacing across
    // the joint when railings stand end to end.
    return {bar.Row(3, kRight / 3.0f) + Box({1, 0.05f, 0.05f}, theme.ink, 0).Up(0.52f) +
            Box({1, 0.2f, 0.22f}, theme.stone, 0)};
}

Prop Scarecrow(const Theme& theme, Random&) {
    const Model arm = Rod({0, 1.05f, 0}, {0.55f, 1.12f, 0}, 0.09f, theme.accents[1], 5) +
                      Cone(0.1f, 0.2f, theme.gold, 4).Roll(90).At(0.72f, 1.13f, 0);
    return {Cylinder(0.05f, 0.6f, theme.wood, 5, 0) +
                Lathe({{0.32f, 0.5f}, {0.16f, 1.2f}}, Stripes({theme.accents[1], theme.leaves[1]}), 8) +
                arm.MirroredX() + JackOLantern(0.31f, theme).Up(1.17f) +
                WizardHat(theme.ink, theme).Scaled(0.75f).Pitch(12).Up(1.6f),
            0.6f, 0.2f};
}

Prop GhostDance(const Theme& theme, Random&) {
    const Model ring =
        Around(3, [&](int i) { return Ghost(theme).Yaw(-120).At(0, 0.15f * static_cast<float>(i), 0.85f); });
    // There is no still model here, as the whole prop turns. The ring is captured by value because
    // `liven` runs after this function has returned.
    return {.radius = 1.2f, .liven = [=](Node& node) { AddSpinner(node, ring, kUp * 0.3f, kUp, 38); }};
}

Prop BogBubbles(const Theme& theme, Random& dice) {
    const auto bubble = [&](int) {
        return Dome(dice.Range(0.07f, 0.2f), Lighter(theme.water, 0.4f), 7).At(0, -0.02f, 0.22f);
    };
    return {Around(3, bubble).Glowing(0.5f).Glossy(), 0.35f};
}

Prop BogSerpent(const Theme& theme, Random&) {
    const Color skin = theme.accents[1];
    const Model eye = Sphere(0.09f, kWhite, 5) + Sphere(0.045f, theme.ink, 4).At(0.03f, 0.01f, -0.06f);
    const Model head = Sphere(0.24f, skin, 8).Scaled(1, 0.85f, 1.3f) + eye.At(0.11f, 0.17f, -0.1f).MirroredX();
    // A negative sag makes the hanging line arch upwards: from ends at -0.1, below the surface,
    // the hump rises to about 0.35.
    const Model hump = Tube(Hanging({0.9f, -0.1f, -0.28f}, {0.9f, -0.1f, 0.28f}, -0.45f), 0.13f, skin);
    // Neck and humps all lie 0.9 from the axis, so when the spinner turns them they follow one
    // another round the same circle. The last hump is squashed to 0.7 of its height, which makes
    // the body dwindle towards the tail.
    const Model serpent = (Rod({0, -0.1f, 0.1f}, {0, 0.7f, 0}, 0.14f, skin) + head.At(0, 0.78f, -0.1f)).At(0.9f, 0, 0) +
                          hump.Yaw(-45) + hump.Scaled(1, 0.7f, 1).Yaw(-95);
    return {.radius = 1.2f, .liven = [=](Node& node) { AddSpinner(node, serpent, kZero, kUp, 22); }};
}

Prop Crypt(const Theme& theme, Random&) {
    const Model column = Cylinder(0.12f, 1.25f, theme.cream, 7).At(0.62f, 0, -0.9f);
    return {GabledHouse({1.6f, 1.25f, 1.6f}, theme.stone, theme.leaves[0], theme) + column.MirroredX() +
                Box({1.9f, 0.12f, 2.2f}, Darker(theme.stone)) +
                Extrude(ArchOutline(0.65f, 1.05f), 0.1f, theme.accents[2], 0).Glowing(0.7f).At(0, 0, -0.8f),
            1.35f, 1.05f, [&theme](Node& node) { AddMotes(node, {0, 0.4f, -1.1f}, 0.3f, theme.accents[2]); }};
}

Prop Belfry(const Theme& theme, Random&) {
    // The emblem's place follows from the turret's sums. The roof is 1.05 in radius and 2.1 high,
    // so its tip is at 3.2 - 0.02 + 2.1 = 5.28 and leans 0.42 to the side; the emblem sits just
    // above, at 0.45 and 5.55.
    const Model tower = Turret(0.7f, 3.2f, theme.stone, theme.accents[1], theme) +
                        GabledHouse({1.5f, 1.3f, 1.5f}, theme.stone, theme.accents[1], theme).At(-1, 0, 0) +
                        Extrude(ArchOutline(0.55f, 0.95f), 0.3f, theme.wood).At(0, 0, -0.68f) +
                        Emblem(theme, 0.4f).At(0.45f, 5.55f, 0);
    // The droop is applied to the joined parts, so roof and emblem bend together. The closure
    // holds the theme by reference, so the theme must outlive every use of `liven`.
    return {Drooping(tower, 0.3f), 1.9f, 1.5f,
            [&theme](Node& node) { AddSpinner(node, FlightOfBats(theme, 1.5f), kUp * 3.3f, kUp, 70); }};
}

Prop PumpkinCottage(const Theme& theme, Random&) {
    return {JackOLantern(1.25f, theme) + WizardHat(theme.accents[1], theme).Scaled(1.8f).Pitch(10).Up(1.78f) +
                Pumpkin(0.28f, theme.gold, theme).At(1.2f, 0, -0.75f),
            1.45f, 1.25f};
}

Prop CemeteryGate(const Theme& theme, Random&) {
    const Model pier = Box({0.85f, 0.3f, 0.85f}, Darker(theme.stone)) + Box({0.66f, 1.8f, 0.66f}, theme.stone) +
                       Box({0.85f, 0.16f, 0.85f}, Lighter(theme.stone)).Up(1.75f) +
                       JackOLantern(0.45f, theme).Up(1.9f) + Lantern(theme).At(0, 1, -0.45f);
    // The ends at 1.7 are buried in the piers, whose shafts have their inner faces at 2 - 0.33 =
    // 1.67. The negative sag lifts the middle to about 2.55.
    const Line bow = Hanging({-1.7f, 1.7f, 0}, {1.7f, 1.7f, 0}, -0.85f, 9);
    const Model spikes = Along(bow, [&](int) { return Cone(0.07f, 0.4f, theme.ink, 4); });
    return {pier.At(2, 0, 0).MirroredX() + Tube(bow, 0.08f, theme.ink, 5) + spikes + Emblem(theme, 0.55f).Up(3.25f) +
                Bat(theme).Scaled(1.5f).At(0, 2.5f, -0.15f),
            2.6f};
}

/// The old tree that the hollow is named after, with a face in its trunk and lanterns in its boughs.
Prop HollowTree(const Theme& theme, Random&) {
    const Color bark = Lighter(theme.wood, 0.08f);
    const Model trunk = Lathe({{0.95f, 0.2f}, {0.62f, 0.55f}, {0.56f, 1.5f}, {0.66f, 1.9f}, {0, 2.2f}},
                              Stripes({bark, Darker(bark, 0.12f)}), 12);
    // Starts at 0.3 from the axis, well inside the trunk, so that the joint is hidden.
    const Line curl = Smooth({{0, 1.7f, 0.3f}, {0, 2.2f, 0.8f}, {0, 2.35f, 1.3f}, {0, 2.8f, 1.4f}, {0, 2.8f, 1.1f}}, 8);
    const Model bough = Tube(curl, 0.22f, bark, 5, 0.2f) + Lantern(theme).At(0, 1.75f, 1.25f);
    const Model eye = Sphere(0.14f, theme.lamp, 6).Scaled(1, 1.3f, 0.5f).Glowing().At(0.22f, 1.35f, -0.52f);
    const Model face =
        eye.MirroredX() + Extrude(CrescentOutline(0.3f), 0.3f, theme.lamp, 0).Glowing().Roll(90).At(0, 0.98f, -0.48f);
    // The green patch lies at 0.225, a hair above the stone's top at 0.22, since two surfaces at
    // one height would flicker.
    const Model mound = Cylinder(1.42f, 0.22f, theme.stone, 14) +
                        Patch(CircleOutline(1.25f, 14), theme.leaves[0]).Up(0.225f) +
                        Pumpkin(0.22f, theme.accents[0], theme).At(0, 0.22f, 1.1f).Around(5);
    // The first turn of 45 degrees puts the boughs between the directions the face looks along, so
    // none hangs in front of it. The second turns the whole tree, which leaves the face looking
    // out along a diagonal.
    return {(mound + trunk + face + bough.Around(4).Yaw(45) + Emblem(theme, 0.45f).Up(2.9f)).Yaw(45), 1.5f, 1.35f,
            [&theme](Node& node) { AddSpinner(node, FlightOfBats(theme, 1.7f).Scaled(0.8f), kUp * 3.1f, kUp, 55); }};
}

} // namespace

// The makers are private to this source file, so a new prop can be reached only once it has a row
// here.
PropShelf HauntedHollowProps() {
    return {{"GnarledTree", GnarledTree},
            {"EmberTree", EmberTree},
            {"Cypress", Cypress},
            {"Pumpkins", Pumpkins},
            {"CarvedPumpkin", CarvedPumpkin},
            {"Grave", Grave},
            {"WatchfulBush", WatchfulBush},
            {"Glowcaps", Glowcaps},
            {"FallenLeaves", FallenLeaves},
            {"Candles", Candles},
            {"CrookedLamp", CrookedLamp},
            {"WebbedPosts", WebbedPosts},
            {"IronRailing", IronRailing},
            {"Scarecrow", Scarecrow},
            {"GhostDance", GhostDance},
            {"BogBubbles", BogBubbles},
            {"BogSerpent", BogSerpent},
            {"Crypt", Crypt},
            {"Belfry", Belfry},
            {"PumpkinCottage", PumpkinCottage},
            {"CemeteryGate", CemeteryGate},
            {"HollowTree", HollowTree}};
}

} // namespace content
