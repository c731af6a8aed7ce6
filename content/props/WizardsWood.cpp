/*
 * Builds the woodland scenery from shared shapes and lists it by name in one shelf. A builder
 * takes colours from the theme and variation from the dice, and returns a Prop with its model, its
 * sizes and, where something moves, a function that later adds spinners or motes to a node. The
 * dice are passed by reference and advance with use, so adding, dropping or reordering a draw
 * changes the results of later ones. Some of the stored functions refer to the theme instead of
 * copying it, so the theme must outlive them.
 */
#include "content/props/Magic.h"
#include "content/props/Plants.h"
#include "content/rides/EnchantedMounts.h"

using namespace engine;

namespace content {
namespace {

constexpr Color kToadstoolRed = Rgb(0xf2556b);

// The second draw happens only when the first is 0.5 or more, so a red cap uses up one number and
// an accent cap two.
Color CapColor(const Theme& theme, Random& dice) {
    return dice.Value() < 0.5f ? kToadstoolRed : theme.Accent(dice.Range(0, 2) * 2);
}

Prop StarTree(const Theme& theme, Random& dice) {
    const Color leaves = Lighter(Lerp(theme.accents[0], theme.water, dice.Range(0.0f, 0.45f)), 0.12f);
    const Model fruit = Patch(StarOutline(0.15f), theme.lamp).Glowing().Up(0.96f);
    // The stars are raised first, so the pitch swings them over the crown. An even i gives a
    // distance of 0.96 + 0.08 = 1.04 at 72 degrees, about 0.99 out and 0.32 up; an odd one gives
    // 0.92 at 35 degrees, about 0.53 out and 0.75 up.
    const Model stars =
        Around(5, [&](int i) { return fruit.Up(i % 2 == 0 ? 0.08f : -0.04f).Pitch(i % 2 == 0 ? 72.0f : 35.0f); });
    return {Trunk(0.19f, 1.3f, theme.wood) + (Foliage(leaves, dice) + stars).Up(1.8f), 0.95f, 0.25f};
}

Prop CurlyFir(const Theme& theme, Random& dice) {
    const Color needles = Darker(Lerp(theme.leaves[0], theme.water, dice.Range(0.1f, 0.5f)), 0.25f);
    const Model boughs =
        Lathe({{0.85f, 0.45f}, {0.42f, 1.15f}, {0.66f, 1.1f}, {0.26f, 1.8f}, {0.44f, 1.76f}, {0.14f, 2.4f}, {0, 2.8f}},
              needles, 8)
            .Graded(Darker(needles, 0.2f), Lighter(needles, 0.25f));
    return {Trunk(0.15f, 0.6f, theme.wood) + Drooping(boughs, 0.42f) + GoldStar(0.15f, theme).At(0.44f, 2.82f, 0), 0.8f,
            0.35f};
}

Prop GiantToadstool(const Theme& theme, Random& dice) {
    const Color cap = CapColor(theme, dice);
    return {Toadstool(0.85f, dice.Range(0.9f, 1.4f), cap, theme).Roll(dice.Range(-7.0f, 7.0f)), 0.8f, 0.3f};
}

Prop ToadstoolPair(const Theme& theme, Random& dice) {
    const Color cap = CapColor(theme, dice);
    return {Toadstool(0.34f, 0.38f, cap, theme) +
                (Cone(0.06f, 0.25f, theme.cream, 4) + Dome(0.16f, cap, 6).Up(0.15f)).At(0.36f, 0, -0.2f),
            0.42f};
}

Prop Crystals(const Theme& theme, Random& dice) {
    return {CrystalCluster(dice.Range(0.6f, 0.9f), theme.Accent(dice.Range(0, 2))), 0.4f};
}

Prop Bracken(const Theme& theme, Random& dice) {
    const Model frond =
        Patch(LeafOutline(0.2f, 0.55f), theme.leaves[0]).Pitch(-32).Graded(theme.leaves[0], Lighter(theme.leaves[1]));
    return {frond.Around(dice.Range(5, 7)), 0.35f};
}

Prop Starflowers(const Theme& theme, Random& dice) {
    const Color petals = dice.Value() < 0.5f ? theme.lamp : Lighter(theme.accents[0], 0.55f);
    const Model flower = Patch(StarOutline(0.12f), petals).Glowing(0.6f).Up(0.12f);
    return {Around(3, [&](int) { return flower.At(0, 0, dice.Range(0.13f, 0.3f)); }), 0.3f};
}

Prop StarLantern(const Theme& theme, Random&) {
    const Model star = GoldStar(0.27f, theme).Painted(theme.lamp).Glowing();
    const Line crook{
        kZero, {0, 0.8f, 0.06f}, {0, 1.55f, 0.04f}, {0, 1.85f, -0.14f}, {0, 1.82f, -0.38f}, {0, 1.64f, -0.44f}};
    return {Tube(crook, 0.065f, theme.wood, 5, 0.45f) + Dome(0.17f, theme.stone, 6) +
                (star + star.Yaw(90)).At(0, 1.44f, -0.44f),
            0.28f};
}

Prop OwlStump(const Theme& theme, Random& dice) {
    // Four profile points make three segments, one for each band. The last runs inward at a
    // constant 0.45 and so becomes the pale cut top; the owl, at 0.44, sinks slightly into it.
    const Model stump = Lathe({{0.4f, 0}, {0.28f, 0.15f}, {0.27f, 0.45f}, {0, 0.45f}},
                              Bands({theme.wood, theme.wood, Lighter(theme.wood, 0.5f)}), 8);
    return {stump + Owl(Lighter(theme.wood, dice.Range(0.1f, 0.8f)), theme).Up(0.44f), 0.42f};
}

Prop BookPile(const Theme& theme, Random& dice) {
    Model pile;
    for (int i = 0; i < 3; ++i) {
        // Row centres its copies, so after the lift of 0.065 the covers start at 0 and 0.13. The
        // upper one ends at 0.13 + 0.04 = 0.17, the step between books, and three steps give the
        // 0.51 where the potion stands. Change these numbers together.
        const Model book = Box({0.6f, 0.04f, 0.46f}, theme.Accent(i), 0).Row(2, kUp * 0.13f).Up(0.065f) +
                           Box({0.55f, 0.13f, 0.42f}, theme.cream, 0).Up(0.02f);
        pile += book.Yaw(dice.Range(-25.0f, 25.0f)).Up(0.17f * static_cast<float>(i));
    }
    return {pile + Potion(theme.Accent(dice.Range(0, 2)), theme).Up(0.51f), 0.42f};
}

Prop BrewingPot(const Theme& theme, Random&) {
    const Model pot = Cauldron(theme.ink, theme.accents[1]).Scaled(1.2f) +
                      Potion(kToadstoolRed, theme).At(0.75f, 0, -0.3f) +
                      Broomstick(theme.accents[0], theme).Pitch(-75).At(-0.3f, 0.8f, -0.6f);
    // This runs after the builder has returned and holds only a reference to the theme, which the
    // caller must keep alive.
    return {pot, 0.8f, 0.55f, [&theme](Node& node) { AddMotes(node, kUp * 0.6f, 0.3f, theme.accents[1]); }};
}

/// One unit of fence along x.
Prop Hedgerow(const Theme& theme, Random& dice) {
    // The extra 0.08 of length makes neighbours one unit apart overlap, which hides their rounded
    // ends. The star, at 0.61, clears the tallest hedge of 0.6.
    const Model hedge = Box({1.08f, dice.Range(0.5f, 0.6f), 0.45f}, theme.leaves[0], 0.14f)
                            .Graded(Darker(theme.leaves[0], 0.4f), theme.leaves[0]);
    return {hedge + Patch(StarOutline(0.1f), theme.lamp).Glowing(0.6f).At(dice.Range(-0.3f, 0.3f), 0.61f, 0)};
}

/// The parapets of a path 2.4 wide that runs along z.
Prop Footbridge(const Theme& theme, Random&) {
    const Model post = Cylinder(0.13f, 0.6f, theme.stone, 6) + Crystal(0.45f, theme.accents[1]).Up(0.55f);
    const Model side = post.At(0, 0, 1.2f).MirroredZ() +
                       Tube(Hanging({0, 0.35f, -1.2f}, {0, 0.35f, 1.2f}, -0.25f), 0.07f, theme.wood, 5);
    // Six planks spaced 0.4 apart have their centres from -1 to 1. At 0.34 deep they leave gaps of
    // 0.06.
    return {side.At(1.25f, 0, 0).MirroredX() +
                Box({2.4f, 0.03f, 0.34f}, Lighter(theme.wood, 0.3f), 0).Row(6, kForward * 0.4f),
            1.5f};
}

Prop ToadstoolCottage(const Theme& theme, Random& dice) {
    const Model window = LitWindow(0.26f, theme).At(0, 0.55f, -0.76f);
    const Model door = Extrude(ArchOutline(0.5f, 0.85f), 0.25f, theme.wood).At(0, 0, -0.72f);
    const Model house = Toadstool(1.35f, 1.45f, CapColor(theme, dice), theme) +
                        Lathe({{0.8f, 0}, {0.76f, 0.7f}, {0.6f, 1.5f}}, theme.cream, 10);
    // The windows are placed at the front before the yaw, which carries them round the wall to
    // either side of the door. The motes start at the chimney's top, 2 + 0.7 = 2.7, so move both
    // together.
    return {house + door + window.Yaw(58) + window.Yaw(-58) + Cylinder(0.15f, 0.7f, theme.stone, 6).At(0.65f, 2, 0),
            1.35f, 0.85f, [&theme](Node& node) { AddMotes(node, {0.65f, 2.7f, 0}, 0.08f, theme.cream); }};
}

Prop WizardTower(const Theme& theme, Random& dice) {
    const Model keep = Turret(0.85f, 3.8f, theme.cream, theme.accents[0], theme) +
                       Turret(0.45f, 2.3f, theme.cream, theme.accents[1], theme).At(-1, 0, 0.1f) +
                       Turret(0.36f, 1.5f, theme.cream, theme.accents[2], theme).At(0.9f, 1.7f, -0.1f) +
                       Extrude(ArchOutline(0.6f, 1), 0.3f, theme.wood).At(0, 0, -0.85f) +
                       LitWindow(0.3f, theme).At(0, 1.6f, -0.84f) +
                       Boulder(0.5f, theme.stone, dice).At(0.9f, 0, -0.5f) + GoldStar(0.32f, theme).At(0.52f, 6.5f, 0);
    // The books circle at 1.8, outside the side turret's wall at 1 + 0.45. With the spinner at 3.2
    // they fly at 3.2, 3.45 and 3.7.
    const Model books = Around(3, [&](int i) {
        return OpenBook(theme.Accent(i), theme).Scaled(0.7f).At(0, 0.25f * static_cast<float>(i), 1.8f);
    });
    return {keep, 1.7f, 1.3f, [=](Node& node) { AddSpinner(node, books, kUp * 3.2f, kUp, 35); }};
}

Prop StoneCircle(const Theme& theme, Random& dice) {
    // Called once for each stone, so heights differ. The rune lies 0.01 outside the face of a
    // block 0.3 deep, and mirroring puts another on the back.
    const auto stone = [&](int) {
        const Model rune =
            Patch(StarOutline(0.13f, 4), theme.accents[1]).Glowing().Pitch(-90).At(0, 0.6f, -0.16f).MirroredZ();
        return (Box({0.5f, dice.Range(0.9f, 1.3f), 0.3f}, theme.stone, 0.1f) + rune).At(0, 0, 1.25f);
    };
    const Model gem = Crystal(0.9f, theme.accents[0]) + Cone(0.11f, 0.3f, theme.accents[0], 5).Pitch(180);
    return {Cylinder(1.6f, 0.06f, Lighter(theme.stone), 14) +
                Patch(StarOutline(1), theme.accents[1]).Glowing(0.5f).Up(0.07f) + Around(6, stone),
            1.7f, 1.4f, [gem, &theme](Node& node) {
                AddSpinner(node, gem, kUp * 0.8f, kUp, 60);
                AddMotes(node, kUp * 0.4f, 0.7f, theme.accents[1]);
            }};
}

Prop DragonHoard(const Theme& theme, Random& dice) {
    const Model coins =
        Around(7, [&](int) { return Cylinder(0.13f, 0.05f, theme.gold, 6, 0).At(0, 0, dice.Range(1.25f, 1.5f)); });
    // The dragon's origin is at its back, not its feet. Its paws end about 0.66 below that, or
    // 1.13 after scaling, so the lift of 1.35 leaves them near 0.22, sunk into the gold.
    return {(Dome(1.2f, theme.gold, 10).Scaled(1, 0.4f, 1) + coins).Glossy() +
                Dragon(kToadstoolRed, theme).Scaled(1.7f).Yaw(150).Up(1.35f) +
                CrystalCluster(0.7f, theme.accents[1]).At(-0.95f, 0, -0.6f),
            1.5f, 1.15f};
}

Prop FrogPrince(const Theme& theme, Random&) {
    const Model afloat = Patch(FlowerOutline(0.55f, 5, 0.85f), theme.leaves[0]).Up(0.02f) +
                         Frog(theme.leaves[1], theme).Scaled(0.65f).Yaw(90).Up(0.42f);
    // There is no static model: pad and frog exist only in the spinner. Their offset of 0.35 from
    // the axis makes them drift in a circle, and the frog's yaw turns it along that path.
    return {.radius = 0.9f, .liven = [=](Node& node) { AddSpinner(node, afloat.At(0, 0, 0.35f), kZero, kUp, 18); }};
}

Prop CastleGate(const Theme& theme, Random&) {
    // The ends at 1.7 are buried in the turrets, whose inner walls are at 2.05 - 0.55 = 1.5. The
    // negative sag bends the arch upwards, to 2.6 at the middle.
    const Model arch =
        Tube(Hanging({-1.7f, 1.6f, 0}, {1.7f, 1.6f, 0}, -1, 11), 0.2f, Bands({theme.stone, Lighter(theme.stone)}));
    return {Turret(0.55f, 2.1f, theme.stone, theme.accents[0], theme).At(2.05f, 0, 0).MirroredX() + arch +
                WizardHat(theme.accents[0], theme).Scaled(1.3f).Up(2.75f) +
                GoldStar(0.24f, theme).At(0.95f, 2.35f, -0.22f).MirroredX(),
            2.7f};
}

/// A crystal ball on a fountain of light, with stars in orbit.
Prop CrystalBall(const Theme& theme, Random&) {
    const Model basin = Slab(StarOutline(1.55f, 8, 0.82f), 0.32f, theme.stone, 0.07f) +
                        Patch(StarOutline(1.25f, 8, 0.82f), theme.accents[1]).Glowing(0.4f).Up(0.325f);
    const Model stand = Lathe({{0.5f, 0.3f}, {0.22f, 0.6f}, {0.2f, 0.9f}, {0.55f, 1.2f}}, theme.gold, 10).Glossy();
    const Model ball = Sphere(0.68f, theme.water, 14)
                           .Graded(theme.accents[0], Lighter(theme.water, 0.6f))
                           .Glowing(0.4f)
                           .Glossy()
                           .Up(1.7f);
    // The tilt is applied before the spin about the vertical, so the high side of the ring travels
    // round the ball.
    const Model orbit =
        (Torus(1.05f, 0.025f, theme.gold, 20, 3) + GoldStar(0.19f, theme).At(0, 0, 1.05f).Around(5)).Roll(16);
    return {basin + stand + ball + WizardHat(theme.accents[0], theme).Scaled(1.25f).Roll(-12).At(0.1f, 2.2f, 0) +
                Crystal(0.55f, theme.accents[0]).At(0, 0.3f, 0.85f).Around(4),
            1.5f, 1.35f, [orbit, &theme](Node& node) {
                AddSpinner(node, orbit, kUp * 1.65f, kUp, 40);
                AddMotes(node, kUp * 0.7f, 1, theme.lamp);
            }};
}

} // namespace

// The builders are stored here, not called. They are private to this file, so a new one needs an
// entry to be reachable, and must take a Random& even if it draws nothing.
PropShelf WizardsWoodProps() {
    return {{"StarTree", StarTree},
            {"CurlyFir", CurlyFir},
            {"GiantToadstool", GiantToadstool},
            {"ToadstoolPair", ToadstoolPair},
            {"Crystals", Crystals},
            {"Bracken", Bracken},
            {"Starflowers", Starflowers},
            {"StarLantern", StarLantern},
            {"OwlStump", OwlStump},
            {"BookPile", BookPile},
            {"BrewingPot", BrewingPot},
            {"Hedgerow", Hedgerow},
            {"Footbridge", Footbridge},
            {"ToadstoolCottage", ToadstoolCottage},
            {"WizardTower", WizardTower},
            {"StoneCircle", StoneCircle},
            {"DragonHoard", DragonHoard},
            {"FrogPrince", FrogPrince},
            {"CastleGate", CastleGate},
            {"CrystalBall", CrystalBall}};
}

} // namespace content
