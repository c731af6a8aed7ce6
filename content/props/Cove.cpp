/*
 * Builds the props of a seaside set from simple solids coloured by the theme. A builder takes the
 * theme and the dice and returns a Prop, which holds a still model, its measures and, for a few, a
 * liven callback that hangs spinning or spraying parts on a node. CoveProps hands the builders out
 * by name; the rest stays private to the unnamed namespace. Larger props borrow models from
 * smaller ones, so a change to BranchCoral also shows in the wreck, the reef, the gate and the
 * fountain. The dice are shared by reference, so an added or dropped draw shifts the draws after
 * it.
 */
#include "content/kit/Trimmings.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/rides/Mounts.h"

using namespace engine;

namespace content {
namespace {

Color CoralColor(const Theme& theme, Random& dice) {
    // at() throws on an index past the fourth colour, so a colour added or removed here needs the
    // bound of the draw changed with it.
    return std::array{theme.accents[0], Rgb(0xff8fc0), Rgb(0xb58cf5), Rgb(0xffa94d)}.at(dice.Range(0, 4));
}

Color Sandstone(const Theme& theme) { return Lerp(theme.gold, theme.wood, 0.45f); }

/// A ribbed half shell that lies open upwards, hinged at the origin and reaching to z = -1.
Model Scallop(Color color, Color rib) {
    // The profile runs out along the underside to the rim at radius 0.56, then back along the
    // inside to a floor 0.08 up, which gives the shell its thickness. The shift of -0.48 puts the
    // rim between about z = -1.04 and 0.08, so the hinge lies just inside the back edge.
    return Lathe({{0, 0}, {0.36f, 0.05f}, {0.56f, 0.22f}, {0.36f, 0.12f}, {0, 0.08f}}, Stripes({color, rib}), 14)
        .At(0, 0, -0.48f);
}

Prop CoconutPalm(const Theme& theme, Random& dice) {
    const Vec3 crown{dice.Range(-0.5f, 0.5f), dice.Range(1.8f, 2.4f), 0.2f};
    // The middle point has 70% of the sideways offset at half the height, so the trunk leans out
    // early and then straightens. A crown at {0.5, 2, 0.2} gives a middle of {0.35, 1, 0.14}.
    const Line stem = Smooth({kZero, crown * Vec3{0.7f, 0.5f, 0.7f}, crown}, 6);
    const auto frond = [&](int i) {
        // Six fronds share two greens, and as six is even no two neighbours match, not even where
        // the ring closes.
        const Color green = theme.leaves[i % 2];
        // The flattening by 0.36 also squeezes the curve, so its heights are written large: the
        // peak of 0.75 ends up at 0.27 and the tip at -0.18, before the random pitch.
        return Tube({kZero, {0, 0.75f, 0.4f}, {0, 0.6f, 0.8f}, {0, -0.5f, 1.2f}}, 0.27f, green, 4, 0.25f)
            .Scaled(1, 0.36f, 1)
            .Pitch(dice.Range(-12.0f, 14.0f));
    };
    const Model nuts = Sphere(0.12f, Darker(theme.wood), 4).At(0, -0.12f, 0.16f).Around(3);
    return {Tube(stem, 0.17f, Bands({theme.wood, Lighter(theme.wood)}), 5, 0.6f) + (Around(6, frond) + nuts).At(crown),
            0.8f, 0.22f};
}

Prop BranchCoral(const Theme& theme, Random& dice) {
    const Color color = CoralColor(theme, dice);
    // Passed as a function and not as a finished model, so that every arm draws its own height.
    // The colour is drawn once outside, to keep the whole coral in one hue.
    const auto branch = [&](int) {
        const Line twig{kZero, {0, 0.25f, 0.22f}, {0, dice.Range(0.45f, 0.7f), 0.28f}};
        return Tube(twig, 0.09f, color, 4, 0.7f);
    };
    return {(Around(4, branch) + Capsule(0.09f, 0.85f, color, 5)).Graded(color, Lighter(color, 0.45f)), 0.4f};
}

Prop TubeSponge(const Theme& theme, Random& dice) {
    const Color color = CoralColor(theme, dice);
    // The profile climbs the outer wall to a lip at 0.52 and drops inside to 0.35, leaving a real
    // hollow. The three colours go with its three segments: wall, pale lip and dark inside.
    const Model tube = Lathe({{0.09f, 0}, {0.16f, 0.5f}, {0.1f, 0.52f}, {0, 0.35f}},
                             Bands({color, Lighter(color, 0.6f), Darker(color, 0.4f)}), 7);
    return {Around(3, [&](int) { return tube.Scaled(dice.Range(0.7f, 1.3f)).Pitch(12).At(0, 0, 0.13f); }), 0.38f};
}

Prop SeaGrass(const Theme& theme, Random& dice) {
    const Model blade = Lathe({{0.06f, 0}, {0, 0.45f}}, kWhite, 3).Graded(theme.leaves[0], theme.leaves[1]);
    return {Around(5, [&](int) { return blade.Pitch(dice.Range(8.0f, 40.0f)).At(0, 0, 0.04f); }), 0.2f};
}

Prop Starfish(const Theme& theme, Random& dice) {
    const Color color = CoralColor(theme, dice);
    // The centre patch lies at 0.055, just over the top of the 0.05 slab, because two faces at the
    // same height would flicker.
    return {Slab(StarOutline(0.23f, 5, 0.42f), 0.05f, color, 0) +
                Patch(CircleOutline(0.05f, 5), Lighter(color, 0.6f)).Up(0.055f),
            0.3f};
}

Prop Seashell(const Theme& theme, Random& dice) {
    const Paint ribs = Stripes({Lighter(CoralColor(theme, dice), 0.35f), theme.cream});
    return {Lathe({{0.17f, 0}, {0.1f, 0.08f}, {0, 0.1f}}, ribs, 8) +
                Box({0.16f, 0.05f, 0.1f}, theme.cream, 0).At(0, 0, 0.17f),
            0.3f};
}

Model CrabModel(const Theme& theme) {
    const Color shell = theme.accents[0];
    // Only one side is built, since MirroredX keeps the original next to its mirror image. The
    // pupil reaches z = -0.145 - 0.03 = -0.175, past the front of the eyeball at -0.16; set
    // further back it would vanish inside the white.
    const Model side =
        Tube({{0.15f, 0.12f, 0}, {0.32f, 0.16f, 0}, {0.38f, 0, 0}}, 0.03f, shell, 3).Row(2, kForward * 0.14f) +
        Sphere(0.1f, shell, 5).At(0.27f, 0.26f, -0.18f) + Sphere(0.06f, kWhite, 5).At(0.08f, 0.3f, -0.1f) +
        Sphere(0.03f, theme.ink, 4).At(0.08f, 0.32f, -0.145f);
    return Sphere(0.22f, shell, 7).Scaled(1.1f, 0.6f, 0.85f).Up(0.14f) + side.MirroredX();
}

Prop Crab(const Theme& theme, Random&) {
    // Moved off the pivot before it is spun, so the crab walks a circle of radius 0.4. It faces
    // outwards along -z while the circle carries it along x, which makes it go sideways.
    const Model crab = CrabModel(theme).At(0, 0, -0.4f);
    // There is no still model here, as the spinner carries the whole crab. The capture is by value
    // because the callback runs after this function has returned and its locals are gone.
    return {.radius = 0.7f, .liven = [=](Node& node) { AddSpinner(node, crab, kZero, kUp, 40); }};
}

Prop BeachTorch(const Theme& theme, Random&) {
    const Model cane = Lathe({{0.05f, 0}, {0.045f, 1.15f}, {0.13f, 1.3f}, {0.14f, 1.45f}, {0, 1.45f}},
                             Bands({theme.wood, theme.accents[1], theme.cream, theme.wood}), 6);
    const Model flame = Lathe({{0.05f, 0}, {0.11f, 0.1f}, {0, 0.36f}}, kWhite, 5).Graded(theme.accents[0], theme.lamp);
    return {cane + flame.Glowing().Up(1.45f), 0.22f};
}

Model LifeRing(const Theme& theme, float radius) {
    // The thickness follows the radius, so the ring keeps its proportions at the sizes used by the
    // post and the gate.
    return Torus(radius, radius * 0.33f, Bands({theme.accents[0], theme.cream}, 2), 12, 5);
}

Prop LifeRingPost(const Theme& theme, Random&) {
    // The ring is 0.24 * 0.33 = 0.08 thick to each side, so at z = -0.13 its back reaches into the
    // post of radius 0.08 and it does not float in front.
    return {Cylinder(0.08f, 1, theme.wood, 6) + LifeRing(theme, 0.24f).Pitch(90).At(0, 0.66f, -0.13f), 0.33f};
}

Prop Surfboards(const Theme& theme, Random& dice) {
    const auto board = [&](float lean) {
        // Stretched to a half height of 0.64 but raised by only 0.45, the board has its lowest
        // 0.19 stuck in the sand.
        return (Sphere(0.2f, Stripes({theme.Accent(dice.Range(0, 3)), theme.cream}, 2), 8).Scaled(1, 3.2f, 0.25f))
            .Up(0.45f)
            .Roll(lean);
    };
    return {board(9).At(-0.2f, 0, 0) + board(-9).At(0.2f, 0, 0.06f), 0.42f};
}

Prop Sunshade(const Theme& theme, Random& dice) {
    // One draw serves three neighbouring accents, for parasol, towel and ball, so they move
    // through the palette together.
    const int pick = dice.Range(0, 3);
    const Model towel = Sweep({{-0.27f, 0}, {0.27f, 0}, {0.27f, 0.03f}, {-0.27f, 0.03f}},
                              Smooth({{0, 0, -0.65f}, {0, 0, 0.45f}}, 6), Bands({theme.Accent(pick + 1), theme.cream}));
    return {Parasol(0.7f, 1.15f, theme.Accent(pick), theme).Roll(8).At(0.35f, 0, 0.3f) + towel.At(-0.2f, 0, -0.1f) +
                Sphere(0.15f, Stripes({theme.Accent(pick + 2), theme.cream}), 6).Roll(40).At(0.4f, 0.14f, -0.45f),
            0.85f};
}

Prop Sandcastle(const Theme& theme, Random&) {
    const Color sand = Sandstone(theme);
    const Model turret = Lathe({{0.22f, 0}, {0.16f, 0.5f}, {0.21f, 0.52f}, {0, 0.82f}}, sand, 7);
    // Around(4) takes the one corner turret to all corners of the 0.9 wide block. The keep is the
    // same turret at 1.5 times the size, 1.23 high, and the pennant starts at 1.15 so that its
    // foot is sunk in the tip.
    return {Box({0.9f, 0.36f, 0.9f}, Lighter(sand, 0.15f)) + turret.At(0.45f, 0, 0.45f).Around(4) +
                turret.Scaled(1.5f) + Pennant(theme.accents[0], theme, 0.45f).Up(1.15f) +
                Extrude(ArchOutline(0.24f, 0.28f), 0.05f, theme.wood, 0).At(0, 0, -0.45f),
            0.85f, 0.6f};
}

Prop BeachHut(const Theme& theme, Random& dice) {
    const Color paint = theme.Accent(dice.Range(0, 3));
    const Model walls = Extrude({{-0.6f, 0}, {0.6f, 0}, {0.6f, 1.1f}, {0, 1.55f}, {-0.6f, 1.1f}}, 1.2f, theme.cream, 0);
    // The boxes run right through the hut and stand 0.02 out of the 1.2 wide walls on either side.
    // One box thus paints a stripe on two opposite walls.
    const Model stripes = Box({0.16f, 1.1f, 1.24f}, paint, 0).Row(2, kRight * 0.9f) +
                          Box({1.24f, 1.1f, 0.18f}, paint, 0).Row(3, kForward * 0.38f);
    // The gable rises 0.45 over a half width of 0.6, a slope of about 37 degrees, which the roll
    // must match. Laid at that slope, the 0.95 board covers 0.76 across, from just over the ridge
    // to about 0.13 past the wall.
    const Model roof = Box({0.95f, 0.09f, 1.45f}, paint, 0.03f).Roll(-37).At(0.35f, 1.29f, 0).MirroredX();
    return {walls + stripes + roof + Extrude(ArchOutline(0.45f, 0.85f), 0.06f, theme.ink, 0).At(0, 0, -0.6f), 0.95f,
            0.75f};
}

Prop TreasureChest(const Theme& theme, Random&) {
    // The first shift brings the back edge of the lid to the origin, so that the pitch swings it
    // about its hinge. Only then is it moved to the top back edge of the chest; pitching first
    // would turn it about its middle.
    const Model lid = Box({0.7f, 0.14f, 0.46f}, theme.wood).At(0, 0, -0.23f).Pitch(100).At(0, 0.36f, 0.23f);
    return {Box({0.7f, 0.36f, 0.46f}, theme.wood) + Box({0.08f, 0.37f, 0.48f}, theme.gold, 0).Row(2, kRight * 0.44f) +
                lid + Dome(0.2f, theme.gold, 7).Scaled(1.5f, 0.8f, 1).Glowing(0.5f).Up(0.34f) +
                Cylinder(0.07f, 0.03f, theme.gold, 6, 0).Row(3, {0.2f, 0, 0.06f}).At(0.1f, 0, -0.42f),
            0.55f, 0.3f};
}

Prop Lighthouse(const Theme& theme, Random& dice) {
    const Color red = theme.accents[0];
    const Model tower = Lathe(
        {{0.95f, 0}, {0.86f, 0.8f}, {0.77f, 1.6f}, {0.68f, 2.4f}, {0.6f, 3.2f}, {0.9f, 3.4f}, {0.9f, 3.5f}, {0, 3.5f}},
        Bands({red, theme.cream}), 14);
    // Modelled from its own floor at 0 and then raised by 3.5, the height of the gallery at the
    // top of the tower profile. Change both together.
    const Model lantern = Cylinder(0.42f, 0.65f, theme.lamp, 8).Glowing() +
                          Torus(0.85f, 0.04f, theme.cream, 12, 3).Up(0.3f) +
                          Cylinder(0.03f, 0.3f, theme.cream, 3, 0).At(0, 0, 0.85f).Around(8) +
                          Dome(0.55f, red).Up(0.65f) + Sphere(0.11f, theme.gold, 6).Up(1.27f);
    // The window positions follow the taper of the tower: the wall is about 0.84 from the axis at
    // height 1 but only 0.67 at 2.55, so the upper window sits closer in.
    const Model window = Extrude(ArchOutline(0.24f, 0.38f), 0.2f, theme.ink, 0);
    const Model rocks =
        Around(6, [&](int) { return Boulder(dice.Range(0.5f, 0.7f), theme.stone, dice).At(0, 0, 1.05f); });
    // The cone is made upright, laid flat by the pitch and doubled to the far side by the mirror.
    // It starts 0.4 out, close to the lantern wall, and stays out of the still model because it
    // has to turn.
    const Model beam = Lathe({{0.12f, 0.4f}, {0.5f, 2.6f}}, Rgb(0xfff6c2, 0.4f), 8).Glowing().Pitch(90).MirroredZ();
    return {tower + lantern.Up(3.5f) + rocks + window.At(0, 1.0f, -0.77f) + window.At(0, 2.55f, -0.6f), 1.7f, 1.4f,
            [=](Node& node) { AddSpinner(node, beam, kUp * 3.85f, kUp, 40); }};
}

/// Sails along -x.
Model Yacht(const Theme& theme, Color color) {
    // The round hull is stretched to twice its length along x, giving a half length of 0.76. Its
    // profile begins at -0.05, below the waterline, and ends in a deck sunk 0.08 under the rim.
    const Model hull =
        Lathe({{0.25f, -0.05f}, {0.38f, 0.22f}, {0.3f, 0.22f}, {0, 0.14f}}, Bands({color, theme.cream, theme.wood}), 8)
            .Scaled(2, 1, 1);
    return hull + Cylinder(0.03f, 1.6f, theme.wood, 4, 0) +
           Extrude({{0.05f, 0.35f}, {0.75f, 0.35f}, {0.05f, 1.55f}}, 0.03f, theme.cream, 0) +
           Extrude({{-0.05f, 0.35f}, {-0.6f, 0.35f}, {-0.05f, 1.3f}}, 0.03f, color, 0);
}

Prop Regatta(const Theme& theme, Random& dice) {
    const int first = dice.Range(0, 3);
    // The boats sit opposite each other, 1.7 from the pivot. Since a yacht lies along x while its
    // offset is along z, the hull follows the circle; with the spin reversed they would sail
    // astern.
    const Model boats = Around(2, [&](int i) { return Yacht(theme, theme.Accent(first + 2 * i)).At(0, 0, -1.7f); });
    return {.radius = 2.4f, .liven = [=](Node& node) { AddSpinner(node, boats, kZero, kUp, 14); }};
}

/// They go round a wheel that is mostly under water.
Prop LeapingDolphins(const Theme& theme, Random&) {
    // Raised before it is pitched, so a pitch moves a dolphin round the wheel. With the axle at
    // -0.45 the top of the leap is 1.55 - 0.45 = 1.1, and a dolphin is above height 0 for about
    // 146 of 360 degrees.
    const Model dolphin = NativeMount(theme, 0, Rgb(0x4f8fe8)).Scaled(0.85f).Up(1.55f);
    const Model school = dolphin + dolphin.Pitch(-55).At(0.6f, 0, 0) + dolphin.Pitch(170).At(-0.4f, 0, 0);
    return {.radius = 1.5f, .liven = [=](Node& node) { AddSpinner(node, school, kUp * -0.45f, kRight, 95); }};
}

Prop SpoutingWhale(const Theme& theme, Random&) {
    // The callback holds the theme by reference, so the theme must live until the prop has been
    // livened. The spray is placed on the node and does not follow the scaling and yaw of the
    // model.
    return {Whale(Rgb(0x5b86e5), theme).Scaled(2.4f).Yaw(180).Up(0.85f), 2, 0,
            [&theme](Node& node) { AddSpray(node, theme, {0, 1.2f, -1.2f}, 4); }};
}

Prop Shipwreck(const Theme& theme, Random& dice) {
    const Outline side{{-1.7f, 1.15f}, {-1.2f, -0.4f}, {1.3f, -0.4f}, {1.55f, 1.3f},
                       {0.75f, 1.3f},  {0.7f, 0.8f},   {-0.9f, 0.8f}};
    const Model porthole =
        (Torus(0.13f, 0.04f, theme.gold, 8, 3) + Patch(CircleOutline(0.13f, 8), theme.ink)).Pitch(-90);
    // Drawn downwards from its top edge at 0 with a ragged hem, so the position given for it on
    // the mast is where it hangs from.
    const Model sail =
        Extrude({{-0.7f, 0}, {0.7f, 0}, {0.62f, -1}, {0.3f, -0.75f}, {0, -1.05f}, {-0.3f, -0.8f}, {-0.62f, -1}}, 0.05f,
                theme.cream, 0);
    const Model mast = Cylinder(0.07f, 2.1f, Darker(theme.wood), 6) + sail.At(0, 1.7f, -0.1f) +
                       Emblem(theme, 0.26f).At(0, 1.35f, -0.14f) + Pennant(theme.ink, theme, 0.45f).Up(2.1f);
    const Model ship = Extrude(side, 1.2f, theme.wood, 0.15f) +
                       Box({2.75f, 0.1f, 1.24f}, theme.accents[0], 0).Up(0.62f) +
                       porthole.Row(3, kRight * 0.7f).At(0, 0.35f, -0.61f) + mast.Up(0.7f) +
                       Rod({-1.5f, 1, 0}, {-2.3f, 1.4f, 0}, 0.06f, Darker(theme.wood));
    // The tilt comes after assembly, so hull, mast and sail lean as one, while the boulder and the
    // coral are added later and stay level.
    return {ship.Roll(-11).Pitch(-8) + Boulder(0.7f, theme.stone, dice).At(-1.3f, 0, -0.3f) +
                BranchCoral(theme, dice).model.At(1.2f, 0, -0.9f),
            2};
}

Prop Buoy(const Theme& theme, Random&) {
    return {Patch(CircleOutline(0.36f, 8), Lighter(theme.water, 0.6f)) +
                Lathe({{0.24f, 0}, {0.24f, 0.12f}, {0.13f, 0.3f}, {0.06f, 0.5f}, {0, 0.56f}},
                      Bands({theme.accents[0], theme.cream}), 7),
            1.1f};
}

/// What shows through the shallows keeps to itself, so that the sea is not crowded.
Prop Shoal(const Theme& theme, Random& dice) {
    // Half of the colour is always the water itself, so the fish look submerged under any theme.
    const Color color = Lerp(theme.water, dice.Value() < 0.5f ? theme.ink : theme.accents[2], 0.5f);
    const Model fish = Patch(
        {{-0.2f, 0}, {-0.08f, 0.08f}, {0.1f, 0.02f}, {0.2f, 0.09f}, {0.2f, -0.09f}, {0.1f, -0.02f}, {-0.08f, -0.08f}},
        color);
    // The fish reach only about 0.62 from the origin; the much larger 1.1 is what keeps the
    // neighbours away.
    return {fish + fish.At(0.35f, 0, 0.22f) + fish.At(0.42f, 0, -0.2f), 1.1f};
}

Prop Reef(const Theme& theme, Random& dice) {
    return {Patch(FlowerOutline(0.75f, 5, 0.8f), Lighter(theme.water, 0.5f)) + Boulder(0.45f, theme.stone, dice) +
                BranchCoral(theme, dice).model.Scaled(0.8f).At(0.25f, 0, -0.3f),
            1.1f};
}

Prop RopeFence(const Theme& theme, Random&) {
    // One unit has a post at its left end only, and the next unit, one further along x, holds up
    // the other end of the rope. The last rope of a run therefore ends without a post of its own.
    return {Cylinder(0.08f, 0.55f, theme.wood, 5, 0).At(-0.5f, 0, 0) +
            Tube(Hanging({-0.5f, 0.45f, 0}, {0.5f, 0.45f, 0}, 0.14f, 4), 0.035f, theme.cream, 3)};
}

Prop CoralGate(const Theme& theme, Random& dice) {
    // Both piers come from one mirrored model, so coral and sponge are drawn once and match. The
    // sponge sits on the outer side, at x = 2.55, clear of the opening.
    const Model pier = Lathe({{0.55f, 0}, {0.4f, 0.5f}, {0.36f, 1}, {0.32f, 1.5f}, {0.3f, 2}, {0.45f, 2.1f}, {0, 2.2f}},
                             Bands({theme.accents[1], theme.cream}), 10) +
                       BranchCoral(theme, dice).model.Scaled(1.3f).Up(2.1f) +
                       LifeRing(theme, 0.26f).Pitch(90).At(0, 1.2f, -0.4f) +
                       TubeSponge(theme, dice).model.At(0.55f, 0, -0.4f);
    // The negative sag turns the hanging curve into an arch, with its crown at 1.9 + 0.8 = 2.7.
    // Its ends at 1.8 lie inside the piers, whose inner faces are near 1.7 at that height.
    const Line arch = Hanging({-1.8f, 1.9f, 0}, {1.8f, 1.9f, 0}, -0.8f, 9);
    Model pearls;
    for (const Vec3 point : arch) pearls += Sphere(0.13f, theme.cream, 6).Glossy().At(point + Vec3{0, 0, -0.14f});
    return {pier.At(2, 0, 0).MirroredX() + Tube(arch, 0.16f, theme.accents[1]) + pearls +
                Emblem(theme, 0.75f).At(0, 3.3f, -0.05f),
            2.6f};
}

Prop PearlFountain(const Theme& theme, Random& dice) {
    const Model pool = Slab(FlowerOutline(1.45f, 12, 0.9f), 0.3f, theme.cream, 0.07f) +
                       Patch(CircleOutline(1.18f, 16), theme.water).Glossy().Up(0.305f);
    const Model half = Scallop(Lighter(theme.accents[0], 0.15f), Lighter(theme.accents[0], 0.55f)).Scaled(1.6f);
    // The pearl rests in the scaled shell: its underside is at 0.5 - 0.36 = 0.14, and the floor of
    // the shell at 0.08 * 1.6 = 0.128. Resizing the shell means moving the pearl.
    const Model clam = half + Emblem(theme, 1.25f).Pitch(15).At(0, 0.85f, 0.1f) +
                       Sphere(0.36f, theme.cream, 12).Glossy().Glowing(0.4f).At(0, 0.5f, -0.72f);
    const Model garden = BranchCoral(theme, dice).model.At(0.95f, 0.3f, 0.3f).MirroredX();
    // The yaw turns boulder, clam and coral as a group and leaves the pool as it is.
    return {pool + (Boulder(0.7f, theme.stone, dice).Up(0.3f) + clam.At(0, 0.8f, 0.65f) + garden).Yaw(45), 1.5f, 1.35f,
            [&theme](Node& node) {
                // Placed on the node, the jets miss the yaw of the model, so x and z run in
                // opposite directions to set them on a diagonal: {-0.75, 0.4, 0.45} and {0.75,
                // 0.4, -1.05}.
                for (const float side : {-0.75f, 0.75f}) AddSpray(node, theme, {side, 0.4f, -side - 0.3f}, 3.2f);
            }};
}

} // namespace

// The entries are functions, so nothing is built until one is called with a theme and dice. This
// is why builders that draw nothing still take a Random. The name may differ from the function, as
// with LifeRing.
PropShelf CoveProps() {
    return {{"CoconutPalm", CoconutPalm},
            {"BranchCoral", BranchCoral},
            {"TubeSponge", TubeSponge},
            {"SeaGrass", SeaGrass},
            {"Starfish", Starfish},
            {"Seashell", Seashell},
            {"Crab", Crab},
            {"BeachTorch", BeachTorch},
            {"LifeRing", LifeRingPost},
            {"Surfboards", Surfboards},
            {"Sunshade", Sunshade},
            {"Sandcastle", Sandcastle},
            {"BeachHut", BeachHut},
            {"TreasureChest", TreasureChest},
            {"Lighthouse", Lighthouse},
            {"Regatta", Regatta},
            {"LeapingDolphins", LeapingDolphins},
            {"SpoutingWhale", SpoutingWhale},
            {"Shipwreck", Shipwreck},
            {"Buoy", Buoy},
            {"Shoal", Shoal},
            {"Reef", Reef},
            {"RopeFence", RopeFence},
            {"CoralGate", CoralGate},
            {"PearlFountain", PearlFountain}};
}

} // namespace content
