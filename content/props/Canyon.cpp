/*
 * Models the plants, rocks, buildings and frontier gear of a desert canyon, and shares some of the
 * pieces as bare models. A builder turns a theme and a dice into a prop: a model, numbers that go
 * with it, and for moving things a function that adds animated parts to the prop's node. Such
 * parts stay out of the still model, or they would be seen twice. Larger props reuse smaller ones,
 * taking just the model where the smaller one is itself a prop. CanyonProps lists the builders by
 * name and runs none of them.
 */
#include "content/props/Canyon.h"

#include "content/kit/Trimmings.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/rides/Mounts.h"

using namespace engine;

namespace content {
namespace {

constexpr Color kCactusFlower = Rgb(0xff5f9a);

// Two tones in turn. The bodies that wear it have 6, 8 or 12 sides, even numbers, so the pairs
// come out whole around them.
Paint Ribs(Color green) { return Stripes({green, Lighter(green, 0.18f)}); }

/// From the origin, out along +x and up.
Model CactusArm(float radius, float rise, Color green) {
    // The arm grows sideways with its radius but upwards by the rise alone: a radius of 0.14 puts
    // the tip 0.476 out. The rise has to exceed the radius, as the bend already ends at that
    // height. The dome closes the open end of the tube.
    const Vec3 tip{radius * 3.4f, rise, 0};
    return Tube({kZero, {radius * 2.4f, 0, 0}, {tip.x, radius, 0}, tip}, radius, Ribs(green), 6) +
           Dome(radius, Ribs(green), 6).At(tip);
}

Prop TallCactus(const Theme& theme, Random& dice) { return {Saguaro(theme, dice), 0.6f, 0.25f}; }

Prop BarrelCactus(const Theme& theme, Random& dice) {
    const Color green = Lerp(theme.leaves[0], theme.leaves[1], dice.Value());
    const Model ball = Lathe({{0.2f, 0}, {0.28f, 0.18f}, {0.2f, 0.38f}, {0, 0.44f}}, Ribs(green), 8) +
                       Bloom(0.13f, dice.Value() < 0.5f ? kCactusFlower : theme.cream, theme.gold).Up(0.46f);
    return {ball + ball.Scaled(0.6f).At(0.34f, 0, -0.14f), 0.4f};
}

Prop PricklyPear(const Theme& theme, Random& dice) {
    // Lifted by 0.2 before it is reused, so that the origin lies near the pad's foot. The rolls
    // below then tip the upper pads about their feet, which are sunk in the lowest pad.
    const Model pad = Sphere(0.2f, Lerp(theme.leaves[0], theme.accents[1], dice.Range(0.0f, 0.6f)), 6)
                          .Scaled(1, 1.25f, 0.4f)
                          .Up(0.2f);
    const Model fruiting = pad.Scaled(0.8f) + Sphere(0.06f, kCactusFlower, 4).Up(0.39f);
    return {pad.Scaled(1.1f) + fruiting.Roll(35).At(-0.08f, 0.36f, 0) + fruiting.Roll(-40).At(0.1f, 0.3f, 0), 0.38f};
}

Prop Agave(const Theme& theme, Random& dice) {
    const Color green = Lerp(theme.accents[1], theme.leaves[1], dice.Range(0.2f, 0.6f));
    const Model blade = Lathe({{0.04f, 0}, {0.1f, 0.18f}, {0, 0.55f}}, green, 3).Graded(green, Lighter(green, 0.4f));
    return {blade.Pitch(55).Around(5) + blade.Pitch(20).Around(3), 0.4f};
}

Prop DryGrass(const Theme& theme, Random& dice) {
    const Model blade = Lathe({{0.05f, 0}, {0, 0.3f}}, kWhite, 3).Graded(theme.leaves[1], Lighter(theme.gold, 0.4f));
    // The function runs anew for each blade, so the four lean by different angles; turning copies
    // of one blade would give them all the same lean.
    return {Around(4, [&](int) { return blade.Pitch(dice.Range(10.0f, 38.0f)).At(0, 0, 0.04f); }), 0.18f};
}

Prop Hoodoo(const Theme& theme, Random& dice) {
    // Rolled once and kept, because the boulder has to lie at the very height where the rock below
    // it ends.
    const float height = dice.Range(1.1f, 1.9f);
    return {Butte(0.55f, height, theme, dice.Range(0, 100)) +
                Boulder(0.5f, Lighter(theme.stone, 0.2f), dice).Up(height) +
                Boulder(0.25f, theme.stone, dice).At(0.55f, 0, -0.3f),
            0.7f, 0.5f};
}

Prop RedButte(const Theme& theme, Random& dice) {
    const float height = dice.Range(1.3f, 2.6f);
    return {Butte(1.25f, height, theme, dice.Range(0, 100)) +
                Butte(0.7f, height * 0.55f, theme, dice.Range(0, 100)).At(0.85f, 0, -0.5f),
            1.3f, 1.1f};
}

Prop Mesa(const Theme& theme, Random& dice) {
    const float height = dice.Range(2.4f, 3.2f);
    // The side rocks follow the rolled height: at 3 they rise to 1.8 and 1.2. The plants stand at
    // the full height, within the flat top, which reaches 0.66 * 2.5 = 1.65 from the middle. The
    // side rocks keep fixed seeds, so only the main one changes its shape.
    return {Butte(2.5f, height, theme, dice.Range(0, 100)) + Butte(1.4f, height * 0.6f, theme, 1).At(2.1f, 0, -0.7f) +
                Butte(1.1f, height * 0.4f, theme, 2).At(-2.1f, 0, -0.9f) +
                Saguaro(theme, dice).Scaled(0.65f).At(0.6f, height, 0) +
                Agave(theme, dice).model.At(-0.7f, height, -0.5f),
            2.9f, 2.4f};
}

Prop RockArch(const Theme& theme, Random&) {
    // The negative sag bows the line upwards into an arch. Its ends, at height 1.2, are hidden in
    // the two rocks, which are 1.6 high.
    const Model span = Tube(Hanging({-1.5f, 1.2f, 0}, {1.5f, 1.2f, 0}, -1.3f, 7), 0.42f, theme.stone, 6);
    return {span.Graded(theme.stone, Lighter(theme.stone, 0.35f)).Lumpy(0.06f, 3).Faceted() +
                Butte(0.85f, 1.6f, theme).At(1.5f, 0, 0).MirroredX(),
            2.1f};
}

Prop GoldMine(const Theme& theme, Random& dice) {
    const Model portal = Box({0.18f, 1.3f, 0.5f}, theme.wood).At(0.55f, 0, 0).MirroredX() +
                         Box({1.6f, 0.22f, 0.55f}, theme.wood).Up(1.25f) + Box({1, 1.3f, 0.3f}, theme.ink, 0) +
                         Emblem(theme, 0.25f).At(0, 1.65f, -0.2f);
    const Model rails = Box({0.7f, 0.04f, 0.14f}, theme.wood, 0).Row(4, kForward * 0.35f) +
                        Box({0.05f, 0.08f, 1.4f}, theme.metal, 0).At(0.22f, 0, 0).MirroredX();
    // Four sides make the lathe a square tub, and the turn by 45 sets its flat sides along the
    // rails.
    const Model cart = Lathe({{0.3f, 0.12f}, {0.44f, 0.5f}, {0, 0.5f}}, theme.accents[1], 4).Yaw(45) +
                       Boulder(0.3f, theme.gold, dice).Glowing(0.4f).Up(0.5f);
    return {Butte(1.7f, 2.3f, theme, 5).At(0, 0, 0.6f) + portal.At(0, 0, -1) + (rails + cart).At(0, 0, -1.8f), 2.1f,
            1.6f};
}

Prop TrailLantern(const Theme& theme, Random&) {
    const Model lantern =
        Cylinder(0.11f, 0.22f, theme.lamp, 6, 0).Glowing() + Cone(0.17f, 0.14f, theme.accents[0], 6).Up(0.22f);
    // The lantern is 0.22 + 0.14 = 0.36 high, so from 1.14 it reaches exactly to the underside of
    // the arm at 1.5.
    return {Box({0.11f, 1.65f, 0.11f}, theme.wood, 0) + Box({0.08f, 0.08f, 0.55f}, theme.wood, 0).At(0, 1.5f, -0.14f) +
                lantern.At(0, 1.14f, -0.32f),
            0.22f};
}

Prop Kegs(const Theme& theme, Random& dice) {
    return {Keg(theme).At(-0.18f, 0, 0.05f) + Keg(theme).Scaled(0.7f).At(0.28f, 0, -0.1f) +
                BarrelCactus(theme, dice).model.Scaled(0.5f).At(-0.2f, 0.58f, 0.05f),
            0.45f};
}

Prop StrawBales(const Theme& theme, Random&) {
    return {StrawBale(theme) + CartWheel(0.34f, theme.accents[0], theme.cream).Pitch(18).At(0.3f, 0.33f, -0.35f), 0.5f};
}

Prop CactusPot(const Theme& theme, Random& dice) {
    const Paint glaze = Bands({theme.Accent(dice.Range(0, 2)), theme.cream, theme.stone, theme.wood});
    // The last stretch of the profile runs inwards from the rim and makes the soil, 0.34 high in
    // the middle. The cactus starts at 0.3 so that its foot is buried.
    return {Lathe({{0.18f, 0}, {0.3f, 0.22f}, {0.27f, 0.32f}, {0.31f, 0.4f}, {0, 0.34f}}, glaze, 8) +
                Saguaro(theme, dice).Scaled(0.42f).Up(0.3f),
            0.32f};
}

Prop Tumbleweed(const Theme& theme, Random&) {
    const Model twig = Torus(0.26f, 0.022f, Lighter(theme.wood, 0.15f), 7, 3);
    const Model weed = twig.Pitch(60).Around(3) + twig.Scaled(0.75f).Roll(80).Around(2) + twig;
    // There is no still model. The outer spinner is empty and turns about the upright axis,
    // carrying the weed around a circle of radius 0.65; the inner one spins the weed about the
    // line out from the centre, so that it seems to roll along that circle. Its height of 0.27 is
    // about its own radius, which keeps it on the ground.
    return {.radius = 0.9f, .liven = [=](Node& node) {
                AddSpinner(AddSpinner(node, {}, kZero, kUp, 50), weed, {0, 0.27f, 0.65f}, kForward, -160);
            }};
}

Prop Windpump(const Theme& theme, Random&) {
    constexpr float kHeight = 3;
    // The brace's points lie on the sloping legs: at height 1.1 a leg has come in to 0.55 - 0.45 *
    // 1.1 / 3 = 0.385, hence the 0.38. If the legs or the height change, these points must follow.
    const Model side = Rod({0.55f, 0, 0.55f}, {0.1f, kHeight, 0.1f}, 0.055f, theme.wood, 4) +
                       Tube({{0.52f, 0.2f, 0.52f}, {-0.38f, 1.1f, 0.38f}, {0.26f, 1.9f, 0.26f}}, 0.035f, theme.wood, 4);
    const Model vane = Extrude({{0, 0}, {1, 0.35f}, {0.85f, 0}, {1, -0.35f}}, 0.05f, theme.accents[1], 0).Yaw(-90);
    const auto blade = [&](int i) {
        return Extrude({{-0.05f, 0.2f}, {0.05f, 0.2f}, {0.18f, 0.9f}, {-0.18f, 0.9f}}, 0.03f,
                       i % 2 == 0 ? theme.accents[0] : theme.cream, 0)
            .Pitch(90);
    };
    // The blades are laid flat first, since Around spreads copies about the upright axis; the last
    // pitch stands the finished wheel up. An even number of blades keeps the two colours
    // alternating all the way round.
    const Model fan = (Around(12, blade) + Sphere(0.2f, theme.gold, 7)).Pitch(-90);
    return {side.Around(4) + Box({0.7f, 0.08f, 0.7f}, theme.wood).Up(2.2f) + vane.Up(kHeight) +
                Keg(theme).At(0.85f, 0, -0.3f),
            1, 0.7f, [=](Node& node) { AddSpinner(node, fan, {0, kHeight, -0.42f}, kForward, 70); }};
}

Prop TankTower(const Theme& theme, Random&) { return {WaterTower(theme.accents[0], theme), 1.1f, 0.8f}; }

Prop CoveredWagon(const Theme& theme, Random&) {
    const Line ridge = Hanging({-0.85f, 1.05f, 0}, {0.85f, 1.05f, 0}, 0.08f, 8);
    // The dark rod is thinner than the hood and juts out 0.03 beyond it at both ends, so it reads
    // as the opening into the wagon.
    const Model hood = Tube(ridge, 0.56f, Bands({theme.cream, Darker(theme.cream, 0.08f)}), 10) +
                       Rod({-0.88f, 1.1f, 0}, {0.88f, 1.1f, 0}, 0.3f, theme.ink, 8);
    const Model wheels = CartWheel(0.4f, theme.accents[0], theme.gold).At(0.55f, 0.42f, 0.6f).MirroredX().MirroredZ();
    return {Box({1.9f, 0.45f, 1.08f}, theme.accents[1]).Up(0.4f) + hood + wheels +
                Rod({-0.9f, 0.45f, 0}, {-1.6f, 0.05f, 0}, 0.05f, theme.wood, 4),
            1.3f, 0.9f};
}

Prop Saloon(const Theme& theme, Random& dice) {
    const Color boards = Lighter(theme.Accent(dice.Range(0, 3)), 0.12f);
    const Outline front{{-1.2f, 0}, {1.2f, 0},     {1.2f, 2},  {0.7f, 2}, {0.7f, 2.3f},
                        {0, 2.55f}, {-0.7f, 2.3f}, {-0.7f, 2}, {-1.2f, 2}};
    const Model window =
        Box({0.46f, 0.56f, 0.08f}, theme.cream, 0) + Box({0.34f, 0.44f, 0.12f}, theme.lamp, 0).Glowing(0.6f).Up(0.06f);
    // The grown outline is thinner than the front, 0.08 against 0.14, so it shows only as a border
    // around it. The mirroring covers just the bracketed parts, the window, the half door and the
    // porch post; the rest is already centred.
    const Model facade =
        Extrude(front, 0.14f, boards) + Extrude(Grown(front, 0.08f), 0.08f, theme.cream, 0) +
        (window.At(0.75f, 0.4f, -0.08f) + Box({0.25f, 0.45f, 0.05f}, theme.cream, 0).At(0.14f, 0.3f, -0.12f) +
         Box({0.09f, 1.15f, 0.09f}, theme.wood, 0).At(1.1f, 0, -0.62f))
            .MirroredX() +
        Box({0.58f, 1, 0.18f}, theme.ink, 0) + Awning(2.4f, 0.65f, theme.accents[0], theme.cream).At(0, 1.5f, -0.05f) +
        Horseshoe(0.24f, theme.gold).At(0, 2, -0.12f);
    return {Box({2.2f, 1.6f, 1.5f}, Lighter(theme.wood, 0.2f)).At(0, 0, 0.3f) +
                Box({0.32f, 0.08f, 1.6f}, theme.wood, 0).At(0, 1.6f, 0.3f).Row(6, kRight * 0.38f) +
                Box({2.5f, 0.1f, 0.8f}, theme.wood).At(0, 0, -0.85f) + facade.At(0, 0, -0.5f),
            1.55f, 1.25f};
}

Prop TrailFire(const Theme& theme, Random&) {
    const Model flame =
        Lathe({{0.1f, 0}, {0.24f, 0.18f}, {0, 0.7f}}, kWhite, 7).Graded(theme.accents[0], theme.lamp).Glowing();
    const Model log = Rod({-0.4f, 0.14f, 0.95f}, {0.4f, 0.14f, 0.95f}, 0.15f, theme.wood);
    // The function keeps the theme by reference, so the theme must still exist when the fire is
    // set alight; the flame is copied into it.
    return {Dome(0.13f, theme.metal, 5).At(0, 0, 0.4f).Around(8) + log + log.Yaw(100), 1.05f, 0.5f,
            [=, &theme](Node& node) {
                AddSwayer(node, flame + flame.Scaled(0.6f).Pitch(25).Around(3), kZero, {6, 50, 8}, 0.7f);
                AddSmoke(node, kUp * 0.7f, theme.cream, 0.25f);
            }};
}

/// Crossed along x.
Prop PlankBridge(const Theme& theme, Random&) {
    const Model side = Box({0.16f, 0.6f, 0.16f}, theme.wood, 0).Row(3, kRight * 1.2f) +
                       Tube(Hanging({-1.4f, 0.42f, 0}, {1.4f, 0.42f, 0}, -0.14f, 5), 0.06f, theme.accents[0], 4);
    // Eight boards 0.32 wide at steps of 0.35 leave gaps of 0.03 and cover 2.77 in all.
    return {Box({0.32f, 0.025f, 2.5f}, Lighter(theme.wood, 0.25f), 0).Row(8, kRight * 0.35f) +
            side.At(0, 0, 1.2f).MirroredZ()};
}

/// One unit of fence along x.
Prop RanchFence(const Theme& theme, Random& dice) {
    // Slightly longer than the unit, so that the rails of neighbouring units still overlap when
    // their random tilts differ.
    const Model rail = Box({1.04f, 0.11f, 0.05f}, Lighter(theme.wood, 0.25f), 0);
    return {Box({0.15f, 0.68f, 0.15f}, theme.wood, 0).Roll(dice.Range(-4.0f, 4.0f)) +
            rail.Roll(dice.Range(-3.0f, 3.0f)).Up(0.2f) + rail.Roll(dice.Range(-3.0f, 3.0f)).Up(0.45f)};
}

Prop RanchGate(const Theme& theme, Random& dice) {
    const Model horn =
        Tube(Smooth({kZero, {0.6f, -0.05f, 0}, {1.05f, 0.1f, 0}, {1.2f, 0.55f, 0}}, 6), 0.15f, theme.cream, 6, 0.15f);
    // Built for the right side and mirrored, so one roll of the dice gives both potted cacti the
    // same look.
    const Model side = Butte(0.6f, 0.8f, theme).At(2, 0, 0) + Cylinder(0.17f, 2.9f, theme.wood, 7).At(2, 0, 0) +
                       Rod({2, 1.9f, 0}, {1.3f, 2.55f, 0}, 0.08f, theme.wood, 5) + horn.At(0.3f, 2.95f, -0.1f) +
                       CartWheel(0.42f, theme.accents[1], theme.cream).At(2, 1.55f, -0.22f) +
                       CactusPot(theme, dice).model.At(2.4f, 0, -0.8f);
    return {side.MirroredX() + Box({5, 0.3f, 0.26f}, theme.wood).Up(2.5f) + Emblem(theme, 0.55f).At(0, 3, -0.2f) +
                Bunting({-1.8f, 2.5f, -0.15f}, {1.8f, 2.5f, -0.15f}, theme),
            2.7f};
}

Prop DancingCactus(const Theme& theme, Random& dice) {
    const Color green = theme.leaves[0];
    const Model bed =
        Lathe({{1.25f, 0}, {1.4f, 0.22f}, {1.4f, 0.36f}, {1.2f, 0.36f}, {1.15f, 0.28f}, {0, 0.3f}},
              Bands({theme.accents[1], theme.cream, theme.accents[0], theme.stone, theme.ground[1]}), 16) +
        Around(5, [&](int) { return BarrelCactus(theme, dice).model.Scaled(0.7f).At(0, 0.28f, 0.88f); });
    const Model maraca = Rod(kZero, kUp * 0.3f, 0.03f, theme.cream, 4) +
                         Sphere(0.17f, Bands({theme.accents[0], theme.gold}), 8).Up(0.4f);
    const Model moustache =
        Tube(Smooth({kZero, {0.16f, -0.08f, -0.02f}, {0.34f, 0.04f, -0.06f}}, 4), 0.075f, theme.ink, 5, 0.3f);
    const Model arm = CactusArm(0.22f, 0.5f, green) + maraca.Roll(-20).At(0.78f, 0.62f, 0);
    const Model dancer =
        Capsule(0.44f, 2.2f, Ribs(green), 12).Up(-0.3f) + arm.At(0.1f, 0.55f, 0).MirroredX() +
        Eyes(0.44f, theme).Scaled(0.7f, 1, 1.3f).At(0, 1.15f, 0) + moustache.At(0, 1.05f, 0.46f).MirroredX() +
        Sombrero(theme.gold, theme.accents[0], theme.accents[1]).Scaled(0.85f).Pitch(-28).At(0, 1.68f, -0.12f);
    // The dancer is modelled with its face towards +z, and the turn by 225 points it halfway
    // between -x and -z. It sways about a point at 0.3, the height of the soil, and its body
    // starts 0.3 below that point, so its foot stays buried while it moves.
    return {bed, 1.5f, 1.35f, [=](Node& node) { AddSwayer(node, dancer.Yaw(225), kUp * 0.3f, {6, 12, -6}, 1.4f); }};
}

} // namespace

Model Saguaro(const Theme& theme, Random& dice) {
    const Color green = Lerp(theme.leaves[0], theme.leaves[1], dice.Range(0.0f, 0.4f));
    const float height = dice.Range(1.5f, 2.0f);
    // The shoulders are measured down from the top, so a taller cactus gets a longer trunk and not
    // a stretched crown. The arms start at shares of the height; on the shortest one the upper tip
    // is at 0.75 + 0.5 = 1.25, still below the top at 1.5.
    return Lathe({{0.2f, 0}, {0.24f, height - 0.25f}, {0.16f, height - 0.06f}, {0, height}}, Ribs(green), 8) +
           CactusArm(0.14f, 0.5f, green).Up(height * 0.5f) +
           CactusArm(0.14f, 0.42f, green).Yaw(180).Up(height * 0.33f) +
           Bloom(0.15f, kCactusFlower, theme.gold).Up(height + 0.01f);
}

Model Butte(float radius, float height, const Theme& theme, int seed) {
    const Color pale = Lerp(theme.stone, theme.cream, 0.5f);
    const Color deep = Lerp(theme.stone, theme.accents[0], 0.45f);
    const Color top = Lerp(theme.stone, theme.ground[0], 0.6f);
    // Shaped at unit size and scaled last, so the bumps and the colour layers grow with the rock,
    // and its flat top ends up at the given height, with 0.66 of the radius. The seed sets both
    // the bumps and the turn: 5 turns it by 85 degrees.
    return Lathe({{1, 0},
                  {0.82f, 0.26f},
                  {0.78f, 0.48f},
                  {0.72f, 0.58f},
                  {0.72f, 0.8f},
                  {0.76f, 0.94f},
                  {0.66f, 1},
                  {0, 1}},
                 Bands({Darker(deep, 0.1f), theme.stone, pale, deep, theme.stone, pale, top}), 7)
        .Lumpy(0.025f, seed)
        .Yaw(static_cast<float>(seed) * 17)
        .Scaled(radius, height, radius)
        .Faceted();
}

Model Keg(const Theme& theme) {
    const Color staves = Lighter(theme.wood, 0.12f);
    // The profile has one colour per stretch, so the two short metal ones make the hoops. The lid
    // dips to 0.58, just inside the rim at 0.6.
    return Lathe(
        {{0.2f, 0}, {0.24f, 0.12f}, {0.255f, 0.18f}, {0.255f, 0.42f}, {0.24f, 0.48f}, {0.2f, 0.6f}, {0, 0.58f}},
        Bands({staves, theme.metal, staves, theme.metal, staves, theme.wood}), 8);
}

Model StrawBale(const Theme& theme) {
    // The straps are 0.01 higher and 0.02 deeper than the bale, so that they stand out from its
    // faces instead of sharing them.
    return Box({0.8f, 0.36f, 0.44f}, Lighter(theme.gold, 0.25f), 0.07f) +
           Box({0.05f, 0.37f, 0.46f}, theme.wood, 0).Row(2, kRight * 0.36f);
}

Model CartWheel(float radius, Color rim, Color spokes) {
    // Made lying flat at radius 1, then stood up and scaled, so the rim and spokes thicken with
    // the size. Each rod runs right through the hub, and three of them give six spokes.
    return (Torus(1, 0.12f, rim, 10, 3) + Rod(-kForward, kForward, 0.07f, spokes, 3).Around(3) +
            Rod(kUp * -0.2f, kUp * 0.2f, 0.2f, rim, 5))
        .Pitch(90)
        .Scaled(radius);
}

Model Horseshoe(float radius, Color color) {
    return Tube(Arc(radius, -140, 140, 9), radius * 0.28f, color, 4).Pitch(90).Glossy();
}

Model Sombrero(Color straw, Color band, Color trim) {
    // The profile runs out under the brim, back over it and up the crown. Points at equal height
    // on the brim only part its colours.
    return Lathe({{0, 0},
                  {0.85f, 0},
                  {1, 0.17f},
                  {0.95f, 0.18f},
                  {0.84f, kSombreroBrim},
                  {0.5f, kSombreroBrim},
                  {0.44f, kSombreroBrim},
                  {0.36f, 0.08f},
                  {0.32f, 0.24f},
                  {0.3f, 0.31f},
                  {0.22f, 0.62f},
                  {0.13f, 0.75f},
                  {0, 0.79f}},
                 Bands({straw, straw, band, trim, straw, trim, straw, band, trim, straw, straw, straw}), 16) +
           Sphere(0.05f, band, 4).At(0, 0.06f, 1).Around(12);
}

Model WaterTower(Color roof, const Theme& theme) {
    const Model side = Rod({0.6f, 0, 0.6f}, {0.45f, 1.7f, 0.45f}, 0.07f, theme.wood, 4) +
                       Rod({0.57f, 0.3f, 0.57f}, {-0.47f, 1.4f, 0.47f}, 0.04f, theme.wood, 4);
    // The tank is a keg stretched to 0.6 * 1.8 = 1.08, so it ends at 2.8 and the roof, set at
    // 2.75, covers its rim. Its widest radius is 0.255 * 2.9 = 0.74, which is why the emblem sits
    // at 0.76. A change to the keg's profile moves all of these.
    return side.Around(4) + Cylinder(0.9f, 0.1f, theme.wood, 8).Up(1.65f) +
           Keg(theme).Scaled(2.9f, 1.8f, 2.9f).Up(1.72f) + Cone(0.85f, 0.55f, roof, 8).Up(2.75f) +
           Emblem(theme, 0.28f).At(0, 2.26f, -0.76f);
}

// The names on the shelf are not always those of the builders: "Saguaro", "Butte" and "WaterTower"
// lead to TallCactus, RedButte and TankTower, because the plain names belong to the shared models.
PropShelf CanyonProps() {
    return {{"Saguaro", TallCactus},
            {"BarrelCactus", BarrelCactus},
            {"PricklyPear", PricklyPear},
            {"Agave", Agave},
            {"DryGrass", DryGrass},
            {"Hoodoo", Hoodoo},
            {"Butte", RedButte},
            {"Mesa", Mesa},
            {"RockArch", RockArch},
            {"GoldMine", GoldMine},
            {"TrailLantern", TrailLantern},
            {"Kegs", Kegs},
            {"StrawBales", StrawBales},
            {"CactusPot", CactusPot},
            {"Tumbleweed", Tumbleweed},
            {"Windpump", Windpump},
            {"WaterTower", TankTower},
            {"CoveredWagon", CoveredWagon},
            {"Saloon", Saloon},
            {"TrailFire", TrailFire},
            {"PlankBridge", PlankBridge},
            {"RanchFence", RanchFence},
            {"RanchGate", RanchGate},
            {"DancingCactus", DancingCactus}};
}

} // namespace content
