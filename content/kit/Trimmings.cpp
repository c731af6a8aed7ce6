/*
 * Puts together park decorations from the basic shapes, with colours from the caller or the theme.
 * Each function shapes its parts about the origin, turns them and then moves them into place; that
 * order matters, as a turn after a move swings the part round the origin. Counts of flags, strips,
 * bands and steps follow from the size asked for. Small parts get few sides to save triangles.
 */
#include "content/kit/Trimmings.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace content {

Model Pennant(Color color, const Theme& theme, float height) {
    // The flag's straight edge lies on the pole's axis, so the yaw, which applies to the flag
    // alone, swings it round the pole.
    return Cylinder(0.025f, height, theme.cream, 4, 0) + Sphere(0.05f, theme.gold, 4).Up(height) +
           Extrude({{0, 0}, {0.42f, -0.12f}, {0, -0.26f}}, 0.03f, color, 0).Up(height - 0.05f).Yaw(45);
}

Model Bulbs(const Line& points, const Theme& theme, float radius) {
    const Model bulb = Sphere(radius, theme.lamp, 4).Glowing();
    Model bulbs;
    for (const Vec3 point : points) bulbs += bulb.At(point);
    return bulbs;
}

Model Bunting(Vec3 from, Vec3 to, const Theme& theme) {
    // A gap of 3.3 gets ten flags, and a short one still gets three.
    const int flags = std::max(static_cast<int>(glm::distance(from, to) / 0.32f), 3);
    const Line rope = Hanging(from, to, 0.25f, flags + 2);
    const auto flag = [&theme](int i) {
        return Extrude({{-0.11f, 0}, {0.11f, 0}, {0, -0.26f}}, 0.02f, theme.Accent(i), 0).Yaw(90);
    };
    // The rope has two points more than there are flags. Leaving out the first and last keeps
    // flags off the fixing points.
    return Tube(rope, 0.015f, theme.cream, 3) + Along(std::span(rope).subspan(1, flags), flag);
}

Model TentRoof(float radius, float height, Color color, Color stripe, int sides) {
    // Half the side of a polygon that touches the circle from outside. For radius 1 and 8 sides it
    // is 0.414, against 0.383 for the roof's own sides, so neighbouring scallops leave no gap.
    const float half = radius * std::tan(kPi / static_cast<float>(sides));
    const Outline scallop{
        {-half, 0}, {half, 0}, {half * 0.85f, -half * 0.7f}, {0, -half * 1.1f}, {-half * 0.85f, -half * 0.7f}};
    const Model edge = Around(sides, [&](int i) {
        // Colours alternate, so an odd number of sides would put two of the same colour next to
        // each other.
        return Extrude(scallop, 0.03f, i % 2 == 0 ? color : stripe, 0).At(0, 0.02f, radius * 0.97f);
    });
    const std::vector<Vec2> profile{
        {radius, 0}, {radius * 0.9f, height * 0.16f}, {radius * 0.4f, height * 0.52f}, {0, height}};
    // Half a step of yaw moves the scallops from the roof's corners to the middle of its sides.
    return Lathe(profile, Stripes({color, stripe}), sides) + edge.Yaw(180 / static_cast<float>(sides));
}

Model Parasol(float radius, float height, Color color, const Theme& theme) {
    return Cylinder(0.035f, height, theme.cream, 5, 0) +
           TentRoof(radius, radius * 0.55f, color, theme.cream, 8).Up(height) +
           Sphere(0.06f, theme.gold, 4).Up(height + radius * 0.55f);
}

Model Awning(float width, float depth, Color color, Color stripe) {
    // Always odd, so that both outer strips have the main colour: a width of 3 gives seven strips.
    const int strips = static_cast<int>(width / 0.8f) * 2 + 1;
    const float each = width / static_cast<float>(strips);
    const float half = each / 2;
    const Outline scallop{{-half, 0},    {half, 0}, {half, -0.1f}, {half * 0.55f, -0.21f}, {-half * 0.55f, -0.21f},
                          {-half, -0.1f}};
    const Line slope{{0, 0, 0}, {0, -depth * 0.14f, -depth * 0.55f}, {0, -depth * 0.42f, -depth}};
    Model awning;
    for (int i = 0; i < strips; ++i) {
        const Color cloth = i % 2 == 0 ? color : stripe;
        const Model strip = Sweep({{-half, -0.04f}, {half, -0.04f}, {half, 0}, {-half, 0}}, slope, cloth) +
                            Extrude(scallop, 0.04f, cloth, 0).At(slope.back());
        // Centres strip i in its share of the width, with the whole awning centred on x = 0.
        awning += strip.At((static_cast<float>(i) + 0.5f) * each - width / 2, 0, 0);
    }
    return awning;
}

