/*
 * Builds jungle props, from ferns to volcanoes and dinosaurs, and also the pieces that other code
 * can reuse, such as leaf crowns, palms, thatch and torches. The shared pieces return a bare
 * Model, while the makers wrap models in a Prop and are reached through the table at the end. A
 * maker draws its random choices while it runs, and a prop that moves also gets a `liven` closure
 * that adds swaying heads, circling flyers or particles to a node. Some closures copy what they
 * need and others refer to the theme, which must then outlive them.
 */
#include "content/props/Jungle.h"

#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/rides/Dinosaurs.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace content {
namespace {

// Shared by the volcano, the spring's pool, the torch flames and the sparks, so a change here
// recolors them all.
constexpr Color kLava = Rgb(0xff5a24);
constexpr Color kBasalt = Rgb(0x80585c);
constexpr Color kOrchid = Rgb(0xf5508c);

// Takes one draw from the dice. The range stops at 0.8, so at least a fifth of the first leaf
// color stays in the mix.
Color Green(const Theme& theme, Random& dice) { return Lerp(theme.leaves[0], theme.leaves[1], dice.Range(0.0f, 0.8f)); }

Prop JunglePalm(const Theme& theme, Random& dice) { return {LeaningPalm(theme, dice), 0.8f, 0.2f}; }

Prop TreeFern(const Theme& theme, Random& dice) {
    const Color green = Green(theme, dice);
    // The radius drops from 0.3 to 0.21 within 0.02 of height, and again further up, which gives
    // the trunk ledges like old leaf scars.
    const Model trunk = Lathe({{0.2f, 0}, {0.3f, 0.3f}, {0.21f, 0.32f}, {0.27f, 0.62f}, {0.18f, 0.64f}, {0.22f, 0.95f}},
                              Bands({theme.wood, Lighter(theme.wood)}), 7);
    return {trunk + (Fronds(7, 1.1f, 0.4f, 35, green) + Fronds(4, 0.8f, 0.3f, 68, Lighter(green, 0.2f))).Up(0.9f), 0.8f,
            0.25f};
}

Prop Kapok(const Theme& theme, Random& dice) {
    const Color green = Darker(Green(theme, dice), 0.1f);
    const auto vine = [&](int) {
        // The drawn end is kept so that the flower hangs exactly at the tip of its vine. The top
        // at height 2 is up among the foliage.
        const Vec3 end{0, dice.Range(0.7f, 1.3f), 0.85f};
        return Rod({0, 2, 0.85f}, end, 0.025f, theme.leaves[1], 3) + Sphere(0.09f, kOrchid, 4).At(end);
    };
    return {Trunk(0.24f, 1.9f, theme.wood) + Foliage(green, dice).Scaled(1.2f, 0.65f, 1.2f).Up(2.15f) + Around(3, vine),
            1.05f, 0.3f};
}

Prop ElephantEars(const Theme& theme, Random& dice) {
    const Color green = Green(theme, dice);
    return {Fronds(5, 0.9f, 0.55f, 48, green) + Fronds(2, 0.7f, 0.4f, 75, Lighter(green, 0.2f)).Yaw(30), 0.55f};
}

Prop Bromeliad(const Theme& theme, Random& dice) {
    // The second draw happens only when the first is 0.5 or more, so this line uses up one or two
    // values of the dice. Doubling keeps the accent index even: a draw of 1 gives accent 2.
    const Color heart = dice.Value() < 0.5f ? kOrchid : theme.Accent(dice.Range(0, 2) * 2);
    return {Fronds(5, 0.62f, 0.3f, 35, theme.leaves[0]) + Fronds(4, 0.55f, 0.22f, 68, heart).Up(0.08f), 0.42f};
}

Prop JungleFern(const Theme& theme, Random& dice) {
    return {Fronds(4, 0.5f, 0.22f, 45, Lerp(theme.leaves[1], theme.gold, dice.Range(0.0f, 0.3f))), 0.28f};
}

Prop Rafflesia(const Theme& theme, Random&) {
    // Squashing the dome to half brings its top to 0.1, and the cream spot lies at 0.105 so that
    // it shows above it.
    const Model petal =
        Dome(0.2f, kOrchid, 6).Scaled(1, 0.5f, 1) + Patch(CircleOutline(0.05f, 5), theme.cream).Up(0.105f);
    return {petal.At(0, 0.03f, 0.26f).Around(5) +
                Lathe({{0.17f, 0}, {0.14f, 0.2f}, {0, 0.1f}}, Bands({theme.accents[0], theme.gold}), 7),
            0.48f};
}

Prop MossyRock(const Theme& theme, Random& dice) {
    return {Boulder(0.5f, theme.stone, dice).Graded(theme.stone, Lerp(theme.stone, theme.leaves[1], 0.7f)) +
                Fronds(3, 0.45f, 0.2f, 50, theme.leaves[0]).At(0.42f, 0, -0.25f),
            0.55f, 0.35f};
}

Prop DinoTracks(const Theme& theme, Random&) {
    const Color mud = Lerp(theme.kerb, theme.path, 0.35f);
    const Model toe = Patch(LeafOutline(0.16f, 0.42f), mud);
    const Model print = Patch(CircleOutline(0.14f, 7), mud) + toe + toe.Yaw(38) + toe.Yaw(-38);
    // Two right prints stand 1.6 apart and a single left one lies midway, which reads as a walking
    // gait. The lift of 0.004 keeps the mud from coinciding with the ground.
    return {(print.At(0.25f, 0, 0).Row(2, kForward * 1.6f) + print.At(-0.25f, 0, 0)).Up(0.004f), 0.2f};
}

Prop JungleTorch(const Theme& theme, Random&) { return {BambooTorch(theme), 0.22f}; }

Prop LogBench(const Theme& theme, Random&) {
    const Paint bark = Bands({theme.wood, theme.path, theme.path});
    // Rolled onto its side, the cylinder reaches only one way from the middle, so mirroring it
    // completes a log 1.16 long. With a radius of 0.19 and a lift of 0.17, it sinks 0.02 into the
    // ground.
    return {Cylinder(0.19f, 0.58f, bark, 8).Roll(90).MirroredX().Up(0.17f) +
                Fronds(3, 0.4f, 0.18f, 55, theme.leaves[1]).At(0.45f, 0.1f, 0.2f),
            0.6f};
}

Model Nest(const Theme& theme) {
    // The ring's tube is 0.13 thick in radius but raised only 0.09, so it is bedded in the ground.
    // The flat patch closes the hole in its middle.
    return Torus(0.42f, 0.13f, Stripes({theme.path, theme.kerb}), 10, 4).Up(0.09f) +
           Patch(CircleOutline(0.42f, 8), theme.kerb).Up(0.03f);
}

Prop EggNest(const Theme& theme, Random& dice) {
    // Drawn once, outside the lambda, so that the eggs get neighboring accent indices. A draw for
    // each egg could give both the same color.
    const int first = dice.Range(0, 3);
    const auto egg = [&](int i) {
        return DinosaurEgg(theme.Accent(first + i), theme).Scaled(0.5f).Pitch(12).At(0, 0, 0.17f);
    };
    return {Nest(theme) + Around(2, egg), 0.55f};
}

Prop Hatchling(const Theme& theme, Random& dice) {
    const Color skin = theme.Accent(dice.Range(0, 2));
    const Model head = DinosaurHead(Species::Longneck, {skin, theme.gold}, theme).Yaw(180).Scaled(1.1f, 0.9f, 1.1f);
    // The head is left out of the still model because it has to sway on its own node. It is
    // captured by value, since `liven` runs after the locals here are gone.
    return {Nest(theme).Scaled(1.2f) + Eggshell(skin, theme).Scaled(0.85f), 0.65f, 0.45f,
            [=](Node& node) { AddSwayer(node, head, {0, 0.2f, 0.12f}, {0, 35, 8}, 2.2f); }};
}

Prop Ribcage(const Theme& theme, Random&) {
    Model bones = Tube(Smooth({{0, 0, 1.9f}, {0, 0.9f, 0.9f}, {0, 1.15f, -0.2f}, {0, 0.6f, -1.1f}}, 9), 0.07f,
                       theme.cream, 5, 1.6f);
    // These joints follow the spine's curve above, 0.45 apart, so a change to the spine means
    // moving them too. Each rib bulges out by 0.58 at 0.72 of its joint's height: from 0.9 it
    // passes through 0.648.
    for (const Vec3 joint : {Vec3{0, 0.9f, 0.9f}, Vec3{0, 1.1f, 0.45f}, Vec3{0, 1.16f, 0}, Vec3{0, 1.05f, -0.45f}}) {
        const Line rib = Smooth({joint, joint * Vec3{1, 0.72f, 1} + kRight * 0.58f, Flat(joint) + kRight * 0.62f}, 5);
        bones += Tube(rib, 0.08f, theme.cream, 5, 0.6f).MirroredX();
    }
    const Model skull = DinosaurHead(Species::Triceratops, {theme.cream, theme.path}, theme).Scaled(1.9f).Yaw(180);
    return {bones + skull.At(0, 0.3f, -0.8f), 1.5f, 0.9f};
}

/// A dinosaur that stands and looks about.
PropMaker Grazing(Species species, Color skin, float size) {
    // Species, skin and size are copied into the maker, which lives on in the shelf after this
    // call has ended.
    return [=](const Theme& theme, Random& dice) -> Prop {
        constexpr int kSides = 12;
        const Hide hide{skin, species == Species::Stegosaurus ? theme.accents[0] : theme.gold};
        const Model head = DinosaurHead(species, hide, theme, kSides).Yaw(180).Scaled(size);
        // The body is turned by 180 degrees and scaled, so its collar must be brought into the
        // same space for the head to meet the neck. Flipping z alone equals that half turn for a
        // collar on the center line.
        const Vec3 collar = kDinosaurCollar * Vec3{1, 1, -1} * size;
        // Drawn while the prop is made, and copied into the closure, so `liven` never touches the
        // dice. Differing periods keep a herd from nodding in step.
        const float seconds = dice.Range(4.0f, 6.0f);
        return {DinosaurBody(species, hide, theme, kSides).Yaw(180).Scaled(size), 0.75f * size, 0.42f * size,
                [=](Node& node) { AddSwayer(node, head, collar, {7, 24, 0}, seconds); }};
    };
}

Model Flock(const Theme& theme, float radius) {
    return Around(2, [&](int i) {
        return Pterodactyl({theme.Accent(i), theme.gold}, theme)
            .Roll(-15)
            .Yaw(90)
            .At(0, 0.4f * static_cast<float>(i), radius);
    });
}

void AddEruption(Node& node, const Theme& theme, float height, float size) {
    AddSmoke(node, kUp * height, theme.cream, size * 0.5f);
    // Each cycle of 2.5 seconds opens with a burst of 12 sparks that live 0.9 seconds, so the
    // crater rests between bursts. Only the smoke follows `size`. The designated fields must keep
    // the order in which Emitter declares them.
    node.AddChild("Sparks", kUp * height)
        .Add<ParticleSystem>(Emitter{.duration = 2.5f,
                                     .loops = true,
                                     .bursts = {{0, 12}},
                                     .spread = 25,
                                     .life = 0.9f,
                                     .speed = {2.5f, 4},
                                     .gravity = 8,
                                     .size = {0.12f, 0.22f},
                                     .colors = {kLava, theme.gold},
                                     .sizeOverLife = {1, 1, 0.3f}});
}

Prop GreatVolcano(const Theme& theme, Random& dice) {
    constexpr float kSize = 3.6f;
    // At 0.95 of the radius, 3.42 from the center, the boulders straddle the foot of the cone at
    // 3.6 and hide its hard edge.
    const auto rock = [&](int) { return Boulder(dice.Range(0.4f, 0.8f), kBasalt, dice).At(0, 0, kSize * 0.95f); };
    return {Volcano(theme).Scaled(kSize) + Around(9, rock), kSize + 0.3f, kSize, [&theme](Node& node) {
                AddEruption(node, theme, kSize * 1.15f, 2.2f);
                AddSpinner(node, Flock(theme, 2.6f), kUp * kSize * 1.15f, kUp, 30);
            }};
}

Prop VolcanoSpring(const Theme& theme, Random& dice) {
    const auto rim = [&](int i) {
        const Model rock = Boulder(0.26f, theme.stone, dice);
        // Stones 0, 3, 6 and 9 of the twelve get a fern. They stand at 1.25, over the edge of a
        // pool 1.3 in radius, and so cover its rim.
        return (i % 3 == 0 ? rock + Fronds(4, 0.55f, 0.25f, 55, theme.leaves[1]).Up(0.1f) : rock).At(0, 0, 1.25f);
    };
    return {
        Cylinder(1.3f, 0.12f, kLava, 14).Glowing(0.7f) + Around(12, rim) + Volcano(theme).Scaled(1.05f, 1.55f, 1.05f),
        1.5f, 1.35f, [&theme](Node& node) {
            // The volcano is stretched to 1.55 of its height, which puts its lip at 1.18 * 1.55 =
            // 1.83. The eruption starts just below that.
            AddEruption(node, theme, 1.8f, 1);
            AddSpinner(node, Flock(theme, 1.9f).Scaled(0.55f), kUp * 2.3f, kUp, 50);
        }};
}

Prop JungleFalls(const Theme& theme, Random& dice) {
    // The heights in the profile must keep rising, so `height` has to exceed 0.4, where half of it
    // would meet `height - 0.2`. The drawn number makes each crag lumpy in its own way.
    const auto crag = [&](float radius, float height) {
        return Lathe({{radius, 0},
                      {radius * 0.9f, height * 0.5f},
                      {radius * 0.85f, height - 0.2f},
                      {radius * 0.75f, height},
                      {0, height + 0.05f}},
                     Bands({Darker(theme.stone, 0.15f), theme.stone, theme.leaves[1], theme.leaves[1]}), 7)
            .Lumpy(0.07f, dice.Range(0, 100))
            .Faceted();
    };
    const Model fall = Sweep({{-0.45f, 0}, {-0.2f, 0.06f}, {0.05f, 0.08f}, {0.25f, 0.06f}, {0.45f, 0}},
                             Smooth({{0, 2.5f, 0.6f}, {0, 2.45f, -0.5f}, {0, 1.7f, -0.95f}, {0, 0, -1.2f}}, 8),
                             Stripes({theme.water, Lighter(theme.water, 0.55f)}));
    const Model foam = Dome(0.26f, kWhite, 6).At(0, 0, -1.3f).Row(3, kRight * 0.36f);
    // The palm stands at 1.7 and the plant at 1.2, the heights of the crags beneath them, so these
    // numbers change together. Only the plant's model is used, not the rest of its Prop. Foam and
    // spray share z -1.3, at the foot of the fall.
    return {crag(1.3f, 2.4f).At(0, 0, 0.4f) + crag(1, 1.7f).At(-1.35f, 0, 0) + crag(0.9f, 1.2f).At(1.3f, 0, -0.1f) +
                fall.Glossy() + foam + LeaningPalm(theme, dice).Scaled(0.7f).At(-1.4f, 1.7f, 0.1f) +
                ElephantEars(theme, dice).model.At(1.35f, 1.2f, -0.1f),
            2.1f, 1.5f, [&theme](Node& node) { AddSpray(node, theme, {0, 0.1f, -1.3f}, 3); }};
}

Prop ExplorersHut(const Theme& theme, Random&) {
    return {Cylinder(0.9f, 1.1f, Stripes({theme.wood, Lighter(theme.wood, 0.2f)}), 16, 0) + Thatch(1.25f, theme).Up(1) +
                Extrude(ArchOutline(0.6f, 0.85f), 0.16f, theme.ink, 0).At(0, 0, -0.86f) +
                BambooTorch(theme).Scaled(0.8f).At(0.8f, 0, -1.05f),
            1.3f, 0.95f};
}

/// One unit of fence along x.
Prop Palisade(const Theme& theme, Random& dice) {
    Model fence = Box({1, 0.06f, 0.25f}, theme.path, 0).Up(0.22f);
    // The float literal matters, as -1 / 3 in integers would be 0. Stakes a third apart keep their
    // spacing from one unit of fence to the next.
    for (const float x : {-1.0f / 3, 0.0f, 1.0f / 3}) {
        const float height = dice.Range(0.42f, 0.62f);
        fence +=
            Lathe({{0.12f, 0}, {0.12f, height}, {0, height + 0.18f}}, Bands({theme.wood, theme.path}), 5).At(x, 0, 0);
    }
    return {fence};
}

Prop TuskGate(const Theme& theme, Random& dice) {
    // The curve runs past the middle to x -0.3, so the tusk and its mirror image cross at the top,
    // behind the skull. Both sides come from one model and therefore share the same boulder and
    // leaves.
    const Line curve = Smooth({{2, 0, 0}, {2.05f, 1.3f, 0}, {1.3f, 2.5f, 0}, {-0.3f, 3.1f, 0}}, 9);
    const Model side = Tube(curve, 0.3f,
                            Bands({theme.cream, theme.cream, theme.accents[0], theme.cream, theme.cream, theme.cream,
                                   theme.cream, theme.cream}),
                            8, 0.25f) +
                       Boulder(0.65f, theme.stone, dice).At(2.05f, 0, 0) + BambooTorch(theme).At(2.3f, 0, -0.9f) +
                       ElephantEars(theme, dice).model.At(2.8f, 0.1f, -0.4f);
    const Model head =
        DinosaurHead(Species::Triceratops, {theme.accents[1], theme.accents[0]}, theme, 10).Scaled(2).Yaw(180);
    return {side.MirroredX() + head.At(0, 2.8f, 0.4f) + Fronds(6, 1.1f, 0.4f, 15, theme.leaves[1]).At(0, 2.75f, 0.2f),
            2.8f};
}

} // namespace

