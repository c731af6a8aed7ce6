#pragma once

#include "content/kit/Model.h"
#include "content/kit/Outlines.h"

// The shapes that every model is made of. They stand on the origin, except those said to be centred. Triangle counts
// are for the defaults; a whole view should stay under 60,000, so give small things few sides.
namespace content {

/// One colour, or several that take turns.
struct Paint {
    enum class Pattern { Stripes, Bands };

    Paint(engine::Color color) : colors{color} {}
    Paint(Pattern pattern, std::vector<engine::Color> colors, int width)
        : pattern(pattern), colors(std::move(colors)), width(width) {}

    engine::Color At(std::size_t around, std::size_t along) const;

    Pattern pattern = Pattern::Bands;
    std::vector<engine::Color> colors;
    int width = 1;
};

/// Changes every `width` sides round a lathe, tube or sweep, as on a circus tent.
inline Paint Stripes(std::vector<engine::Color> colors, int width = 1) {
    return {Paint::Pattern::Stripes, std::move(colors), width};
}
/// Changes every `width` steps along the profile or line, as on a lighthouse.
inline Paint Bands(std::vector<engine::Color> colors, int width = 1) {
    return {Paint::Pattern::Bands, std::move(colors), width};
}

/// A box with softly bevelled edges: 44 triangles, or 12 with a bevel of 0 for planks and other small fry.
Model Box(engine::Vec3 size, engine::Color color, float bevel = 0.05f);
/// A profile of (radius, height) turned about the y axis. List it up the outside; carry on down the inside for a cup.
/// Sharp bends stay sharp, and six sides or fewer are flat.
Model Lathe(const std::vector<engine::Vec2>& profile, const Paint& paint, int sides = 12);
/// Open underneath, with a bevelled top edge.
Model Cylinder(float radius, float height, const Paint& paint, int sides = 12, float bevel = 0.04f);
Model Cone(float radius, float height, const Paint& paint, int sides = 12);
/// The upper half of a ball.
Model Dome(float radius, const Paint& paint, int sides = 12);
/// Centred; about sides x sides triangles. Scale it for an egg.
Model Sphere(float radius, const Paint& paint, int sides = 10);
Model Capsule(float radius, float height, const Paint& paint, int sides = 8);
/// A centred ring that lies flat.
Model Torus(float radius, float thickness, const Paint& paint, int sides = 16, int tubeSides = 6);

/// An outline in x and y, made `depth` thick about z = 0 and bevelled on both faces: a sign, a wing, a cut-out.
Model Extrude(const Outline& outline, float depth, engine::Color color, float bevel = 0.02f);
/// An outline in x and z, raised to `height` and bevelled on top: a platform, a flower bed.
Model Slab(const Outline& outline, float height, engine::Color color, float bevel = 0.04f);
/// An outline in x and z with no thickness, facing up: a marking on the ground.
Model Patch(const Outline& outline, engine::Color color);

/// A round tube along a line, with closed ends. A `taper` below 1 thins it towards its end, as a tail or a horn.
Model Tube(const Line& line, float radius, const Paint& paint, int sides = 6, float taper = 1);
/// A straight tube.
Model Rod(engine::Vec3 from, engine::Vec3 to, float radius, const Paint& paint, int sides = 6);
/// A section in (right, up) carried upright along a line: a slide, a track, a kerb. Repeat the first point to close it.
Model Sweep(const Outline& section, const Line& line, const Paint& paint);

} // namespace content
