/*
 * Runs a line or a smooth curve through points and finds places on it by distance travelled, so
 * that even steps of the fraction give nearly even speed. The constructor samples OnSegment and
 * adds up the distances; At searches that table and calls OnSegment again for the exact place.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSamplesPerCurve = 10;

} // namespace

Path::Path(std::vector<Vec3> through, PathShape shape, bool closed)
    : points(std::move(through)),
      shape(shape),
      closed(closed),
      samplesPerSegment(shape == PathShape::Linear ? 1 : kSamplesPerCurve),
      distances{0} {
    if (points.empty()) throw std::invalid_argument("A path needs a point");
    Vec3 previous = points.front();
    // A closed path has one more segment, from the last point back to the first.
    for (int segment = 0; segment < PointCount() - (closed ? 0 : 1); ++segment) {
        for (int sample = 1; sample <= samplesPerSegment; ++sample) {
            const Vec3 point = OnSegment(segment, static_cast<float>(sample) / static_cast<float>(samplesPerSegment));
            distances.push_back(distances.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

Vec3 Path::At(float fraction) const {
    const float distance = Clamp01(fraction) * Length();
    const auto after = std::ranges::upper_bound(distances, distance);
    // Reached at the full length, and at once when the path has no length.
    if (after == distances.end()) return closed ? points.front() : points.back();

    const int sample = static_cast<int>(after - distances.begin()) - 1;
    // The entry found is strictly greater than the one before it, so the divisor is never zero,
    // even where points coincide. With distances 0, 4 and 10, a fraction of 0.5 means 5, which
    // lies 1/6 into the second sample.
    const float within = (distance - after[-1]) / (after[0] - after[-1]);
    return OnSegment(sample / samplesPerSegment,
                     (static_cast<float>(sample % samplesPerSegment) + within) / static_cast<float>(samplesPerSegment));
}

Vec3 Path::DirectionAt(float fraction) const {
    constexpr float kStep = 0.002f;
    // A closed path wraps, so 1.002 looks at 0.002; on an open one At clamps, and the difference
    // becomes one-sided at the ends.
    const auto around = [this](float f) { return At(closed ? f - std::floor(f) : f); };
    return Normalized(around(Clamp01(fraction) + kStep) - around(Clamp01(fraction) - kStep));
}

float Path::FractionOf(int point) const {
    // On a closed path the index one past the last point is valid too and gives the full length.
    const float distance = distances.at(static_cast<std::size_t>(point) * static_cast<std::size_t>(samplesPerSegment));
    return Length() > 0 ? distance / Length() : 0;
}

Vec3 Path::OnSegment(int segment, float t) const {
    const Vec3 from = ControlPoint(segment);
    const Vec3 to = ControlPoint(segment + 1);
    // Between equal points the cubic could swing out and back, so the path stays put.
    if (shape == PathShape::Linear || from == to) return Lerp(from, to, t);

    // The slope at a point is half the way between its neighbours. Adjoining segments share it, so
    // the curve has no corner there.
    const Vec3 leaving = (to - ControlPoint(segment - 1)) * 0.5f;
    const Vec3 arriving = (ControlPoint(segment + 2) - from) * 0.5f;
    const Vec3 span = to - from;
    return from +
           (leaving + (span * 3.0f - leaving * 2.0f - arriving + (leaving + arriving - span * 2.0f) * t) * t) * t;
}

Vec3 Path::ControlPoint(int index) const {
    const int count = PointCount();
    // Closed, index -1 of three points is the last; open, the end point stands in for its missing
    // neighbour.
    return points[static_cast<std::size_t>(closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
}

} // namespace engine