Model Fronds(int count, float length, float width, float lift, Color color) {
    constexpr float kDroop = 0.42f;
    // Half-widths along a leaf of length 1. Leaves longer than 0.7 get more points, which lets
    // them bend smoothly; one of exactly 0.7 takes the short outline.
    const std::vector<Vec2> profile =
        length > 0.7f ? std::vector<Vec2>{{0, 0}, {0.42f, 0.3f}, {0.5f, 0.6f}, {0.3f, 0.85f}, {0, 1}}
                      : std::vector<Vec2>{{0, 0}, {0.5f, 0.6f}, {0, 1}};
    Model frond = Lathe(profile, color, 4).Graded(Darker(color, 0.12f), Lighter(color, 0.18f)).Pitch(90);
    // The widest radius is 0.5, so scaling by `width` makes the leaf that wide in full, and 0.22
    // of it thick.
    frond = frond.Scaled(width, width * 0.22f, length);
    // Bends the leaf by the square of the distance along it: the tip drops by 0.42 of the length,
    // the middle by a quarter of that. It has to come before the lift, while z still runs along
    // the leaf, and `length` must not be 0.
    for (Vertex& vertex : frond.vertices) vertex.position.y -= kDroop * vertex.position.z * vertex.position.z / length;
    return frond.Faceted().Pitch(-lift).Around(count);
}

