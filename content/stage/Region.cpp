/*
 * Answers how far a point lies from a shape and whether a disc touches a set of shapes. Everything
 * rests on DistanceTo, whose sign tells inside from outside; Region puts a cheap box test before
 * it.
 */
#include "content/stage/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace content {

// Needs at least one corner. The last corner is joined to the first, so outlines are not closed by
// repeating a point.
float DistanceTo(const Outline& outline, Vec2 point) {
    float nearestSquared = std::numeric_limits<float>::max();
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 edge = to - from;
        // The small floor avoids dividing by zero when two corners coincide.
        const Vec2 gap =
            point - from - edge * Clamp01(glm::dot(point - from, edge) / std::max(glm::dot(edge, edge), 1e-9f));
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
        // Counts crossings of a ray towards +x. Level edges fail the first test, so edge.y is
        // never zero here.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            inside = !inside;
        from = to;
    }
    return std::sqrt(nearestSquared) * (inside ? -1.0f : 1.0f);
}

std::vector<EdgePoint> AlongEdge(const Outline& figure, float spacing) {
    const Outline outline = Anticlockwise(figure);
    std::vector<EdgePoint> points;
    float next = spacing / 2;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const float length = glm::distance(from, to);
        const Vec2 along = Normalized(to - from);
        for (; next < length; next += spacing) points.push_back({from + along * next, {along.y, -along.x}});
        // The remainder carries round the corner: with spacing 1, a side of 2.2 has points at 0.5
        // and 1.5, and the next side starts at 0.3.
        next -= length;
        from = to;
    }
    return points;
}

Region::Region(const std::vector<Outline>& outlines) {
    for (const Outline& outline : outlines) Add(outline);
}

void Region::Add(Outline outline) {
    Piece piece{{}, outline.at(0), outline.at(0)};
    for (const Vec2 point : outline) {
        piece.min = glm::min(piece.min, point);
        piece.max = glm::max(piece.max, point);
    }
    piece.outline = std::move(outline);
    pieces.push_back(std::move(piece));
}

bool Region::Touches(Vec2 center, float radius) const {
    const auto touchesPiece = [&](const Piece& piece) {
        // Negative on both axes inside the box, so negative radii work here too.
        const Vec2 gap = glm::max(piece.min - center, center - piece.max);
        return std::max(gap.x, gap.y) < radius && DistanceTo(piece.outline, center) < radius;
    };
    const auto touchesDisc = [&](Vec3 disc) { return glm::distance(center, Vec2{disc}) < disc.z + radius; };
    return std::ranges::any_of(pieces, touchesPiece) || std::ranges::any_of(discs, touchesDisc);
}

} // namespace content
