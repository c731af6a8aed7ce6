/*
 * Makes the still and moving scenery of a meadow. Each maker takes a theme for its colours and
 * dice for its variety, joins simple shapes into one model, and returns it with the ground it
 * takes up. Parts that move stay out of that model: they are captured in a function that adds them
 * to a node later, after the maker has returned. The table at the end is the way in from outside.
 */
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "engine/navigation/NavVolume.h"

using namespace engine;

namespace content {
namespace {

// The main ball of the crown reaches down to 1.7 + 0.18 - 0.72 = 1.16, so it just swallows the top
// of the 1.2 trunk. Raise one and the other must follow.
Prop BlossomTree(const Theme& theme, Random& dice) {
    const Color blossom = Lighter(theme.accents[0], dice.Range(0.25f, 0.55f));
    const auto petal = [&](int) {
        // Fallen petals lie 0.005 up, so that they do not share a plane with the ground.
        return Patch(CircleOutline(0.06f, 5), blossom).At(0, 0.005f, dice.Range(0.4f, 1.0f));
    };
    return {Trunk(0.16f, 1.2f, Darker(theme.wood, 0.15f)) + Foliage(blossom, dice).Up(1.7f) + Around(6, petal), 0.95f,
            0.25f};
}

Prop Tulips(const Theme& theme, Random& dice) {
    // The last point of the profile (0.13) is lower than the rim (0.17), which hollows the head
    // into a cup. The dice give 0 or 1, so the accent is 0 or 2.
    const Model head =
        Lathe({{0.02f, 0}, {0.085f, 0.06f}, {0.07f, 0.17f}, {0, 0.13f}}, theme.Accent(dice.Range(0, 2) * 2), 5);
    const Model tulip = Lathe({{0.05f, 0}, {0.015f, 0.25f}}, theme.leaves[0], 3) + head.Up(0.22f);
    // Scaling and leaning come before the move, so each stem keeps its foot on the ground and
    // leans outwards.
    return {Around(3, [&](int) { return tulip.Scaled(dice.Range(0.85f, 1.2f)).Pitch(8).At(0, 0, 0.14f); }), 0.28f};
}

// Every measure is a share of the radius. The heart reaches 0.38 * 0.55 = 0.21 of it to the front,
// well past the petals' half thickness of 0.08, so it shows from both sides.
Model Daisy(const Theme& theme, Color petals, float radius) {
    return Extrude(FlowerOutline(radius, 7), radius * 0.16f, petals, radius * 0.05f) +
           Sphere(radius * 0.38f, theme.gold, 8).Scaled(1, 1, 0.55f);
}

Prop GiantDaisy(const Theme& theme, Random& dice) {
    const Model leaf = Extrude(LeafOutline(0.3f, 0.6f), 0.04f, theme.leaves[1], 0).Roll(55).Up(0.2f);
    const Model stem =
        Tube(Smooth({kZero, {0.05f, 0.6f, 0.08f}, {0, 1.2f, 0}}, 4), 0.05f, theme.leaves[0], 5) + leaf.MirroredX();
    const Color petals = dice.Value() < 0.5f ? theme.cream : Lighter(theme.accents[0]);
    // The daisy is made facing -z, so the pitch turns its face up towards the sky before it is set
    // on the stem's end.
    return {stem + Daisy(theme, petals, 0.45f).Pitch(55).Up(1.22f), 0.45f};
}

Prop Beehive(const Theme& theme, Random&) {
    const Paint straw = Bands({theme.gold, Lighter(theme.gold)});
    const Model skep =
        Lathe({{0.3f, 0}, {0.36f, 0.13f}, {0.34f, 0.27f}, {0.26f, 0.42f}, {0.14f, 0.53f}, {0, 0.57f}}, straw, 9) +
        Extrude(ArchOutline(0.16f, 0.18f), 0.1f, theme.ink, 0).At(0, 0.02f, -0.31f);
    // The bee's long axis is rolled from upright on to x. The bees sit on the z axis of their
    // spinner, so x is the way that they travel.
    const Model bee = Sphere(0.06f, Bands({theme.gold, theme.ink}), 6).Scaled(1, 1.4f, 1).Roll(90) +
                      Sphere(0.04f, kWhite, 4).Up(0.07f);
    const auto swarm = [=](Node& node) {
        // One spinner carries both bees. The second circles at 0.65 + 0.25 = 0.9, above the top of
        // the hive at 0.82, so it may fly closer in.
        AddSpinner(node, bee.At(0, 0, 0.55f) + bee.At(0, 0.25f, -0.4f), {0, 0.65f, 0}, kUp, 130);
    };
    return {Cylinder(0.3f, 0.25f, theme.wood, 7) + skep.Up(0.25f), 0.5f, 0.3f, swarm};
}

/// A clipped hedge a metre long along x, starred with blossom, that fills a gap flush: its solid is its box.
Prop FlowerHedge(const Theme& theme, Random& dice) {
    // Model and footprint both take their width and depth from here, which keeps what walkers go
    // round equal to what they see. The y of this size is depth along z.
    constexpr Vec2 kSize{1, 0.6f};
    const Model hedge =
        Box({kSize.x, 0.6f, kSize.y}, theme.leaves[0], 0.1f).Graded(Darker(theme.leaves[0], 0.35f), theme.leaves[0]);
    Model blossom;
    for (int i = 0; i < 4; ++i) {
        const Color petals = Lighter(theme.accents[0], dice.Range(0.2f, 0.6f));
        // The offsets keep blossoms on the hedge: 0.4 + 0.07 is under the half width of 0.5, and
        // 0.2 + 0.07 under the half depth of 0.3.
        blossom += Patch(FlowerOutline(0.07f, 5), petals).At(dice.Range(-0.4f, 0.4f), 0.605f, dice.Range(-0.2f, 0.2f));
    }
    return {.model = hedge + blossom, .radius = 0.55f, .footprint = Footprint::Box(kSize).corners};
}

/// The end of a run of hedge, cut aslant: a wedge whose long face, a metre along x, is its front, and whose two short
/// faces meet square behind it, to lie against two walls that meet square.
Prop FlowerHedgeEnd(const Theme& theme, Random& dice) {
    const Outline wedge{{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}};
    Model blossom;
    for (int i = 0; i < 2; ++i) {
        const Color petals = Lighter(theme.accents[0], dice.Range(0.2f, 0.6f));
        // These ranges only just fit the wedge. A blossom at (0.2, 0.2) is 0.1 / 1.414 = 0.071
        // from the slanting edge, and its radius is 0.07.
        blossom += Patch(FlowerOutline(0.07f, 5), petals).At(dice.Range(-0.2f, 0.2f), 0.605f, dice.Range(0.1f, 0.2f));
    }
    return {.model = Slab(wedge, 0.6f, theme.leaves[0], 0.06f).Graded(Darker(theme.leaves[0], 0.35f), theme.leaves[0]) +
                     blossom,
            .radius = 0.5f,
            .footprint = wedge};
}

Prop Windmill(const Theme& theme, Random&) {
    const Model tower = Lathe({{1.05f, 0}, {1.0f, 0.4f}, {0.68f, 2.4f}}, Bands({theme.stone, theme.cream})) +
                        Lathe({{0.9f, 0}, {0.75f, 0.45f}, {0, 1}}, theme.accents[0]).Up(2.3f) +
                        Extrude(ArchOutline(0.55f, 0.9f), 0.3f, theme.accents[1]).At(0, 0, -0.92f);
    // A sail is built lying along +z and copied round the upright axis. The pitch of -90
    // afterwards stands the whole wheel up to face the front.
    const Model sail =
        Rod(kZero, {0, 0, 1.7f}, 0.04f, theme.wood, 4) + Box({0.45f, 0.04f, 1.2f}, theme.cream, 0).At(0.24f, 0, 1.08f);
    const Model sails = (sail.Around(4) + Sphere(0.17f, theme.gold, 8)).Pitch(-90);
    // The hub is 2.4 high and a sail reaches 1.7, so the tips come down to 0.7.
    return {tower, 1.5f, 1.05f, [=](Node& node) { AddSpinner(node, sails, {0, 2.4f, -1.05f}, kForward, 35); }};
}

Prop Bunny(const Theme& theme, Random&) {
    const Model ear = Capsule(0.06f, 0.34f, theme.cream, 6).Roll(-14).At(0.06f, 0.52f, -0.14f);
    // Eyes and nose are sunk into the head. An eye's centre is 0.162 from the head's centre,
    // inside the radius of 0.17, so only a small bump shows.
    const Model face = Sphere(0.025f, theme.ink, 4).At(0.075f, 0.47f, -0.3f).MirroredX() +
                       Sphere(0.03f, theme.accents[0], 4).At(0, 0.42f, -0.33f);
    return {Sphere(0.23f, theme.cream, 8).Up(0.2f) + Sphere(0.17f, theme.cream, 8).At(0, 0.44f, -0.16f) +
                ear.MirroredX() + face + Sphere(0.08f, kWhite, 5).At(0, 0.15f, 0.25f),
            0.35f};
}

Prop Duck(const Theme& theme, Random&) {
    const Color down = Lighter(theme.gold, 0.2f);
    const Model duck = Sphere(0.2f, down, 8).Scaled(1, 0.8f, 1.3f).Up(0.08f) +
                       Sphere(0.13f, down, 8).At(0, 0.3f, -0.16f) +
                       Sphere(0.07f, Rgb(0xff8a3c), 5).Scaled(1, 0.5f, 1.2f).At(0, 0.28f, -0.3f) +
                       Sphere(0.022f, theme.ink, 4).At(0.08f, 0.35f, -0.25f).MirroredX();
    // The duckling is shrunk before it is moved out, so it swims on the same circle of 0.6 as its
    // parent, 48 degrees away.
    const Model family = duck.At(0.6f, 0, 0) + duck.Scaled(0.55f).At(0.6f, 0, 0).Yaw(-48);
    // The model stays empty because the whole family moves.
    return {.radius = 0.8f, .liven = [=](Node& node) { AddSpinner(node, family, kZero, kUp, 24); }};
}

Prop BlossomGate(const Theme& theme, Random& dice) {
    const Model tower =
        Cylinder(0.5f, 0.3f, theme.stone) + Cylinder(0.42f, 2.1f, theme.cream) +
        Lathe({{0.62f, 0}, {0.6f, 0.12f}, {0.25f, 0.5f}, {0, 1}}, Stripes({theme.accents[0], theme.cream})).Up(2) +
        Sphere(0.1f, theme.gold, 6).Up(3.02f) + Foliage(theme.leaves[0], dice).Scaled(0.45f).At(0.45f, 0.3f, -0.3f);
    Model rainbow;
    for (int band = 0; band < 3; ++band) {
        // The bands rise from 1.95, 1.75 and 1.55. The negative sag turns a hanging line into an
        // arch, and its ends at 1.8 are hidden in the towers, whose walls begin at 2 - 0.42 =
        // 1.58.
        const float lift = 1.95f - 0.2f * static_cast<float>(band);
        rainbow += Tube(Hanging({-1.8f, lift, 0}, {1.8f, lift, 0}, -0.95f, 11), 0.11f, theme.Accent(band * 2));
    }
    // With no solid radius the gate does not stop walkers, who could otherwise not pass between
    // the towers.
    return {tower.At(2, 0, 0).MirroredX() + rainbow + Daisy(theme, theme.cream, 0.5f).At(0, 2.95f, -0.15f), 2.6f};
}

Prop BlossomFountain(const Theme& theme, Random&) {
    const Model basin = Slab(FlowerOutline(1.45f, 8, 0.85f), 0.34f, theme.cream, 0.07f) +
                        Patch(FlowerOutline(1.22f, 8, 0.85f), theme.water).Glossy().Up(0.345f);
    const Model petal = Sphere(0.5f, theme.accents[0], 8).Scaled(0.6f, 0.2f, 1).At(0, 0, 0.45f);
    // Each petal is tilted about its foot before it is copied round. The inner five are smaller
    // and steeper, which makes the flower look half open.
    const Model flower = (petal.Pitch(-22).Around(7) + petal.Scaled(0.75f).Pitch(-52).Around(5).Up(0.08f))
                             .Graded(theme.accents[0], Lighter(theme.accents[0], 0.7f));
    const Model leaves = petal.Painted(theme.leaves[0]).Pitch(-15).Around(4).Up(0.4f);
    const Model stem = Lathe({{0.3f, 0.3f}, {0.14f, 0.6f}, {0.12f, 1.3f}}, theme.leaves[0], 8);
    // The theme is held by reference here, so it must outlive the prop until the spray has been
    // added. The spray starts at 1.65, inside the golden heart, whose top is at 1.72.
    return {basin + leaves + stem + flower.Up(1.25f) + Sphere(0.22f, theme.gold, 8).Glossy().Up(1.5f), 1.5f, 1.35f,
            [&theme](Node& node) { AddSpray(node, theme, {0, 1.65f, 0}, 3); }};
}

} // namespace

// A new maker is out of reach until it is listed here. Its name must differ from those on the
// other shelves too, or joining them throws.
PropShelf MeadowProps() {
    return {{"BlossomTree", BlossomTree},
            {"Tulips", Tulips},
            {"GiantDaisy", GiantDaisy},
            {"Beehive", Beehive},
            {"FlowerHedge", FlowerHedge},
            {"FlowerHedgeEnd", FlowerHedgeEnd},
            {"Windmill", Windmill},
            {"Bunny", Bunny},
            {"Duck", Duck},
            {"BlossomGate", BlossomGate},
            {"BlossomFountain", BlossomFountain}};
}

} // namespace content
