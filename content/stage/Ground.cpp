/*
 * Draws the stage's ground as a stack of flat, unevenly shaped layers a few millimetres apart.
 * AddGround puts the paving at the top and then lays ripples, water, shores, tints, mottling and
 * lawn, each lower than the last, so a layer shows where nothing above covers it. Paving and
 * BareEarth return models of their own at heights that fit the same stack. Scattered details come
 * from one staggered grid and from seeded or default dice, which makes the result repeatable.
 */
#include "content/stage/Ground.h"

#include <cmath>

#include "content/kit/Shapes.h"
#include "content/stage/Region.h"
#include "engine/core/Random.h"
#include "engine/render/StaticScenery.h"

using namespace engine;

namespace content {
namespace {

constexpr float kHorizon = 200;
/// How far beyond the boundary the lawn is mottled.
constexpr float kMottledMargin = 18;
constexpr float kKerbWidth = 0.16f;
constexpr float kShoreWidth = 0.28f;
// Large enough to keep neighbouring layers from sharing a depth and flickering, yet too small to
// be seen as a step.
constexpr float kLayerGap = 0.004f;
// Has to match the number of heights used in Paving, because AddGround starts its own stack below
// them.
constexpr float kPavingLayers = 3;
constexpr float kPavedReach = 45;

/// Calls `visit` for the points of a square grid about the origin, every other row shifted by half a step.
template <class Visitor>
void ForEachGridPoint(float reach, float step, Visitor visit) {
    // Counts steps to either side of the origin: a reach of 45 with a step of 0.58 gives 77, so
    // 155 points to a row. Paving beyond the reach gets no pattern.
    const int count = Truncate(reach / step);
    for (int z = -count; z <= count; ++z) {
        for (int x = -count; x <= count; ++x) visit(Vec2{static_cast<float>(x) + (z % 2 == 0 ? 0 : 0.5f), z} * step);
    }
}

Model Patches(const std::vector<Outline>& outlines, float grownBy, Color color) {
    Model patches;
    for (const Outline& outline : outlines) patches += Patch(Grown(outline, grownBy), color);
    return patches;
}

/// Bands along outlines that tuck just under what they border: covered ground would be shaded all the same.
Model Borders(const std::vector<Outline>& outlines, float from, float to, Color color) {
    constexpr float kTuck = 0.03f;
    Model borders;
    for (const Outline& outline : outlines) {
        // Relies on Grown keeping the number and order of points, since inner and outer are paired
        // by index below.
        const Outline inner = Grown(outline, from - kTuck);
        const Outline outer = Grown(outline, to);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // Wraps round to the first point, so the last edge gets its two triangles too.
            const std::size_t next = (i + 1) % outline.size();
            borders +=
                Patch({inner[i], outer[i], outer[next]}, color) + Patch({inner[i], outer[next], inner[next]}, color);
        }
    }
    return borders;
}

Model PavingStones(const std::vector<Outline>& outlines, const Theme& theme) {
    const Region paved(outlines);
    const Outline stone = RoundedRectOutline({0.5f, 0.36f}, 0.1f, 1);
    // The same dice everywhere, so that overlapping pavings agree.
    Random dice;
    Model stones;
    ForEachGridPoint(kPavedReach, 0.58f, [&](Vec2 place) {
        // Drawn before the place is tested, so each grid point uses up one number whatever the
        // outlines are, and its stone stays the same when they change.
        const float pick = dice.Value();
        // About a quarter of the places get a stone: picks below 0.15 a darker one, 0.15 to 0.24 a
        // lighter one. The negative margin keeps stones clear of the edge.
        if (pick > 0.24f || !paved.Touches(place, -0.35f)) return;
        stones += Patch(stone, pick < 0.15f ? Lerp(theme.path, theme.kerb, 0.28f) : Lighter(theme.path, 0.45f))
                      .At(OnGround(place));
    });
    return stones;
}

/// The seams of a boardwalk, each plank a few pieces long.
Model Planking(const std::vector<Outline>& outlines, const Theme& theme) {
    constexpr float kPlank = 0.5f;
    constexpr float kSeam = 0.035f;
    const Region paved(outlines);
    const Color shade = Lerp(theme.path, Darker(theme.wood), 0.4f);
    const Model seam = Patch({{-kPlank / 2, 0}, {kPlank / 2, 0}, {kPlank / 2, kSeam}, {-kPlank / 2, kSeam}}, shade);
    Random dice;
    Model seams;
    ForEachGridPoint(kPavedReach, kPlank, [&](Vec2 place) {
        const bool plankEnds = dice.Value() < 0.2f;
        if (!paved.Touches(place, -0.12f)) return;
        seams += seam.At(OnGround(place));
        // A plank end spans the gap to the next row, so it is drawn only if the paving continues
        // there.
        if (plankEnds && paved.Touches(place + Vec2{0, kPlank}))
            seams += seam.Yaw(90).At(OnGround(place + Vec2{0, kPlank / 2}));
    });
    return seams;
}

Model Ripples(const StageLayout& layout, const Theme& theme, Random& dice) {
    const Region water(layout.waters);
    // A park in orbit has the night sky for its sea.
    const Outline glint =
        theme.motif == Motif::Planet ? StarOutline(0.13f, 4, 0.35f) : RoundedRectOutline({0.6f, 0.08f}, 0.04f, 1);
    const Model ripple = Patch(glint, Lighter(theme.water, 0.55f)).Yaw(45);
    Model ripples;
    ForEachGridPoint(layout.Reach() + kMottledMargin, 1.2f, [&](Vec2 place) {
        // The offset is drawn just for ripples that are kept. Changing the waters therefore shifts
        // the later numbers too, including those Mottling takes from the same dice.
        if (dice.Value() < 0.4f && water.Touches(place, -0.7f))
            ripples += ripple.At(OnGround(place + dice.InsideUnitCircle() * 0.3f));
    });
    return ripples;
}

Model Blot(float radius, Color color, Random& dice) {
    const float phase = dice.Range(0.0f, 6.0f);
    Outline outline = CircleOutline(radius, 14);
    // Gives the circle three soft lobes, its radius swinging between 0.84 and 1.16 of the
    // original. The whole number 3 makes the wave meet itself where atan2 jumps from pi to -pi.
    for (Vec2& point : outline) point *= 1 + 0.16f * std::sin(3 * std::atan2(point.y, point.x) + phase);
    return Patch(outline, color);
}

Model Mottling(const StageLayout& layout, const Theme& theme, Random& dice) {
    Model blots;
    ForEachGridPoint(layout.Reach() + kMottledMargin, 3.4f, [&](Vec2 place) {
        const Model blot = Blot(dice.Range(0.6f, 1.4f), theme.ground[1], dice);
        blots += blot.At(OnGround(place + dice.InsideUnitCircle()));
    });
    return blots;
}

} // namespace

