/*
 * Builds the furniture of a park, such as lamps, benches, tables and fences, and the moving extras
 * that other props hang on their nodes. The builders are private and reach callers through the
 * named table from FurnitureProps; each returns a Prop made from the theme and, where it varies,
 * from draws of the dice. AddSpray, AddSmoke and AddSwayer work differently: they add a child to a
 * live node and give it a looping component, so they need a node and not just a model. The cove's
 * whale and fountain call AddSpray from their liven callbacks.
 */
#include "content/props/Furniture.h"

#include "content/kit/Trimmings.h"
#include "content/props/Plants.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace content {
namespace {

Prop Lamp(const Theme& theme, Random&) {
    const Color iron = Darker(theme.accents[1], 0.2f);
    const Model post = Lathe({{0.14f, 0}, {0.12f, 0.14f}, {0.05f, 0.28f}, {0.04f, 1.5f}, {0.12f, 1.58f}}, iron, 7);
    // The globe reaches down to 1.72 - 0.18 = 1.54, into the cup of the post that ends at 1.58, so
    // no gap shows. The cap starts below the top of the globe and is wider than it there.
    return {post + Sphere(0.18f, theme.lamp, 8).Glowing().Up(1.72f) + Cone(0.17f, 0.17f, iron, 7).Up(1.84f), 0.25f};
}

Prop Bench(const Theme& theme, Random&) {
    const Color paint = Lighter(theme.wood, 0.15f);
    const Model ends =
        (Box({0.09f, 0.42f, 0.44f}, theme.cream, 0) + Box({0.09f, 0.68f, 0.09f}, theme.cream, 0).At(0, 0, 0.2f))
            .At(0.52f, 0, 0);
    return {ends.MirroredX() + Box({1.2f, 0.07f, 0.42f}, paint, 0.03f).Up(0.25f) +
                Box({1.2f, 0.22f, 0.06f}, paint, 0.025f).At(0, 0.42f, 0.15f),
            0.6f};
}

Prop Planter(const Theme& theme, Random& dice) {
    const Model bloom = Bloom(0.12f, Lighter(theme.Accent(dice.Range(0, 3)), 0.15f), theme.cream);
    const Model tub =
        Lathe({{0.27f, 0}, {0.38f, 0.3f}, {0.3f, 0.3f}}, theme.cream, 8) + Dome(0.33f, theme.leaves[0], 8).Up(0.25f);
    // A bloom is lifted to 0.35, just over the dome's radius of 0.33, and pitched afterwards, so
    // it tilts along the leaves and stays on their surface. The last lift matches that of the
    // dome.
    return {tub + (bloom.Up(0.35f) + bloom.Up(0.35f).Pitch(48).Around(5)).Up(0.25f), 0.4f};
}

Prop FlowerBed(const Theme& theme, Random& dice) {
    const int first = dice.Range(0, 3);
    Model bed = Slab(RoundedRectOutline({1.7f, 0.7f}, 0.35f, 2), 0.12f, theme.cream) +
                Patch(RoundedRectOutline({1.5f, 0.5f}, 0.25f, 2), theme.leaves[0]).Up(0.125f);
    for (int i = 0; i < 7; ++i) {
        // The offset is (i % 2) * 2, so the blooms alternate between the drawn accent and the one
        // two further on. They run from x = -0.6 to 0.6 and zigzag across the middle.
        bed += Bloom(0.15f, theme.Accent(first + i % 2 * 2), theme.cream)
                   .At(0.2f * static_cast<float>(i - 3), dice.Range(0.18f, 0.26f), i % 2 == 0 ? -0.1f : 0.1f);
    }
    return {bed, 0.6f};
}

Prop BuntingPoles(const Theme& theme, Random&) {
    const Model pole = Cylinder(0.04f, 1.6f, theme.cream, 5, 0) + Sphere(0.08f, theme.gold, 6).Up(1.63f);
    return {pole.At(1.1f, 0, 0).MirroredX() + Bunting({-1.1f, 1.55f, 0}, {1.1f, 1.55f, 0}, theme), 0.6f};
}

Prop Flagpole(const Theme& theme, Random& dice) {
    return {Pennant(theme.Accent(dice.Range(0, 3)), theme, 1.3f).Scaled(1.5f), 0.2f};
}

Prop BalloonBunch(const Theme& theme, Random&) {
    return {Cylinder(0.1f, 0.12f, theme.gold, 6) + Balloons(theme), 0.35f};
}

Prop PicnicTable(const Theme& theme, Random& dice) {
    const Color color = theme.Accent(dice.Range(0, 3));
    // The stools stand 0.68 out with a radius of 0.17, which leaves 0.06 between them and the edge
    // of the table top.
    return {Parasol(0.85f, 1.5f, color, theme) + Cylinder(0.45f, 0.06f, theme.cream, 10).Up(0.45f) +
                Cylinder(0.17f, 0.26f, color, 7).At(0, 0, 0.68f).Around(3),
            0.9f, 0.5f};
}

Prop Signpost(const Theme& theme, Random&) {
    Model post = Cylinder(0.05f, 1.4f, theme.wood, 6, 0);
    const Outline arrow{{-0.2f, 0.1f}, {0.4f, 0.1f}, {0.55f, 0}, {0.4f, -0.1f}, {-0.2f, -0.1f}};
    for (int i = 0; i < 3; ++i) {
        const auto step = static_cast<float>(i);
        // The boards point along 20, 190 and 360 degrees at heights 1.25, 1 and 0.75. At 0.12
        // thick they enclose the 0.1 wide post.
        post += Extrude(arrow, 0.12f, theme.Accent(i), 0).Yaw(20 + 170 * step).Up(1.25f - 0.25f * step);
    }
    return {post, 0.35f};
}

Prop Tent(const Theme& theme, Random& dice) {
    const Paint cloth = Stripes({theme.Accent(dice.Range(0, 2)), theme.cream});
    const Model roof = Lathe({{1.25f, 0}, {1.3f, 0.18f}, {0.5f, 0.65f}, {0, 1.25f}}, cloth, 16);
    const Model door = Extrude(ArchOutline(0.7f, 0.9f), 0.16f, theme.ink, 0).At(0, 0, -1.07f);
    // The wall is 1.1 high but the roof starts at 1, so the overlap hides the seam under the wider
    // eaves.
    return {Cylinder(1.1f, 1.1f, cloth, 16, 0) + roof.Up(1) + door + Emblem(theme, 0.25f).Yaw(45).Up(2.4f), 1.35f,
            1.1f};
}

/// One unit of fence along x.
Prop PicketFence(const Theme& theme, Random&) {
    const Model picket =
        Extrude({{-0.09f, 0}, {-0.09f, 0.5f}, {0, 0.62f}, {0.09f, 0.5f}, {0.09f, 0}}, 0.06f, theme.cream, 0);
    // Pickets a third apart on a rail of length 1 keep their spacing across units: the last at 1/3
    // is followed by the next unit's first at 2/3.
    return {picket.Row(3, {1.0f / 3, 0, 0}) + Box({1, 0.09f, 0.04f}, Lighter(theme.accents[0], 0.3f), 0).Up(0.26f)};
}

} // namespace

