/*
 * Implements the rotation, vector and box arithmetic declared in the header. Degrees become
 * radians only around the trigonometric calls. Directions too short to normalize become zero,
 * which the rotation builders test for and answer with a fallback rather than NaN.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    // The second fmod matters for tiny negative angles: adding 360 can round to exactly 360, which
    // must come out as 0.
    return wrapped < 0 ? std::fmod(wrapped + 360, 360.0f) : wrapped;
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vector{0};
}

} // namespace

// Each factor is multiplied on the right, so the last one, roll, acts on a vector first. Zero
// angles skip their factor.
Quat Euler(Vec3 degrees) {
    Quat rotation = degrees.y == 0 ? kNoRotation : glm::angleAxis(glm::radians(degrees.y), kUp);
    if (degrees.x != 0) rotation *= glm::angleAxis(glm::radians(degrees.x), kRight);
    if (degrees.z != 0) rotation *= glm::angleAxis(glm::radians(degrees.z), kForward);
    return rotation;
}

// Pitch comes from how far the forward axis dips, yaw from its heading on the ground, and roll
// from the heights of the right and up axes. Near vertical the heading vanishes, so roll stays 0
// and yaw takes the whole turn.
Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 right = rotation * kRight;
    const float level = glm::length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when `up` is zero or parallel to `forward`. Looking straight up takes -z as the
    // substitute and straight down takes +z, so x comes out as +x in both cases.
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward * -z.y : kUp, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The clamp
    // stops rounding above 1 from making acos return NaN.
    const float angle = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Wrap360(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test matters when `maxDistance` is negative, where the first test fails and the
    // division would be by zero.
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(glm::clamp<double>(value, Limits::min(), Limits::max()));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

void Bounds::Enclose(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Enclose(const Bounds& other) {
    Enclose(other.min);
    Enclose(other.max);
}

bool Bounds::Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center{matrix * Vec4{Center(), 1}};
    const Vec3 half = Extents();
    // Absolute values add up the most each axis can contribute. Half extents of 1 turned 45
    // degrees about y reach 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach{glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z};
    return {center - reach, center + reach};
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
}

} // namespace engine
