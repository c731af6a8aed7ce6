/*
 * Computes flat outlines and lines in space, mostly by sampling a function of t from 0 towards 1.
 * Closed figures stop one step short of 1, since the end would repeat the first point, while open
 * lines include both ends. The shapes do not all run the same way round, so code that needs a
 * direction either sets it with the signed area, as growing does, or asks it of the caller, as
 * clipping does of its window.
 */
#include "content/kit/Outlines.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/Path.h"

using namespace engine;

namespace content {
namespace {

/// Clockwise from straight up.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// `at(i / steps)` for each i below `count`.
template <class Function>
auto Sample(int count, int steps, Function at) {
    std::vector<decltype(at(0.0f))> points;
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // The floor on `steps` lets an open line of one point, which passes 0 steps, yield its start.
    for (int i = 0; i < count; ++i)
        points.push_back(at(static_cast<float>(i) / static_cast<float>(std::max(steps, 1))));
    return points;
}

} // namespace

Outline CircleOutline(float radius, int sides) {
    return Sample(sides, sides, [=](float t) { return Heading(360 * t) * radius; });
}

Outline RoundedRectOutline(Vec2 size, float cornerRadius, int cornerSteps) {
    // Kept just under half the shorter side, so that neighbouring corners do not meet: 1 by 0.5
    // allows at most 0.2495.
    const float radius = std::min({cornerRadius, size.x * 0.499f, size.y * 0.499f});
    Outline outline;
    for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec2 center = glm::sign(Heading(quarter + 45)) * (size * 0.5f - radius);
        const auto corner =
            Sample(cornerSteps + 1, cornerSteps, [&](float t) { return center + Heading(quarter + 90 * t) * radius; });
        outline.insert(outline.end(), corner.begin(), corner.end());
    }
    return outline;
}

Outline StarOutline(float radius, int points, float innerRatio) {
    Outline outline = CircleOutline(radius, 2 * points);
    // Even points stay out as tips, the first straight up; odd ones are drawn in as notches.
    for (std::size_t i = 1; i < outline.size(); i += 2) outline[i] *= innerRatio;
    return outline;
}

Outline FlowerOutline(float radius, int petals, float innerRatio) {
    return Sample(6 * petals, 6 * petals, [=](float t) {
        // 1 at the middle of a petal and 0 at the notch. The root makes petals full and notches
        // sharp: at an inner ratio of 0.55 the samples run 1, 0.97, 0.87, 0.55.
        const float fullness = std::sqrt(std::abs(std::cos(t * kPi * static_cast<float>(petals))));
        return Heading(360 * t) * radius * Lerp(innerRatio, 1.0f, fullness);
    });
}

Outline HeartOutline(float radius) {
    return Sample(20, 20, [=](float t) {
        const float a = 2 * kPi * t;
        const float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
        // The curve spans 16 to either side and about -17 to 12 in height, so 2.5 centres it and
        // the division makes `radius` its half width.
        return Vec2{16 * std::pow(std::sin(a), 3.0f), y + 2.5f} * (radius / 16);
    });
}

Outline CrescentOutline(float radius) {
    Outline outline = Sample(13, 12, [=](float t) { return Heading(Lerp(140.0f, 400.0f, t)) * radius; });
    for (int i = 1; i < 8; ++i) {
        // The inner edge runs back from horn to horn on a smaller circle set towards +x. Its two
        // ends are left out, as they all but coincide with the outer arc's.
        outline.push_back((Vec2{0.42f, 0} + Heading(Lerp(376.0f, 164.0f, static_cast<float>(i) / 8)) * 0.78f) * radius);
    }
    return outline;
}

Outline LeafOutline(float width, float length) {
    return Sample(8, 8,
                  [=](float t) { return Vec2{std::sin(2 * kPi * t) * width / 2, (1 - std::abs(1 - 2 * t)) * length}; });
}

Outline ArchOutline(float width, float height) {
    // A height below half the width would put the round top's ends under the feet; the floor holds
    // them just above, and the arch comes out taller than asked.
    const Vec2 center{0, std::max(height - width / 2, 0.001f)};
    Outline outline = Sample(9, 8, [=](float t) { return center + Heading(180 * t - 90) * (width / 2); });
    outline.insert(outline.end(), {{width / 2, 0}, {-width / 2, 0}});
    return outline;
}

Outline Anticlockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        twice += outline[i].x * next.y - outline[i].y * next.x;
    }
    return twice / 2;
}

Outline ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3) return {};
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        // Strictly greater, so points along a straight edge and duplicates drop out.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    // The lower chain from left to right, then the upper one back.
    Outline hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        // Each chain ends on the point that starts the other, so it is dropped here. Reversing the
        // points lets the same loop build the upper chain.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline ClippedTo(const Outline& figure, const Rect& rect) {
    const Vec2 high = rect.Max();
    return ClippedTo(figure, Outline{rect.min, {high.x, rect.min.y}, high, {rect.min.x, high.y}});
}

Outline ClippedTo(const Outline& figure, const Outline& convex) {
    Outline clipped = figure;
    // One edge of the window at a time: keep what lies on its inner side, and where the figure crosses it.
    for (std::size_t edge = 0; edge < convex.size() && !clipped.empty(); ++edge) {
        const Vec2 from = convex[edge];
        const Vec2 along = convex[(edge + 1) % convex.size()] - from;
        // Positive to the left of the edge, which is inside only if the window runs anticlockwise.
        const auto side = [&](Vec2 point) { return along.x * (point.y - from.y) - along.y * (point.x - from.x); };
        const Outline before = std::exchange(clipped, {});
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Vec2 here = before[i];
            const Vec2 next = before[(i + 1) % before.size()];
            const float sideHere = side(here);
            const float sideNext = side(next);
            if (sideHere >= 0) clipped.push_back(here);
            // With sides 3 and -1 the crossing lies 3/4 of the way. The signs differ here, so the
            // divisor is not zero.
            if ((sideHere >= 0) != (sideNext >= 0))
                clipped.push_back(glm::mix(here, next, sideHere / (sideHere - sideNext)));
        }
    }
    return clipped;
}

Outline Grown(const Outline& figure, float by) {
    const Outline outline = Anticlockwise(figure);
    Outline grown;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = Normalized(outline[(i + 1) % count] - outline[i]);
        // Moves a corner so that both its edges shift by `by`: a right angle goes by that much
        // along each axis. The floor takes over at turns sharper than 120 degrees and keeps a
        // corner from moving more than twice `by`.
        const Vec2 along = (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
        grown.push_back(outline[i] + Vec2{along.y, -along.x} * by);
    }
    return grown;
}

Outline Moved(Outline outline, Vec2 offset, float yaw) {
    const Vec2 ahead = Heading(yaw);
    for (Vec2& point : outline) point = offset + Vec2{ahead.y, -ahead.x} * point.x + ahead * point.y;
    return outline;
}

Line Smooth(Line points, int count, bool closed) {
    const Path path(std::move(points), PathShape::CatmullRom, closed);
    return Sample(count, closed ? count : count - 1, [&](float t) { return path.At(t); });
}

Line Arc(float radius, float fromDegrees, float toDegrees, int count, float rise) {
    return Sample(count, count - 1, [=](float t) {
        const Vec2 place = Heading(Lerp(fromDegrees, toDegrees, t)) * radius;
        return Vec3{place.x, rise * t, place.y};
    });
}

Line Hanging(Vec3 from, Vec3 to, float sag, int count) {
    // 4t(1 - t) is 0 at both ends and 1 halfway, so `sag` is the drop at the middle.
    return Sample(count, count - 1, [=](float t) { return Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t)); });
}

} // namespace content
