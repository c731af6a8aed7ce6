/*
 * Turns flat outlines, profiles and lines into triangle meshes. The helpers in the unnamed
 * namespace first make edges that carry a normal at each end; Revolve then turns those edges about
 * the y axis, Loft carries them from station to station, and Prism gives a figure depth. AddQuad
 * collects the surface as loose vertices and Welded joins equal ones afterwards, so normals must
 * be settled before a quad is made. The public shapes choose a profile, limit its sizes and decide
 * which bends stay sharp.
 */
#include "content/kit/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace engine;

namespace content {
namespace {

/// The cosine of the sharpest bend that is still shaded smoothly.
constexpr float kSmoothBend = 0.45f;
constexpr int kMostFlatSides = 6;

/// A piece of a profile or outline, with the normal at each end.
struct Edge {
    Vec2 from;
    Vec2 to;
    Vec2 fromNormal;
    Vec2 toNormal;
};

/// Where a section stands on its way along a line.
struct Station {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    float scale = 1;

    // Leaves out the scale, so that a normal keeps its length however much a tube tapers. Only
    // Point applies it.
    Vec3 Direction(Vec2 v) const { return right * v.x + up * v.y; }
    Vec3 Point(Vec2 v) const { return position + Direction(v) * scale; }
};

// Positive when b points to the left of a, zero when the two are in line.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Outside lies to the right of the way the points run.
Vec2 NormalOf(Vec2 from, Vec2 to) { return Normalized(Vec2{to.y - from.y, from.x - to.x}); }

// Works in two passes: first flat normals, then shared ones at the joins that are gentle enough.
// At the default limit a bend of 60 degrees (cosine 0.5) is smoothed and one of 90 (cosine 0)
// stays sharp; a limit of -1 smooths even the sharpest bends.
std::vector<Edge> EdgesOf(const Outline& points, bool closed, float smoothBend = kSmoothBend) {
    std::vector<Edge> edges;
    // An open run has one edge fewer than points. Adding on the left keeps this right for no
    // points at all, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        const Vec2 to = points[(i + 1) % points.size()];
        const Vec2 normal = NormalOf(points[i], to);
        // An edge without a direction would spoil its neighbours' normals, so it is left out.
        // There may thus be fewer edges than points.
        if (normal != Vec2{0}) edges.push_back({points[i], to, normal, normal});
    }
    // Each join changes the end of one edge and the start of the next, which no other join
    // touches. The test therefore always sees flat normals, and the order of the joins does not
    // matter.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < edges.size(); ++i) {
        Edge& edge = edges[i];
        Edge& next = edges[(i + 1) % edges.size()];
        if (glm::dot(edge.toNormal, next.fromNormal) < smoothBend) continue;
        // The longer face has the say, so that a bevel rounds off a flat face without bending it.
        edge.toNormal = next.fromNormal = Normalized(edge.toNormal * glm::distance(edge.from, edge.to) +
                                                     next.fromNormal * glm::distance(next.from, next.to));
    }
    return edges;
}

