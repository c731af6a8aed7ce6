/*
 * Makes trees, bushes, flowers and stones that suit many parks, along with the pieces they are
 * built from. The makers draw their colours and sizes from the dice and call the shared pieces,
 * which other sets of props use as well. Pieces are built about the origin and sized by their
 * arguments, so a caller scales and tilts them first and moves them last.
 */
#include "content/props/Plants.h"

using namespace engine;

namespace content {
namespace {

// A random spot on the ground within the radius: the y of the flat point becomes z.
Vec3 Somewhere(float radius, Random& dice) {
    const Vec2 place = dice.InsideUnitCircle() * radius;
    return {place.x, 0, place.y};
}

Prop RoundTree(const Theme& theme, Random& dice) {
    const Color leaves = Lerp(theme.leaves[0], theme.leaves[1], dice.Range(0.0f, 0.7f));
    // Shrunk to 0.9, the crown's main ball starts at 1.65 - 0.49 = 1.16, just under the trunk's
    // top at 1.2, so no gap opens between them.
    return {Trunk(0.17f, 1.2f, theme.wood) + Foliage(leaves, dice).Scaled(0.9f).Up(1.65f), 0.9f, 0.25f};
}

Prop Pine(const Theme& theme, Random& dice) {
    const Color leaves = Darker(theme.leaves[0], dice.Range(0.0f, 0.25f));
    Model tree = Trunk(0.15f, 0.6f, theme.wood);
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // The tiers have radii 0.85, 0.65 and 0.45 and start at 0.45, 1.03 and 1.61. Each is 1.05
        // high, so the first ends at 1.5, inside the second, and the tip of the tree is at 2.66.
        const float radius = 0.85f - 0.2f * tier;
        tree += Lathe({{radius * 0.8f, 0}, {radius, 0.12f}, {radius * 0.45f, 0.6f}, {0, 1.05f}}, leaves, 8)
                    .Graded(leaves, Lighter(leaves, 0.2f))
                    .Up(0.45f + 0.58f * tier);
    }
    return {tree, 0.8f, 0.35f};
}

Prop Bush(const Theme& theme, Random& dice) {
    const Color leaves = Lerp(theme.leaves[0], theme.leaves[1], dice.Range(0.0f, 0.5f));
    const Model puff = Dome(0.4f, leaves, 8).Graded(Darker(leaves, 0.1f), Lighter(leaves, 0.15f));
    return {puff.Scaled(1, 1.25f, 1) + puff.Scaled(0.7f).At(0.35f, 0, -0.1f) + puff.Scaled(0.6f).At(-0.3f, 0, -0.18f),
            0.5f};
}

Prop FloweringBush(const Theme& theme, Random& dice) {
    Prop bush = Bush(theme, dice);
    // The bloom is lifted first and pitched later, so it swings over the bush about the bush's
    // foot. At 48 degrees it ends about 0.34 out and 0.34 up, just outside the leaves.
    const Model bloom = Bloom(0.11f, Lighter(theme.Accent(dice.Range(0, 3)), 0.2f), theme.cream).Up(0.46f);
    // Even blooms hang low and odd ones sit high. Five is odd, so the last and the first are both
    // low neighbours.
    bush.model += Around(5, [&](int i) { return bloom.Pitch(i % 2 == 0 ? 48.0f : 22.0f).Up(0.03f); });
    return bush;
}

Prop Flowers(const Theme& theme, Random& dice) {
    // The pick is 0 to 3. Picks 0 to 2 are accents and 3 is cream; pick 2 gets a cream heart where
    // the others have gold.
    const int pick = dice.Range(0, 4);
    const Color petals = pick == 3 ? theme.cream : Lighter(theme.Accent(pick), 0.1f);
    const Model leaf = Patch(CircleOutline(0.1f, 5), theme.leaves[0]).Scaled(0.8f, 1, 1.6f).At(0, 0.05f, 0.14f);
    const auto flower = [&](int) {
        return (leaf + Bloom(0.13f, petals, pick == 2 ? theme.cream : theme.gold).Up(0.13f))
            .At(0, 0, dice.Range(0.14f, 0.3f));
    };
    return {Around(3, flower), 0.32f};
}

Prop Grass(const Theme& theme, Random& dice) {
    const Model blade = Lathe({{0.05f, 0}, {0, 0.26f}}, theme.leaves[0], 3).Graded(theme.leaves[0], theme.leaves[1]);
    return {Around(3, [&](int) { return blade.Pitch(dice.Range(10.0f, 30.0f)).At(0, 0, 0.04f); }), 0.15f};
}

Prop Rocks(const Theme& theme, Random& dice) {
    return {Boulder(0.4f, theme.stone, dice) + Boulder(0.2f, Lighter(theme.stone), dice).At(0.42f, 0, -0.2f), 0.5f,
            0.3f};
}

Prop Pebbles(const Theme& theme, Random& dice) {
    Model pebbles;
    for (const float size : {0.13f, 0.08f}) pebbles += Dome(size, Lighter(theme.stone), 5).At(Somewhere(0.22f, dice));
    return {pebbles, 0.25f};
}

Prop Toadstools(const Theme& theme, Random& dice) {
    // The spot lies 0.005 above the dome's radius of 0.2. It is joined to the cap before the
    // squash to 0.8, so both flatten together and it stays on the surface.
    const Model spot = Patch(CircleOutline(0.04f, 5), theme.cream).Up(0.205f).Pitch(38);
    const Model cap = (Dome(0.2f, theme.Accent(dice.Range(0, 2)), 8) + spot.Around(3)).Scaled(1, 0.8f, 1);
    const Model toadstool = Cylinder(0.07f, 0.2f, theme.cream, 5, 0) + cap.Up(0.17f);
    return {toadstool + toadstool.Scaled(0.6f).At(0.25f, 0, -0.1f), 0.3f};
}

Prop LilyPad(const Theme& theme, Random& dice) {
    Outline pad = CircleOutline(0.3f, 10);
    // Pulling one point of the rim in to 0.05 from the centre cuts the notch of the lily pad.
    pad.front() = {0, 0.05f};
    const Model flower =
        dice.Value() < 0.6f ? Bloom(0.13f, Lighter(theme.accents[0], 0.5f), theme.gold).Up(0.07f) : Model{};
    return {Patch(pad, theme.leaves[0]).Up(0.02f) + flower, 0.32f};
}

} // namespace

