#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace content {

/// A closed figure that does not cross itself, in either direction. Those below are centred and point up.
using Outline = std::vector<engine::Vec2>;
/// An open line in space.
using Line = std::vector<engine::Vec3>;

Outline CircleOutline(float radius, int sides = 16);
Outline RoundedRectOutline(engine::Vec2 size, float cornerRadius, int cornerSteps = 3);
Outline StarOutline(float radius, int points = 5, float innerRatio = 0.5f);
/// A ring of round petals: a flower, a cloud, a scalloped plate.
Outline FlowerOutline(float radius, int petals = 5, float innerRatio = 0.55f);
Outline HeartOutline(float radius);
/// A moon that opens towards +x.
Outline CrescentOutline(float radius);
/// A pointed leaf or petal from the origin up to `length`.
Outline LeafOutline(float width, float length);
/// A doorway standing on the origin, with a round top.
Outline ArchOutline(float width, float height);

Outline Anticlockwise(Outline outline);
/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);
/// The smallest convex outline around the points, anticlockwise.
Outline ConvexHull(std::vector<engine::Vec2> points);
/// The part of a figure inside a rectangle.
Outline ClippedTo(const Outline& figure, const engine::Rect& rect);
/// The part of a figure inside a convex outline that runs anticlockwise.
Outline ClippedTo(const Outline& figure, const Outline& convex);
/// Anticlockwise, with every edge moved outwards, or inwards by a negative amount.
Outline Grown(const Outline& figure, float by);
/// Turned clockwise about the origin, then moved.
Outline Moved(Outline outline, engine::Vec2 offset, float yaw = 0);

/// `count` evenly spaced points of a smooth curve through the given ones.
Line Smooth(Line points, int count, bool closed = false);
/// Points of a level circle about the y axis, from +z towards +x, rising by `rise` on the way: an arc or a helix.
Line Arc(float radius, float fromDegrees, float toDegrees, int count, float rise = 0);
/// Points of a rope that hangs between two places. A negative sag makes an arch.
Line Hanging(engine::Vec3 from, engine::Vec3 to, float sag, int count = 7);

} // namespace content