// Speed sets the height of the jet. Straight up against a gravity of 9, a speed of 4 climbs 16 /
// 18 = 0.89 and is back after about 0.89 seconds, just within the life of 0.9. Faster drops vanish
// before they have fallen back.
void AddSpray(Node& parent, const Theme& theme, Vec3 position, float speed) {
    parent.AddChild("Spray", position)
        .Add<ParticleSystem>(Emitter{.loops = true,
                                     .rate = 45,
                                     .spread = 24,
                                     .ring = true,
                                     .life = 0.9f,
                                     .speed = {speed * 0.85f, speed},
                                     .gravity = 9,
                                     .size = {0.1f, 0.17f},
                                     .colors = {Lighter(theme.water, 0.5f), kWhite},
                                     .sizeOverLife = {0.7f, 1, 0.5f}});
}

// About 3 * 2.2, or six to seven, puffs are alive at a time. Bigger smoke also rises faster: size
// 0.5 gives a speed of 0.65. Puffs shrink to nothing at the end and so do not pop out.
void AddSmoke(Node& parent, Vec3 position, Color color, float size) {
    parent.AddChild("Smoke", position)
        .Add<ParticleSystem>(Emitter{.loops = true,
                                     .rate = 3,
                                     .spread = 16,
                                     .life = 2.2f,
                                     .speed = 0.3f + size * 0.7f,
                                     .size = {size * 0.7f, size},
                                     .colors = {color},
                                     .sizeOverLife = {0.3f, 0.9f, 1, 0}});
}

void AddSwayer(Node& parent, const Model& model, Vec3 position, Vec3 degrees, float seconds) {
    // The first and last keys are equal, so the loop closes without a jump. The model swings by
    // the given angle to both sides: 5 degrees over 4 seconds goes from -5 to 5 at 2 seconds and
    // back. It turns about its own origin, which should be where it hangs.
    const Track sway{"", Channel::Rotation, Keyed({{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}})};
    AddModel(parent, "Swayer", model, position, Material::SeeThrough())
        .Add<Animator>(std::vector{Clip{.name = "Sway", .length = seconds, .loops = true, .tracks = {sway}}});
}

// Callers look props up by these names, which are not always those of the functions: Parasol gives
// the whole PicnicTable. Renaming a function changes nothing for them, but renaming a key does.
PropShelf FurnitureProps() {
    return {{"Lamp", Lamp},
            {"Bench", Bench},
            {"Planter", Planter},
            {"FlowerBed", FlowerBed},
            {"Flagpole", Flagpole},
            {"Bunting", BuntingPoles},
            {"Balloons", BalloonBunch},
            {"Parasol", PicnicTable},
            {"Signpost", Signpost},
            {"Tent", Tent},
            {"PicketFence", PicketFence}};
}

} // namespace content