/// Clips ears off an anticlockwise outline.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // A run of misses longer than the points left means that a whole round found no ear. The loop
    // then gives up, so an outline that crosses itself yields fewer triangles instead of hanging.
    // A simple outline of n points gives n - 2.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses <= left.size(); i = (i + 1) % left.size()) {
        const std::uint32_t ear[] = {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        // Points that coincide with a corner do not count, or a repeated point would block its own
        // ear.
        const auto covers = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A negative turn is a hollow corner. A straight one passes, and goes as a triangle
        // without area.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, covers)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
        // The next point slides into place i and the loop then steps past it, which spreads the
        // cuts round the outline rather than fanning them from one corner.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

/// The corners go round the quad. Where two coincide it is a triangle.
void AddQuad(Model& model, const Vertex (&corners)[4]) {
    const auto first = static_cast<std::uint32_t>(model.vertices.size());
    for (std::size_t i = 0; i < 4; ++i) {
        // Drops a corner that lies on the next one. At the tip of a cone the last two coincide, so
        // three vertices remain. The positions must be exactly equal for this to work.
        if (corners[i].position != corners[(i + 1) % 4].position) model.vertices.push_back(corners[i]);
    }
    // A fan from the first vertex: 0 1 2 and 0 2 3 for a quad, one triangle for three vertices,
    // and none for fewer.
    for (std::uint32_t i = first + 2; i < model.vertices.size(); ++i)
        model.indices.insert(model.indices.end(), {first, i - 1, i});
}

/// Makes equal vertices of neighbouring quads one, which halves what is drawn.
Model Welded(const Model& loose) {
    // Equal vertices come from quads made shortly after one another, so a short search finds many
    // of them and keeps the cost in step with the vertex count. A twin further back is merely
    // stored twice.
    constexpr std::size_t kLookBack = 64;
    Model welded;
    std::vector<std::uint32_t> places;
    for (const Vertex& vertex : loose.vertices) {
        const auto recent =
            welded.vertices.end() - static_cast<std::ptrdiff_t>(std::min(welded.vertices.size(), kLookBack));
        const auto twin = std::find_if(recent, welded.vertices.end(), [&](const Vertex& other) {
            return other.position == vertex.position && other.normal == vertex.normal && other.color == vertex.color;
        });
        // Without a twin this is the index that the vertex is about to get. It has to be worked
        // out before push_back, which may invalidate both iterators.
        places.push_back(static_cast<std::uint32_t>(twin - welded.vertices.begin()));
        if (twin == welded.vertices.end()) welded.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : loose.indices) welded.indices.push_back(places[index]);
    return welded;
}

// The outline must be anticlockwise, as Triangulate needs it. Vertices follow the order of the
// outline, so the triangles' indices fit them unchanged.
Model Face(const Outline& outline, const Station& at, Vec3 normal, Color color) {
    Model face{.indices = Triangulate(outline)};
    for (const Vec2 point : outline) face.vertices.push_back({at.Point(point), normal, color});
    return face;
}

// Joins each station to the next with one quad per edge, then closes the ends. Where a taper of 0
// shrinks the last section to a point, AddQuad turns the last quads into triangles.
Model Loft(const Outline& section, const std::vector<Station>& stations, const Paint& paint, float smoothBend) {
    const Outline outline = Anticlockwise(section);
    const std::vector<Edge> edges = EdgesOf(outline, true, smoothBend);
    Model model;
    for (std::size_t along = 0; along + 1 < stations.size(); ++along) {
        const Station& a = stations[along];
        const Station& b = stations[along + 1];
        for (std::size_t around = 0; around < edges.size(); ++around) {
            const Edge& edge = edges[around];
            const Color color = paint.At(around, along);
            AddQuad(model, {{a.Point(edge.from), a.Direction(edge.fromNormal), color},
                            {a.Point(edge.to), a.Direction(edge.toNormal), color},
                            {b.Point(edge.to), b.Direction(edge.toNormal), color},
                            {b.Point(edge.from), b.Direction(edge.fromNormal), color}});
        }
    }
    model = Welded(model);
    // A line that ends where it began is a ring and has no ends to close. Fewer than two stations
    // give an empty model, and leaving here also keeps size() - 2 below from wrapping.
    if (stations.size() < 2 || stations.front().position == stations.back().position) return model;
    // The crosses are taken in opposite orders so that the two faces look away from each other,
    // out of the ends.
    model += Face(outline, stations.front(), glm::cross(stations.front().up, stations.front().right), paint.At(0, 0));
    return model + Face(outline, stations.back(), glm::cross(stations.back().right, stations.back().up),
                        paint.At(0, stations.size() - 2));
}

/// Upright stations keep their right hand level; the others twist as little as they can.
std::vector<Station> StationsOf(const Line& line, bool upright) {
    // Two equal points are no loop: it takes a third to enclose anything.
    const bool closed = line.size() > 2 && line.front() == line.back();
    std::vector<Station> stations;
    for (std::size_t i = 0, last = line.size() - 1; i < line.size(); ++i) {
        // On a closed line the first and last points are the same place, so both skip their double
        // and look at the same two neighbours. An open end uses itself, and only its one segment
        // counts.
        const Vec3 before = line[i > 0 ? i - 1 : (closed ? last - 1 : 0)];
        const Vec3 after = line[i < last ? i + 1 : (closed ? 1 : last)];
        // Adding unit directions halves the bend whatever the lengths of the segments: from +x
        // into +z the section stands at 45 degrees.
        const Vec3 heading = Normalized(line[i] - before) + Normalized(after - line[i]);
        // Taking the previous station's up as the hint carries the section on from there, so it
        // does not flip where the line runs steeply.
        const Quat turn = LookRotation(heading, upright || stations.empty() ? kUp : stations.back().up);
        stations.push_back({line[i], turn * kRight, turn * kUp});
    }
    return stations;
}

/// An outline in x and y between z = 0 and z = -depth. The face at -depth is bevelled; the other is left open.
Model Prism(const Outline& figure, float depth, Color color, float bevel) {
    const Outline outline = Anticlockwise(figure);
    // Keeps the shoulder from passing z = 0. A depth of 0.15 with a bevel of 0.08 has straight
    // sides down to -0.07 and slopes from there to -0.15.
    bevel = std::min(bevel, depth);
    const Outline inset = Grown(outline, -bevel);
    const float shoulder = bevel - depth;
    const auto insetOf = [&](Vec2 point) {
        // Finds a point's inset by its place in the outline. This relies on edges holding exact
        // copies of the points, and on Grown returning one point for each, in the same order.
        return Vec3{inset[static_cast<std::size_t>(std::ranges::find(outline, point) - outline.begin())], -depth};
    };
    Model rim;
    for (const Edge& edge : EdgesOf(outline, true)) {
        const Vertex from{{edge.from, shoulder}, {edge.fromNormal, 0}, color};
        const Vertex to{{edge.to, shoulder}, {edge.toNormal, 0}, color};
        AddQuad(rim, {{{edge.from, 0}, from.normal, color}, {{edge.to, 0}, to.normal, color}, to, from});
        // The normals go from sideways at the shoulder to straight out at the face, so the bevel
        // is shaded as a curve.
        AddQuad(rim, {from, to, {insetOf(edge.to), -kForward, color}, {insetOf(edge.from), -kForward, color}});
    }
    // The outline decides the triangles: its inset may cross itself in a tight corner.
    Model face = Face(outline, {kForward * -depth, kRight, kUp}, -kForward, color);
    // Moves the corners in to the inset but keeps the triangles found for the outline.
    for (std::size_t i = 0; i < inset.size(); ++i) face.vertices[i].position = {inset[i], -depth};
    return Welded(rim) + face;
}

/// (radius, height) points of a ball between two latitudes.
Outline Meridian(float radius, float fromDegrees, float toDegrees, int steps, float centerHeight = 0) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const float latitude =
            glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        // The cosine of 90 degrees is not quite 0 in floats. A pole has to lie exactly on the axis
        // for AddQuad to see its corners coincide and for Rounded to recognise it.
        const float across = std::cos(latitude);
        profile.emplace_back(std::abs(across) < 1e-4f ? 0 : across * radius,
                             centerHeight + std::sin(latitude) * radius);
    }
    return profile;
}