// The puffs reach 0.5 + 0.6 = 1.1 from the middle at most. The shading is laid on after they are
// joined, so it runs over the crown as a whole rather than starting afresh on each ball.
Model Foliage(Color color, Random& dice) {
    const auto puff = [&](int) {
        return Sphere(dice.Range(0.5f, 0.6f), color, 7).At(0, dice.Range(-0.3f, -0.1f), 0.5f);
    };
    return (Sphere(0.72f, color, 9).Up(0.18f) + Around(3, puff)).Graded(Darker(color, 0.12f), Lighter(color, 0.25f));
}

Model Trunk(float radius, float height, Color color) {
    // For a radius of 0.17 and a height of 1.2 the trunk is 0.255 at its foot, 0.17 at 0.3 up and
    // 0.136 at the top.
    return Lathe({{radius * 1.5f, 0}, {radius, height * 0.25f}, {radius * 0.8f, height}}, color, 7);
}

Model Bloom(float radius, Color petals, Color heart) {
    // The heart is lifted by a share of the radius, so that it stays clear of the petals at any
    // size.
    Model bloom = Patch(CircleOutline(radius * 0.38f, 5), heart).Up(radius * 0.12f);
    return bloom + Patch(StarOutline(radius, 5, 0.72f), petals);
}

Model Boulder(float radius, Color color, Random& dice) {
    // The second argument of Lumpy varies the lumps from stone to stone. Faceted comes after it,
    // so that the facets follow the moved points. Sinking the stone a little hides its lower edge.
    return Dome(radius, color, 7).Lumpy(radius * 0.13f, dice.Range(0, 1000)).Faceted().Up(-radius * 0.1f);
}

PropShelf PlantProps() {
    return {{"RoundTree", RoundTree},   {"Pine", Pine},      {"Bush", Bush},   {"FloweringBush", FloweringBush},
            {"Flowers", Flowers},       {"Grass", Grass},    {"Rocks", Rocks}, {"Pebbles", Pebbles},
            {"Toadstools", Toadstools}, {"LilyPad", LilyPad}};
}

} // namespace content