Model LeaningPalm(const Theme& theme, Random& dice) {
    // Braces evaluate from left to right, so the lean is always drawn before the height.
    const Vec3 top{dice.Range(-0.35f, 0.35f), dice.Range(1.8f, 2.3f), 0.2f};
    // The middle point has half the height but only a fifth of the lean, so the trunk rises nearly
    // straight and then curves over. For a top at (0.35, 2, 0.2) it is (0.07, 1, 0.04).
    const Model trunk = Tube(Smooth({kZero, top * Vec3{0.2f, 0.5f, 0.2f}, top}, 6), 0.17f,
                             Bands({theme.wood, Lighter(theme.wood, 0.2f)}), 5, 0.6f);
    const Model nuts = Sphere(0.11f, theme.accents[0], 4).At(0, -0.1f, 0.15f).Around(3);
    return trunk + (Fronds(7, 1.25f, 0.5f, 25, Lerp(Green(theme, dice), theme.leaves[1], 0.4f)) + nuts).At(top);
}

Model Volcano(const Theme& theme) {
    const Model cone =
        Lathe({{1, 0}, {0.72f, 0.3f}, {0.48f, 0.72f}, {0.36f, 1.15f}, {0.28f, 1.18f}, {0.2f, 1}}, kBasalt, 10);
    const auto flow = [&](int i) {
        const Line whole{
            {0, 1.17f, 0.24f}, {0, 1.12f, 0.36f}, {0.03f, 0.72f, 0.47f}, {-0.04f, 0.3f, 0.71f}, {0, 0.02f, 0.97f}};
        // Drops 0, 1 or 2 points from the end, so streams stop at heights 0.02, 0.3 and 0.72 in
        // turn. At least three points remain, and the bead of lava goes on whichever is last.
        const Line line(whole.begin(), whole.end() - i % 3);
        return Tube(line, 0.075f, kLava, 5, 0.8f) + Sphere(0.08f, kLava, 5).At(line.back());
    };
    const Model lava = (Around(7, flow) + Dome(0.3f, kLava, 8).Scaled(1, 0.3f, 1).Up(1.15f))
                           .Graded(kLava, Lerp(kLava, theme.gold, 0.55f));
    return cone.Graded(Lighter(kBasalt, 0.2f), Darker(kBasalt)).Faceted() + lava.Glowing(0.7f);
}

