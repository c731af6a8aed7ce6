/*
 * Gathers triangles by brush into as few strokes as keep the painted result the same. AddQuad and
 * AddSprite feed AddTriangles, which stores vertices in one shared array and indices in the
 * gathering that StrokeFor picks. Settle joins those indices into one array when they are next
 * read. Arrange belongs before the first addition, since gatherings filled without it record no
 * areas to test for overlap.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {

void DrawList::Arrange(const Mat4& toScreen) { toPixels = toScreen; }

bool DrawList::Area::Overlaps(const Area& other) const {
    // Wide enough for the rounding of any rasteriser, and for a smooth edge.
    constexpr float kMargin = 1;
    // An area ending at x = 10 overlaps one starting at 10.5, but not one starting at 11.
    return low.x - kMargin < other.high.x && other.low.x - kMargin < high.x && low.y - kMargin < other.high.y &&
           other.low.y - kMargin < high.y;
}

bool DrawList::Gathering::Overlaps(const Area& area) const {
    // The bounds rule out most of the work; the single areas then let triangles through the gaps
    // between them.
    return bounds.Overlaps(area) && std::ranges::any_of(areas, [&area](const Area& own) { return own.Overlaps(area); });
}

DrawList::Area DrawList::AreaOf(std::span<const FlatVertex> newVertices) const {
    constexpr float kEverywhere = std::numeric_limits<float>::max();
    // Nearer than this to the eye's plane, or behind it, a point may be anywhere on the screen.
    constexpr float kNearest = 1e-4f;
    Area area{Vec2{kEverywhere}, Vec2{-kEverywhere}};
    for (const FlatVertex& vertex : newVertices) {
        const Vec4 seen = *toPixels * Vec4{vertex.position, 1};
        // An area without limits overlaps whatever is compared with it, so nothing is moved past
        // these triangles.
        if (seen.w < kNearest) return {Vec2{-kEverywhere}, Vec2{kEverywhere}};
        const Vec2 pixel = Vec2{seen} / seen.w;
        area = {glm::min(area.low, pixel), glm::max(area.high, pixel)};
    }
    return area;
}

DrawList::Gathering& DrawList::StrokeFor(const Brush& brush, const Area& area) {
    // Goes from the newest back. The brush is compared before the overlap because triangles that
    // join a stroke are painted after those already in it. With strokes A, B and new triangles for
    // A, they join A only if they miss B.
    for (std::size_t i = gathered; i-- > 0;) {
        if (gatherings[i].brush == brush) return gatherings[i];
        // Once past this one, the new triangles would be painted under it.
        if (!toPixels || gatherings[i].Overlaps(area)) break;
    }
    // Beyond `gathered` may lie a gathering that Clear has emptied, whose vectors still have their
    // capacity.
    if (gathered == gatherings.size()) gatherings.emplace_back();
    Gathering& made = gatherings[gathered++];
    made.brush = brush;
    made.bounds = area;
    return made;
}

void DrawList::AddTriangles(const Brush& brush, std::span<const FlatVertex> newVertices,
                            std::span<const std::uint32_t> newIndices) {
    if (newIndices.empty()) return;
    // Checked before anything is stored, so that a throw leaves the list as it was.
    for (const std::uint32_t index : newIndices) {
        if (index >= newVertices.size()) throw std::out_of_range("A triangle names a vertex that is not there");
    }
    const Area area = toPixels ? AreaOf(newVertices) : Area{};
    Gathering& stroke = StrokeFor(brush, area);
    if (toPixels) {
        stroke.areas.push_back(area);
        stroke.bounds = {glm::min(stroke.bounds.low, area.low), glm::max(stroke.bounds.high, area.high)};
    }
    // Taken before the vertices are appended: with 4 held already, the new index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : newIndices) stroke.indices.push_back(base + index);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    settled = false;
}

void DrawList::AddQuad(const Brush& brush, const std::array<FlatVertex, 4>& corners) {
    constexpr std::array<std::uint32_t, 6> kHalves{0, 1, 2, 0, 2, 3};
    AddTriangles(brush, corners, kHalves);
}

void DrawList::AddSprite(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    const Pixel pixel = ToPixel(color);
    const Vec2 low = uv.min;
    const Vec2 high = uv.Max();
    AddQuad(brush, {{{center - right - up, low, pixel},
                     {center - right + up, {low.x, high.y}, pixel},
                     {center + right + up, high, pixel},
                     {center + right - up, {high.x, low.y}, pixel}}});
}

void DrawList::Cover() {
    // Clear forgets the arrangement and the cover, so the one is put back and the other set after
    // it.
    const std::optional<Mat4> arrangement = toPixels;
    Clear();
    toPixels = arrangement;
    covers = true;
}

void DrawList::Clear() {
    vertices.clear();
    toPixels.reset();
    covers = false;
    for (std::size_t i = 0; i < gathered; ++i) {
        // The brush holds its picture.
        gatherings[i].brush = {};
        gatherings[i].indices.clear();
        gatherings[i].areas.clear();
    }
    gathered = 0;
    indices.clear();
    strokes.clear();
    // Empty indices and strokes already match an empty list.
    settled = true;
}

const std::vector<std::uint32_t>& DrawList::Indices() const {
    Settle();
    return indices;
}

const std::vector<DrawList::Stroke>& DrawList::Strokes() const {
    Settle();
    return strokes;
}

void DrawList::Settle() const {
    // Only an addition since the last call makes this rebuild, which also changes the vectors that
    // Indices and Strokes handed out earlier.
    if (std::exchange(settled, true)) return;
    indices.clear();
    strokes.clear();
    for (std::size_t i = 0; i < gathered; ++i) {
        const Gathering& gathering = gatherings[i];
        // Each stroke starts where the indices so far end: strokes of 6 and 12 indices start at 0
        // and 6.
        strokes.push_back({gathering.brush, static_cast<std::uint32_t>(indices.size()),
                           static_cast<std::uint32_t>(gathering.indices.size())});
        indices.insert(indices.end(), gathering.indices.begin(), gathering.indices.end());
    }
}

} // namespace engine
