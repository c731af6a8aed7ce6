/*
 * Makes the scenery of a space park: glowing plants, machines, rockets and planets. Makers build
 * on one another and on the spacecraft and plant pieces, and many take their main colour from one
 * shared set of neon colours. The still part of a prop is its model, while turning parts and steam
 * are added by a function that runs after the maker has returned. Those functions hold either
 * copies of finished models or a reference to the theme, and in the second case the theme must
 * still exist when they run.
 */
#include "content/props/Plants.h"
#include "content/rides/Spacecraft.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace content {
namespace {

Color NeonColor(const Theme& theme, Random& dice) {
    // The dice must match the length of this list. They give 0 to 3, and a wrong bound would throw
    // rather than read past the end.
    return std::array{theme.leaves[0], theme.leaves[1], theme.accents[1], theme.accents[2]}.at(dice.Range(0, 4));
}

/// A round plate with warning stripes on its rim, 0.16 high.
Model LandingPad(const Theme& theme, float radius) {
    // The metal disc is 0.01 above the plate and covers 0.85 of its radius, so a striped edge
    // shows all round. Whatever stands on the pad is lifted by 0.16 to match.
    return Cylinder(radius, 0.15f, Stripes({theme.gold, theme.ink}), 20) +
           Patch(CircleOutline(radius * 0.85f, 20), theme.metal).Up(0.16f);
}

Prop OrbTree(const Theme& theme, Random& dice) {
    const Color color = NeonColor(theme, dice);
    const float height = dice.Range(1.3f, 1.8f);
    const Model orb = Sphere(0.55f, color, 9).Graded(color, Lighter(color, 0.45f)).Glowing(0.25f);
    // The bud's place is fixed while the trunk's height varies. It branches off at 0.5, below even
    // the shortest trunk's top at 1.3.
    const Model bud = Tube({{0, 0.5f, 0}, {0.45f, 0.65f, 0}, {0.55f, 0.9f, 0}}, 0.05f, theme.cream, 4) +
                      Sphere(0.2f, Lighter(color), 6).Glowing(0.5f).At(0.55f, 1, 0);
    return {
        Trunk(0.1f, height, theme.cream) + bud +
            (orb + Torus(0.76f, 0.04f, theme.lamp, 12, 3).Glowing().Roll(dice.Range(-25.0f, 25.0f))).Up(height + 0.3f),
        0.85f, 0.2f};
}

Prop JellyTree(const Theme& theme, Random& dice) {
    const Color color = NeonColor(theme, dice);
    // The drips hang 0.6 out, under a cap of radius 0.75. They are copied round before the lift,
    // and their drops end up at 1.35 - 0.45 = 0.9 above the ground.
    const Model drip = Rod({0, 0, 0.6f}, {0, -0.4f, 0.6f}, 0.015f, theme.cream, 3) +
                       Sphere(0.07f, theme.lamp, 4).Glowing().At(0, -0.45f, 0.6f);
    const Model cap = Dome(0.75f, color, 10).Scaled(1, 0.75f, 1).Graded(Lighter(color, 0.5f), color).Glossy(0.6f);
    return {Trunk(0.13f, 1.4f, Lighter(theme.stone, 0.5f)) + (cap + drip.Around(5)).Up(1.35f), 0.8f, 0.2f};
}

Prop MoonCrystals(const Theme& theme, Random& dice) {
    const Color color = NeonColor(theme, dice);
    const Model shard =
        Lathe({{0.09f, 0}, {0.16f, 0.6f}, {0, 0.85f}}, color, 5).Graded(color, Lighter(color, 0.6f)).Glowing(0.45f);
    // The small shards are scaled and leaned about their foot and only then moved, so they all
    // spring from the base of the upright one.
    return {shard + Around(3, [&](int) { return shard.Scaled(dice.Range(0.45f, 0.7f)).Pitch(35).At(0, 0, 0.08f); }),
            0.42f};
}

Prop EyeStalks(const Theme& theme, Random& dice) {
    const Color color = NeonColor(theme, dice);
    // The pupil's centre is 0.103 from the eye's, and its radius is 0.06, so it bulges 0.033 out
    // of the white, to the front and a little upwards.
    const Model stalk = Tube({kZero, {0.05f, 0.25f, 0}, {0, 0.5f, 0}}, 0.05f, color, 4) +
                        Sphere(0.13f, kWhite, 6).Up(0.58f) + Sphere(0.06f, theme.ink, 4).At(0, 0.63f, -0.09f);
    // The two stalks roll opposite ways and by different amounts, so that the eyes part without
    // looking mirrored.
    return {Dome(0.26f, color, 7) + stalk.Roll(18) + stalk.Scaled(0.8f).Roll(-28), 0.38f};
}

Prop Crater(const Theme& theme, Random& dice) {
    const Color dust = theme.ground[0];
    // The profile runs from the outer foot over the rim to the floor, with one band of colour for
    // each of its three stretches. The floor is 0.01 up, so the ground does not cover it.
    const Model bowl = Lathe({{0.42f, 0}, {0.32f, 0.09f}, {0.22f, 0.01f}, {0, 0.01f}},
                             Bands({Lighter(dust, 0.2f), Darker(dust, 0.1f), Darker(dust, 0.22f)}), 8);
    // At the largest scale the rim's foot is 0.42 * 1.1 = 0.46 out, within the radius of 0.48.
    return {bowl.Scaled(dice.Range(0.6f, 1.1f)), 0.48f};
}

Prop GlowSprouts(const Theme& theme, Random& dice) {
    const Color color = NeonColor(theme, dice);
    const Model sprout = Lathe({{0.015f, 0}, {0.02f, 0.14f}, {0.07f, 0.2f}, {0, 0.3f}}, color, 3).Glowing(0.7f);
    return {Around(3, [&](int) { return sprout.Pitch(dice.Range(10.0f, 30.0f)).At(0, 0, 0.05f); }), 0.28f};
}

Prop Beacon(const Theme& theme, Random&) {
    return {
        Lathe({{0.18f, 0}, {0.06f, 0.25f}, {0.04f, 1.35f}}, theme.cream, 6) +
            (Sphere(0.16f, theme.lamp, 7) + Torus(0.26f, 0.025f, theme.accents[2], 10, 3).Roll(20)).Glowing().Up(1.48f),
        0.25f};
}

Prop RunwayLights(const Theme& theme, Random& dice) {
    const Color color = theme.Accent(dice.Range(0, 3));
    return {Box({1.3f, 0.08f, 0.26f}, theme.cream, 0) +
                Dome(0.1f, Lighter(color, 0.2f), 5).Glowing().Row(3, kRight * 0.42f).Up(0.08f),
            0.45f};
}

Prop PodPlanter(const Theme& theme, Random& dice) {
    // Only the model of the crystals is taken, which is enough because they have no moving part.
    // Anything that were added to them by a liven function would be lost here.
    return {Cylinder(0.36f, 0.22f, theme.cream, 8) + MoonCrystals(theme, dice).model.Scaled(0.65f).Up(0.2f), 0.4f};
}

Prop Robot(const Theme& theme, Random& dice) {
    const Color paint = theme.Accent(dice.Range(0, 3));
    // The head is built with its chin at the origin. The face plate's front is at -0.19 and the
    // eyes' at -0.20, so each layer stands out from the one behind.
    const Model head = Box({0.44f, 0.32f, 0.34f}, theme.cream) +
                       Box({0.34f, 0.18f, 0.04f}, theme.ink, 0).At(0, 0.07f, -0.17f) +
                       Box({0.06f, 0.09f, 0.04f}, theme.lamp, 0).Glowing().At(0.08f, 0.12f, -0.18f).MirroredX() +
                       Cone(0.03f, 0.2f, theme.metal, 3).Up(0.32f) + Sphere(0.05f, paint, 4).Glowing().Up(0.53f);
    return {Box({0.46f, 0.12f, 0.34f}, theme.ink, 0) + Box({0.34f, 0.32f, 0.28f}, paint).Up(0.12f) + head.Up(0.46f) +
                Rod({0.17f, 0.35f, 0}, {0.36f, 0.55f, -0.05f}, 0.04f, theme.metal, 4).MirroredX(),
            0.38f};
}

// The dice give 0 or 1, one of the two leaf colours.
Prop WavingAlien(const Theme& theme, Random& dice) { return {Alien(theme.leaves[dice.Range(0, 2)], theme), 0.35f}; }

Prop SolarPanels(const Theme& theme, Random&) {
    // The cells are 0.34 by 0.3 and set 0.38 and 0.34 apart, which leaves gaps of 0.04. All six
    // cover 1.10 by 0.64 of a board that is 1.22 by 0.74.
    const Model cells =
        Box({0.34f, 0.02f, 0.3f}, Rgb(0x3d6df2), 0).Glossy().Row(3, kRight * 0.38f).Row(2, kForward * 0.34f);
    return {Cylinder(0.06f, 0.5f, theme.metal, 5, 0) +
                (Box({1.22f, 0.05f, 0.74f}, theme.cream, 0) + cells.Up(0.05f)).Pitch(-30).Up(0.5f),
            0.7f, 0.3f};
}

Prop RadarDish(const Theme& theme, Random&) {
    // The profile goes out along the underside and comes back along the inside, which gives the
    // dish a thickness. The five bands follow its five stretches: metal below, an accent on the
    // rim and cream within.
    const Model dish = Lathe({{0, 0}, {0.55f, 0.1f}, {0.95f, 0.4f}, {0.85f, 0.38f}, {0.5f, 0.17f}, {0, 0.1f}},
                             Bands({theme.metal, theme.metal, theme.accents[0], theme.cream, theme.cream})) +
                       Cone(0.07f, 0.85f, theme.metal, 5) + Sphere(0.1f, theme.accents[2], 6).Glowing().Up(0.85f);
    return {Lathe({{0.6f, 0}, {0.55f, 0.3f}, {0.25f, 0.5f}, {0.15f, 1.3f}},
                  Bands({theme.accents[1], theme.cream, theme.cream}), 8),
            1.05f, 0.55f, [=](Node& node) { AddSpinner(node, dish.Pitch(-42), kUp * 1.25f, kUp, 25); }};
}

Prop Biodome(const Theme& theme, Random& dice) {
    // The half hoop is drawn lying flat and stood up by the pitch. Turned by 0, 60 and 120
    // degrees, three of them divide the dome into six equal parts.
    const Model rib = Tube(Arc(1.3f, -90, 90, 9), 0.035f, theme.cream, 3).Pitch(-90);
    const Model garden = Patch(CircleOutline(1.25f, 12), Rgb(0x7fd66a)).Up(0.01f) + Trunk(0.08f, 0.5f, theme.gold) +
                         Foliage(Rgb(0x57bf5a), dice).Scaled(0.48f).Up(0.68f);
    // Door and frame share a centre, and the door is 0.04 deeper, so it stands 0.02 proud at each
    // end.
    const Model airlock = Extrude(ArchOutline(0.8f, 0.9f), 0.6f, theme.cream) +
                          Extrude(ArchOutline(0.5f, 0.7f), 0.64f, theme.accents[0], 0);
    return {Cylinder(1.4f, 0.3f, theme.cream, 14) + airlock.At(0, 0, -1.35f) +
                (garden + rib + rib.Yaw(60) + rib.Yaw(120) + Dome(1.3f, Rgb(0xcff6ff, 0.28f), 14).Glossy()).Up(0.3f),
            1.65f, 1.4f};
}

Prop MoonRover(const Theme& theme, Random&) {
    // The cylinder is laid on its side with its axle along z, since the rover drives along x.
    // Three in a row, mirrored, make six wheels.
    const Model wheel = Cylinder(0.16f, 0.12f, theme.ink, 7).Pitch(90).At(0, 0.16f, 0.24f);
    const Model rover = wheel.Row(3, kRight * 0.36f).MirroredZ() +
                        Box({0.95f, 0.22f, 0.48f}, theme.accents[0]).Up(0.2f) +
                        Alien(theme.leaves[0], theme).Scaled(0.75f).Yaw(90).Up(0.32f);
    // Nothing stands still here, yet the solid radius is set, which keeps walkers off the ground
    // that the rover circles on. The rover is 1 away from the middle, where x is the direction of
    // travel.
    return {.radius = 1.5f, .solidRadius = 1.2f, .liven = [=](Node& node) {
                AddSpinner(node, rover.At(0, 0, -1), kZero, kUp, 30);
            }};
}

Prop HoveringSaucer(const Theme& theme, Random& dice) {
    const Model saucer = FlyingSaucer(theme.Accent(dice.Range(0, 3)), theme).Roll(7);
    // The beam starts at 0.17, just above the pad's 0.16, and narrows upwards to the saucer at
    // 1.85. It belongs to the still model, so only the saucer turns.
    const Model beam = Lathe({{0.8f, 0.17f}, {0.35f, 1.6f}}, Rgb(0xa8f6ff, 0.35f), 10).Glowing();
    return {LandingPad(theme, 1.1f) + beam, 1.25f, 1,
            [=](Node& node) { AddSpinner(node, saucer, kUp * 1.85f, kUp, 50); }};
}

Prop ParkedRocket(const Theme& theme, Random& dice) {
    // The rocket takes two accents in a row. A pick of 2 asks for accent 3, so Accent must accept
    // an index above 2.
    const int pick = dice.Range(0, 3);
    return {LandingPad(theme, 1.05f) + StandingRocket(theme.Accent(pick), theme.Accent(pick + 1), theme).Up(0.16f),
            1.15f, 0.95f};
}

Prop Starship(const Theme& theme, Random&) {
    const Model booster = Lathe({{0.3f, 0.2f}, {0.3f, 0.6f}, {0.3f, 2.4f}, {0, 3}},
                                Bands({theme.accents[1], theme.cream, theme.accents[1]}), 8);
    // One storey of one side: a corner post and a brace that rises from its foot to the top of the
    // next corner.
    const Model storey = Rod({0.3f, 0, 0.3f}, {0.3f, 0.9f, 0.3f}, 0.05f, theme.gold, 4) +
                         Rod({0.3f, 0, 0.3f}, {-0.3f, 0.9f, 0.3f}, 0.035f, theme.gold, 3);
    // Five storeys of 0.9 are stacked about their middle, so they are lifted by two storeys, 1.8,
    // to bring the lowest to the ground. The tower is then 4.5 high, with its arm near the top.
    const Model gantry = storey.Around(4).Row(5, kUp * 0.9f).Up(1.8f) +
                         Box({1.6f, 0.14f, 0.7f}, theme.cream).At(-0.4f, 4.4f, 0) +
                         Sphere(0.14f, theme.accents[2], 6).Glowing().Up(4.7f);
    // The theme is captured by reference and read only when the steam is added.
    const auto steam = [&theme](Node& node) {
        node.AddChild("Steam", kUp * 0.4f)
            .Add<ParticleSystem>(Emitter{.loops = true,
                                         .rate = 9,
                                         .spread = 82,
                                         .ring = true,
                                         .life = 1.8f,
                                         .speed = 1.1f,
                                         .size = {0.5f, 0.8f},
                                         .colors = {theme.cream},
                                         .sizeOverLife = {0.5f, 1, 0}});
    };
    // Rocket and gantry are lifted on to the pad. The boosters need no lift, as their profile
    // already starts at 0.2.
    return {LandingPad(theme, 2.2f) + StandingRocket(theme.accents[0], theme.accents[0], theme).Scaled(2.1f).Up(0.16f) +
                booster.At(1.2f, 0, 0).MirroredX() + gantry.At(1.7f, 0.16f, 0.7f),
            2.3f, 2, steam};
}

Prop Twinkles(const Theme& theme, Random& dice) {
    Model stars;
    for (const float size : {0.2f, 0.1f, 0.07f}) {
        const Vec2 place = dice.InsideUnitCircle() * 0.6f;
        const Color color = dice.Value() < 0.5f ? theme.gold : theme.cream;
        stars += Patch(StarOutline(size, 4, 0.35f), color).Glowing().At(place.x, 0, place.y);
    }
    return {stars, 0.5f};
}

Prop Asteroid(const Theme& theme, Random& dice) {
    // The facets are cut after the lumps are made, so that they follow the lumpy shape.
    return {Sphere(0.3f, theme.stone, 5).Lumpy(0.06f, dice.Range(0, 100)).Faceted().Up(0.35f), 0.6f};
}

Prop DriftingPlanet(const Theme& theme, Random& dice) {
    // The moon is part of the planet's model, so a single spinner carries it round as the planet
    // turns, once in 360 / 12 = 30 seconds.
    const Model planet =
        RingedPlanet(1, theme.Accent(dice.Range(0, 3)), theme.gold) + Sphere(0.2f, theme.cream, 7).At(2.1f, 0.2f, 0);
    return {.radius = 2, .liven = [=](Node& node) { AddSpinner(node, planet, kUp * 1.1f, kUp, 12); }};
}

Prop LaserFence(const Theme& theme, Random&) {
    // The post is at the left end only. In a run of pieces set a metre apart, the beams reach 0.5
    // and meet the next piece's post, so the last piece ends without one.
    return {Lathe({{0.1f, 0}, {0.06f, 0.55f}, {0, 0.64f}}, Bands({theme.cream, theme.accents[0]}), 5).At(-0.5f, 0, 0) +
            Rod({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.028f, theme.kerb, 3).Glowing().Row(2, kUp * 0.2f).Up(0.34f)};
}

Prop StarGate(const Theme& theme, Random&) {
    // The arc goes 15 degrees past a half circle on each side, so its ends are 2.1 * 0.259 = 0.54
    // below its centre. Lifting it by 0.55 sets them on the ground, and the top is at 2.65.
    const Model hoop = Tube(Arc(2.1f, -105, 105, 15), 0.22f, Bands({theme.cream, theme.cream, theme.accents[0]}), 8) +
                       Tube(Arc(1.82f, -105, 105, 15), 0.07f, theme.kerb, 4).Glowing();
    const Model rocket = StandingRocket(theme.accents[0], theme.accents[1], theme).Scaled(0.8f).At(2.75f, 0, 0);
    const Model planet = RingedPlanet(0.46f, theme.accents[2], theme.gold);
    // The solid radius is 0, so that the way through stays open. The planet turns above the hoop.
    return {hoop.Pitch(-90).Up(0.55f) + rocket.MirroredX(), 3.2f, 0,
            [=](Node& node) { AddSpinner(node, planet, kUp * 3.3f, kUp, 35); }};
}

Prop Orrery(const Theme& theme, Random&) {
    // Seven points make six stretches, each with its own band. The fourth, from 1.1 in to 0.3, is
    // the one coloured as water.
    const Model plinth =
        Lathe({{1.4f, 0}, {1.35f, 0.25f}, {1.2f, 0.3f}, {1.1f, 0.3f}, {0.3f, 0.42f}, {0.12f, 0.8f}, {0.1f, 1.8f}},
              Bands({theme.cream, theme.cream, theme.kerb, theme.water, theme.gold, theme.gold}), 18);
    // The plinth is about 0.345 high at 0.8 from the middle, so the stars float just above the
    // water.
    const Model stars = Patch(StarOutline(0.12f), theme.gold).Glowing().At(0, 0.38f, 0.8f).Around(7);
    const auto orbits = [&theme](Node& node) {
        for (int i = 0; i < 3; ++i) {
            // The planets' reaches are 1.3, 1.06 and 0.82. The innermost has a radius of 0.25, so
            // it passes 0.57 from the axis, clear of the sun's 0.52.
            const float reach = 1.3f - 0.24f * static_cast<float>(i);
            // Hub and lift both grow with each arm, so the planets circle at 1.15, 1.65 and 2.15
            // and their paths never cross.
            const float lift = 0.35f + 0.3f * static_cast<float>(i);
            const Model planet =
                i == 0 ? RingedPlanet(0.3f, theme.accents[0], theme.cream) : Sphere(0.25f, theme.Accent(i), 8);
            const Model arm =
                Tube({kZero, {reach, 0, 0}, {reach, lift, 0}}, 0.03f, theme.gold, 4) + planet.At(reach, lift, 0);
            // Each arm has its own spinner, and the inner ones are faster: 25, 43 and 61 degrees a
            // second. The yaws of 0, 130 and 260 only set where they start.
            AddSpinner(node, arm.Yaw(130.0f * static_cast<float>(i)), kUp * (0.8f + 0.2f * static_cast<float>(i)), kUp,
                       25 + 18 * static_cast<float>(i));
        }
    };
    return {plinth + stars + Sphere(0.52f, theme.gold, 14).Graded(theme.accents[0], theme.gold).Glowing(0.8f).Up(2.1f),
            1.5f, 1.35f, orbits};
}

} // namespace

// The names are the keys that layouts use, and need not match the makers: the waving alien is
// listed as Alien, a name that the code already uses for the model function it calls.
PropShelf StarportProps() {
    return {{"OrbTree", OrbTree},
            {"JellyTree", JellyTree},
            {"MoonCrystals", MoonCrystals},
            {"EyeStalks", EyeStalks},
            {"Crater", Crater},
            {"GlowSprouts", GlowSprouts},
            {"Beacon", Beacon},
            {"RunwayLights", RunwayLights},
            {"PodPlanter", PodPlanter},
            {"Robot", Robot},
            {"Alien", WavingAlien},
            {"SolarPanels", SolarPanels},
            {"RadarDish", RadarDish},
            {"Biodome", Biodome},
            {"MoonRover", MoonRover},
            {"HoveringSaucer", HoveringSaucer},
            {"ParkedRocket", ParkedRocket},
            {"Starship", Starship},
            {"Twinkles", Twinkles},
            {"Asteroid", Asteroid},
            {"DriftingPlanet", DriftingPlanet},
            {"LaserFence", LaserFence},
            {"StarGate", StarGate},
            {"Orrery", Orrery}};
}

} // namespace content