Model Thatch(float radius, const Theme& theme) {
    const Color straw = Lerp(theme.gold, theme.path, 0.5f);
    // The radius steps back out at each layer, from 0.58 to 0.68 and from 0.26 to 0.35, which
    // forms the overhanging eaves. Scaling by `radius` stretches the height as well, so wider
    // roofs are also taller.
    return Lathe({{1, 0},
                  {0.58f, 0.38f},
                  {0.68f, 0.34f},
                  {0.26f, 0.72f},
                  {0.35f, 0.68f},
                  {0.06f, 1},
                  {0.14f, 1.15f},
                  {0, 1.1f}},
                 Stripes({straw, Darker(straw, 0.1f)}), 12)
        .Scaled(radius);
}

Model BambooTorch(const Theme& theme) {
    const Model pole = Lathe({{0.05f, 0}, {0.05f, 0.55f}, {0.05f, 0.65f}, {0.05f, 1.05f}, {0.15f, 1.28f}, {0, 1.28f}},
                             Bands({theme.path, theme.accents[1], theme.path, theme.wood, theme.wood}), 5);
    const Model flame = Lathe({{0.06f, 0}, {0.14f, 0.11f}, {0, 0.4f}}, kLava, 7).Graded(kLava, theme.lamp);
    // The flame starts at 1.27, just inside the bowl that ends at 1.28, and only the flame glows.
    return pole + flame.Glowing().Up(1.27f);
}