// Points are (radius, height), and a profile listed upwards has its outside away from the axis:
// from (1, 0) to (1, 2) the normal is (1, 0). The spokes have length 1, so they turn a normal
// without stretching it.
Model Revolve(std::vector<Edge> edges, const Paint& paint, int sides) {
    const Outline spokes = CircleOutline(1, sides);
    Model model;
    for (std::size_t along = 0; along < edges.size(); ++along) {
        const Edge& edge = edges[along];
        for (std::size_t around = 0; around < spokes.size(); ++around) {
            const Color color = paint.At(around, along);
            const auto corner = [color](Vec2 point, Vec2 normal, Vec2 spoke) {
                return Vertex{{spoke.x * point.x, point.y, spoke.y * point.x},
                              {spoke.x * normal.x, normal.y, spoke.y * normal.x},
                              color};
            };
            const Vec2 a = spokes[around];
            const Vec2 b = spokes[(around + 1) % spokes.size()];
            AddQuad(model, {corner(edge.from, edge.fromNormal, a), corner(edge.from, edge.fromNormal, b),
                            corner(edge.to, edge.toNormal, b), corner(edge.to, edge.toNormal, a)});
        }
    }
    return Welded(model);
}

/// A lathed shape that is round everywhere, however few its sides.
Model Rounded(const Outline& profile, const Paint& paint, int sides) {
    std::vector<Edge> edges = EdgesOf(profile, false, -1);
    if (edges.empty()) return {};
    // At a pole the normal must lie along the axis, or the facets that meet there would look like
    // the tip of a cone. A dome starts at its full radius and keeps its own. The last point is
    // taken to be the top pole.
    if (edges.front().from.x == 0) edges.front().fromNormal = {0, -1};
    edges.back().toNormal = {0, 1};
    return Revolve(std::move(edges), paint, sides);
}

} // namespace