Model CandyPole(float radius, float height, Color color, const Theme& theme) {
    // One segment of the tube per band, since Bands changes colour at each step along the line. A
    // height of 2.5 gives eight.
    const int bands = std::max(static_cast<int>(height / 0.3f), 2);
    Line line;
    for (int i = 0; i <= bands; ++i) line.push_back(kUp * height * static_cast<float>(i) / static_cast<float>(bands));
    return Tube(line, radius, Bands({color, theme.cream}), 7) + Cylinder(radius * 1.7f, 0.14f, color, 8);
}

Model Balloons(const Theme& theme, float height) {
    return Around(3, [&](int i) {
        // Different heights keep the three balloons from forming a level ring. Their strings all
        // start at the origin.
        const Vec3 top{0, height + 0.16f * static_cast<float>(i), 0.2f};
        return Rod(kZero, top, 0.01f, theme.cream, 3) +
               Sphere(0.2f, theme.Accent(i), 8).Scaled(1, 1.18f, 1).Glossy().At(top);
    });
}

Model Shrub(const Theme& theme, int seed) {
    const Model leaves =
        Dome(0.33f, theme.leaves[0], 8).Scaled(1, 1.25f, 1) + Dome(0.22f, theme.leaves[1], 7).At(0.22f, 0, -0.16f);
    // Three accents in a row, so the blooms all differ and the seed only decides which comes
    // first.
    const Model blooms = Around(3, [&](int i) { return Sphere(0.06f, theme.Accent(seed + i), 4).At(0, 0.3f, 0.21f); });
    return (leaves + blooms).Yaw(70.0f * static_cast<float>(seed));
}

Model Stairs(Vec3 foot, Vec3 top, Color color, Color rail, float width) {
    const Vec3 climb = top - foot;
    const float run = glm::length(Flat(climb));
    // A climb of 1.3 makes five steps of 0.26. The top must lie above the foot, and some way off
    // to the side, as the flight takes its heading from the level part of the climb.
    const int steps = std::max(static_cast<int>(climb.y / 0.24f), 2);
    const Vec3 step = Vec3{0, climb.y, run} / static_cast<float>(steps);

    Model flight;
    for (int i = 0; i < steps; ++i) {
        // Each tread is 1.3 steps deep and starts at its own front edge, so it reaches under the
        // next one and leaves no gap.
        const Model tread = Box({width, step.y, step.z * 1.3f}, i % 2 == 0 ? color : Lighter(color, 0.45f), 0);
        flight += tread.At(step * static_cast<float>(i) + Vec3{0, 0, step.z * 0.65f});
    }
    const Vec3 low{width / 2, 0, 0};
    const Vec3 high{width / 2, climb.y, run};
    const Vec3 hand = kUp * 0.55f;
    // Only the side at +x is built; the mirror adds the other.
    flight += (Rod(low, high, 0.07f, rail) + Tube({low, low + hand, high + hand, high}, 0.04f, rail, 5)).MirroredX();
    // The flight has been built climbing towards +z from the origin, so it is turned first and
    // moved to the foot last.
    return flight.Turned(LookRotation(Flat(climb))).At(foot);
}

Model Chute(const Line& line, const Paint& paint, float width) {
    const float w = width / 2;
    // Goes along the raised lips and the floor, then back underneath. The floor is 0.34 narrower
    // than the width, which must therefore be larger than that.
    return Sweep({{-w, 0.2f},
                  {0.08f - w, 0.22f},
                  {0.17f - w, 0},
                  {w - 0.17f, 0},
                  {w - 0.08f, 0.22f},
                  {w, 0.2f},
                  {w - 0.1f, -0.09f},
                  {0.1f - w, -0.09f}},
                 line, paint)
        .Glossy(0.5f);
}

Model Stilts(const Line& line, int step, Color color, float radius) {
    Model posts;
    // The step must be at least 1, or the loop would not move on.
    for (std::size_t i = 0; i < line.size(); i += static_cast<std::size_t>(step)) {
        // Low points need no post. The top stops 0.08 below the line, which for a Chute is inside
        // its 0.09 thick floor, so it does not show through.
        if (line[i].y > 0.3f) posts += Rod(Flat(line[i]), line[i] - kUp * 0.08f, radius, color, 5);
    }
    return posts;
}

} // namespace content