PropShelf JungleProps() {
    // Plain functions and the closures from `Grazing` fit the same table, so another dinosaur
    // needs a row but no new function.
    return {{"JunglePalm", JunglePalm},
            {"TreeFern", TreeFern},
            {"Kapok", Kapok},
            {"ElephantEars", ElephantEars},
            {"Bromeliad", Bromeliad},
            {"JungleFern", JungleFern},
            {"Rafflesia", Rafflesia},
            {"MossyRock", MossyRock},
            {"DinoTracks", DinoTracks},
            {"JungleTorch", JungleTorch},
            {"LogBench", LogBench},
            {"EggNest", EggNest},
            {"Hatchling", Hatchling},
            {"Ribcage", Ribcage},
            {"Longneck", Grazing(Species::Longneck, Rgb(0x6aa8f0), 2.6f)},
            {"Triceratops", Grazing(Species::Triceratops, Rgb(0xb07ae8), 1.7f)},
            {"Stegosaurus", Grazing(Species::Stegosaurus, Rgb(0xffd04d), 1.7f)},
            {"Rex", Grazing(Species::Rex, Rgb(0xf56a4a), 2.1f)},
            {"GreatVolcano", GreatVolcano},
            {"VolcanoSpring", VolcanoSpring},
            {"JungleFalls", JungleFalls},
            {"ExplorersHut", ExplorersHut},
            {"Palisade", Palisade},
            {"TuskGate", TuskGate}};
}

} // namespace content
