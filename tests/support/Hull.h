/*
 * Sorts the points, then walks them twice, rightwards for the lower chain and back for the upper,
 * dropping corners that do not turn left.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

/// The smallest convex outline round points on the ground plan, anticlockwise.
inline std::vector<engine::Vec2> HullOf(std::vector<engine::Vec2> points) {
    std::ranges::sort(points, [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<engine::Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // Keeps the second pass from popping the first chain's corners.
        const std::size_t start = hull.size();
        // A turn of 0 pops too, so of (0,0), (1,0), (2,0) the middle one goes.
        for (const engine::Vec2 point : points) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // The end of one chain starts the other, so it is left out here.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}