void AddGround(Node& parent, const StageLayout& layout, const Theme& theme) {
    auto& ground = parent.AddChild("Ground").Add<StaticScenery>();
    ground.castsShadow = false;
    ground.Add(Paving(layout.paths, theme).ToMesh());
    float height = -kPavingLayers * kLayerGap;
    const auto lay = [&](const Model& layer) {
        // The height drops even for an empty layer, so the others keep their places. Ripples lie
        // at -0.016, water at -0.020, and without tints the lawn ends up at -0.036.
        height -= kLayerGap;
        if (!layer.Empty()) ground.Add(layer.Up(height).ToMesh());
    };

    // One generator serves Ripples and then Mottling, so swapping these calls or adding draws
    // between them changes the look of existing stages.
    Random dice(layout.seed);
    lay(Ripples(layout, theme, dice));
    lay(Patches(layout.waters, -kShoreWidth, theme.water));
    lay(Borders(layout.waters, -kShoreWidth, 0, Lighter(theme.water, 0.45f)));
    lay(Borders(layout.waters, 0, kShoreWidth, Lerp(theme.stone, theme.cream, 0.5f)));
    // Earlier tints lie above later ones and win where they overlap.
    for (const StageLayout::Tint& tint : layout.tints) lay(Patch(tint.outline, tint.color));
    lay(Mottling(layout, theme, dice));
    lay(Patch(RoundedRectOutline(Vec2{2 * kHorizon}, 1, 1), theme.ground[0]));
}

Model Paving(const std::vector<Outline>& outlines, const Theme& theme) {
    const Model pattern = theme.motif == Motif::Shell ? Planking(outlines, theme) : PavingStones(outlines, theme);
    // Pattern, path and kerb take the heights -0.004, -0.008 and -0.012; the kerb's tucked edge is
    // hidden by the path above it.
    return pattern.Up(-kLayerGap) + Patches(outlines, 0, theme.path).Up(-2 * kLayerGap) +
           Borders(outlines, 0, kKerbWidth, theme.kerb).Up(-kPavingLayers * kLayerGap);
}

Model BareEarth(const Outline& outline, const Theme& theme) {
    const Color earth = Lerp(Rgb(0xe8b57e), theme.stone, 0.2f);
    Model patch = Patch(outline, earth).Up(kLayerGap);
    Random dice;
    for (const EdgePoint& edge : AlongEdge(outline, 0.7f)) {
        const Vec2 place = edge.place - edge.outwards * dice.Range(1.0f, 7.0f);
        // Up to 7 inwards can come out at the far side of a narrow outline, so such places are
        // dropped. The widest blot reaches 0.7 * 1.16 = 0.81, which a margin of 0.9 keeps inside
        // the patch.
        if (DistanceTo(outline, place) > -0.9f) continue;
        patch += Blot(dice.Range(0.25f, 0.7f), Lerp(earth, theme.wood, 0.22f), dice).At(OnGround(place, 2 * kLayerGap));
    }
    return patch;
}

} // namespace content