Color Paint::At(std::size_t around, std::size_t along) const {
    // With three colours and a width of 2, places 4 and 5 get the third colour and place 6 the
    // first again. Both the width and the number of colours are divisors and must be at least 1.
    return colors.at((pattern == Pattern::Stripes ? around : along) / static_cast<std::size_t>(width) % colors.size());
}

Model Box(Vec3 size, Color color, float bevel) {
    const Vec3 half = size * 0.5f;
    // The limit leaves a fifth of the shortest half side flat: a box 0.1 thick gets a bevel of at
    // most 0.04.
    const Vec3 inner = half - std::min({bevel, half.x * 0.8f, half.y * 0.8f, half.z * 0.8f});
    // Each corner has a vertex on each of its three faces; the bevels stretch between them.
    const auto corner = [&](Vec3 signs, int face) {
        Vertex vertex{signs * inner, kZero, color};
        // Pushes the vertex out to its own face. Raising the box to stand on y = 0 must come
        // after, since this line overwrites the coordinate.
        vertex.position[face] = signs[face] * half[face];
        vertex.position.y += half.y;
        vertex.normal[face] = signs[face];
        return vertex;
    };
    Model box;
    for (int x = 0; x < 3; ++x) {
        const int y = (x + 1) % 3;
        // Puts a on axis x, b on the one after it and c on the third, so three rounds of the loop
        // reach all six faces and twelve edges.
        const auto signs = [x, y](float a, float b, float c) {
            Vec3 result{c};
            result[x] = a;
            result[y] = b;
            return result;
        };
        for (const float a : {-1.0f, 1.0f}) {
            AddQuad(box, {corner(signs(a, -1, -1), x), corner(signs(a, 1, -1), x), corner(signs(a, 1, 1), x),
                          corner(signs(a, -1, 1), x)});
            if (bevel <= 0) continue;
            for (const float b : {-1.0f, 1.0f}) {
                AddQuad(box, {corner(signs(a, b, -1), x), corner(signs(a, b, 1), x), corner(signs(a, b, 1), y),
                              corner(signs(a, b, -1), y)});
                // The eight corner triangles read a and b as the true x and y signs. That holds
                // only in the first round, and later ones would make them again.
                if (x != 0) continue;
                for (const Vec3 tip : {Vec3{a, b, -1}, Vec3{a, b, 1}})
                    AddQuad(box, {corner(tip, 0), corner(tip, 1), corner(tip, 2), corner(tip, 2)});
            }
        }
    }
    return Welded(box);
}

Model Lathe(const std::vector<Vec2>& profile, const Paint& paint, int sides) {
    // Few sides are meant to look like flat faces, so the smooth normals round the axis are given
    // up for them.
    const Model model = Revolve(EdgesOf(profile, false), paint, sides);
    return sides <= kMostFlatSides ? model.Faceted() : model;
}

Model Cylinder(float radius, float height, const Paint& paint, int sides, float bevel) {
    bevel = std::min({bevel, radius * 0.5f, height * 0.5f});
    // Does not go through Lathe, so even four sides are shaded round. With a bevel of 0 the second
    // and third points coincide, EdgesOf drops the edge between them, and the right angle stays
    // sharp.
    const Outline profile{{radius, 0}, {radius, height - bevel}, {radius - bevel, height}, {0, height}};
    return Revolve(EdgesOf(profile, false), paint, sides);
}

Model Cone(float radius, float height, const Paint& paint, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, paint, sides);
}

Model Dome(float radius, const Paint& paint, int sides) {
    return Rounded(Meridian(radius, 0, 90, std::max((sides + 2) / 4, 2)), paint, sides);
}

Model Sphere(float radius, const Paint& paint, int sides) {
    // Ten sides give six rows: four of 20 triangles and two of 10 at the poles, 100 in all.
    return Rounded(Meridian(radius, -90, 90, std::max(sides / 2 + 1, 3)), paint, sides);
}

Model Capsule(float radius, float height, const Paint& paint, int sides) {
    const int steps = std::max(sides / 4, 2);
    Outline profile = Meridian(radius, -90, 0, steps, radius);
    // The halves are centred one radius from either end: at radius 0.3 and height 1, at 0.3 and
    // 0.7. A height below two radii gives a plain ball.
    for (const Vec2 point : Meridian(radius, 0, 90, steps, std::max(height - radius, radius))) profile.push_back(point);
    return Rounded(profile, paint, sides);
}

Model Torus(float radius, float thickness, const Paint& paint, int sides, int tubeSides) {
    // Anticlockwise puts the outside of the tube on the right, where the normals point.
    Outline profile = Anticlockwise(CircleOutline(thickness, tubeSides));
    for (Vec2& point : profile) point.x += radius;
    return Revolve(EdgesOf(profile, true, -1), paint, sides);
}

Model Extrude(const Outline& outline, float depth, Color color, float bevel) {
    // Half the depth is enough, as the mirror image adds the other half and the open sides meet at
    // z = 0.
    return Prism(outline, depth / 2, color, bevel).MirroredZ();
}

Model Slab(const Outline& outline, float height, Color color, float bevel) {
    return Prism(outline, height, color, bevel).Pitch(90);
}

Model Patch(const Outline& outline, Color color) {
    return Face(Anticlockwise(outline), {kZero, kRight, kForward}, kUp, color);
}

Model Tube(const Line& line, float radius, const Paint& paint, int sides, float taper) {
    std::vector<Station> stations = StationsOf(line, false);
    // Starts at 1, so a single station never divides by zero. With five stations and a taper of
    // 0.2 the middle one has a scale of 0.6.
    for (std::size_t i = 1; i < stations.size(); ++i) {
        stations[i].scale = Lerp(1.0f, taper, static_cast<float>(i) / static_cast<float>(stations.size() - 1));
    }
    return Loft(CircleOutline(radius, sides), stations, paint, -1);
}

Model Rod(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides) {
    return Tube({from, to}, radius, paint, sides);
}

Model Sweep(const Outline& section, const Line& line, const Paint& paint) {
    return Loft(section, StationsOf(line, true), paint, kSmoothBend);
}

} // namespace content
