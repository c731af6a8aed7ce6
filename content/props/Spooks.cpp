/*
 * Builds spooky pieces that props and rides place themselves, so they are returned as bare models
 * without a radius or anything that moves. Most are made as one half and mirrored, or as one part
 * copied round. Two of them bend finished shapes point by point: the carved face is wrapped round
 * the pumpkin, and the ghost's hem is waved. Glow and shading are applied to just the parts joined
 * so far, so the order of joining matters.
 */
#include "content/props/Spooks.h"

#include <cmath>

#include "content/props/Magic.h"

using namespace engine;

namespace content {

Model Pumpkin(float radius, Color rind, const Theme& theme) {
    // The profile is drawn for a radius of 1 and scaled at the end. It dips from 1.45 to 1.35 in
    // the middle, and the stalk starts at 1.3 to be rooted in that dip. Pumpkins over 0.3 get 14
    // sides, smaller ones 10.
    const Model body = Lathe({{0.55f, 0}, {1, 0.45f}, {0.98f, 1}, {0.6f, 1.45f}, {0, 1.35f}},
                             Stripes({rind, Darker(rind, 0.13f)}), radius > 0.3f ? 14 : 10);
    return (body + Lathe({{0.2f, 1.3f}, {0.12f, 1.8f}, {0, 1.8f}}, theme.leaves[0], 4)).Scaled(radius);
}

Model JackOLantern(float radius, const Theme& theme) {
    // Holes are drawn in (radians round, height) and wrapped on to the rind, each small enough to stay clear of it.
    const auto hole = [&theme](const Outline& shape) {
        Model cut = Patch(shape, theme.lamp).Glowing();
        for (Vertex& vertex : cut.vertices) {
            const Vec3 flat = vertex.position;
            // Angle 0 faces -z. The normal must be set first, as the position is worked out from
            // it.
            vertex.normal = {std::sin(flat.x), 0, -std::cos(flat.x)};
            // The point (0.36, 1.1) lands at about (0.36, 1.1, -0.95). The factor 1.02 keeps it
            // just outside the rind, whose widest radius is 1.
            vertex.position = vertex.normal * 1.02f + kUp * flat.z;
        }
        return cut;
    };
    // An eye and two pieces of mouth, for one side. Points at 0 meet their mirror image, and the
    // two mouth pieces share the edge at 0.3, so the grin has no seam.
    const Model half = hole({{0.2f, 0.8f}, {0.56f, 0.8f}, {0.36f, 1.1f}}) +
                       hole({{0, 0.66f}, {0.15f, 0.57f}, {0.3f, 0.68f}, {0.3f, 0.42f}, {0, 0.38f}}) +
                       hole({{0.3f, 0.68f}, {0.66f, 0.72f}, {0.5f, 0.5f}, {0.3f, 0.42f}});
    // The face is wrapped on a pumpkin of radius 1, so it must be scaled by the same radius as the
    // pumpkin.
    return Pumpkin(radius, theme.accents[0], theme) + half.MirroredX().Scaled(radius);
}

Model Ghost(const Theme& theme) {
    const Color sheet = Lighter(theme.cream, 0.7f);
    Model body = Lathe({{0.34f, 0.06f}, {0.28f, 0.3f}, {0.28f, 0.6f}, {0.2f, 0.8f}, {0, 0.88f}}, sheet, 10);
    for (Vertex& vertex : body.vertices) {
        // Only the lowest ring, at 0.06, is under 0.1; the next is at 0.3 and stays put.
        const bool onHem = vertex.position.y < 0.1f;
        // Five waves go round the hem. With 10 sides, neighbouring points are half a wave apart.
        // The swing of 0.06 equals the ring's height, so the hem never drops below the ground.
        if (onHem) vertex.position.y += 0.06f * std::cos(5 * std::atan2(vertex.position.x, vertex.position.z));
    }
    const Model arm = Sphere(0.08f, sheet, 5).Scaled(2, 1, 1).Roll(35).At(0.33f, 0.5f, -0.05f);
    const Model hole = Sphere(0.048f, theme.ink, 5).Scaled(1, 1.4f, 0.6f);
    // The eyes and mouth are added after the glow, so they stay dark.
    return (body + arm.MirroredX()).Glowing(0.45f) + hole.At(0.1f, 0.63f, -0.25f).MirroredX() +
           hole.At(0, 0.48f, -0.275f);
}

Model BatWing(Color color) {
    return Extrude({{0, 0.12f},
                    {0.45f, 0.45f},
                    {1, 0.1f},
                    {0.74f, 0.06f},
                    {0.62f, -0.16f},
                    {0.42f, -0.04f},
                    {0.26f, -0.24f},
                    {0, -0.14f}},
                   0.04f, color, 0);
}

Model Bat(const Theme& theme) {
    // A wing reaches 0.08 + 0.45 = 0.53 from the middle, which makes the bat about 1 across once
    // mirrored.
    const Model half = BatWing(Darker(theme.accents[1], 0.3f)).Scaled(0.45f).At(0.08f, 0, 0) +
                       Cone(0.05f, 0.14f, theme.ink, 3).At(0.06f, 0.08f, 0) +
                       Sphere(0.03f, theme.lamp, 4).Glowing().At(0.05f, 0.03f, -0.11f);
    return Sphere(0.13f, theme.ink, 6) + half.MirroredX();
}

Model Tombstone(Color stone) {
    const Color carved = Darker(stone, 0.45f);
    const Model cross =
        Box({0.06f, 0.28f, 0.02f}, carved, 0).Up(0.22f) + Box({0.2f, 0.06f, 0.02f}, carved, 0).Up(0.37f);
    // The stone's front is at -0.075 and the cross runs from -0.07 to -0.09, so it is rooted in
    // the stone and stands 0.015 proud.
    return Extrude(ArchOutline(0.46f, 0.64f), 0.15f, stone, 0) + cross.At(0, 0, -0.08f) +
           Box({0.58f, 0.09f, 0.28f}, Darker(stone, 0.15f), 0);
}

Model Cobweb(float radius, const Theme& theme) {
    constexpr int kSpokes = 7;
    // The thread thickens more slowly than the web grows: 0.02 for a radius of 1, but only 0.028
    // for 2.
    const float thread = 0.012f + radius * 0.008f;
    Model web = Rod(kZero, kForward * radius, thread, theme.cream, 3).Around(kSpokes);
    // The rings have as many sides as there are spokes, so that their corners can meet the spokes.
    // The web is built lying flat and stood up at the end.
    for (const float ring : {0.45f, 0.82f}) web += Torus(radius * ring, thread, theme.cream, kSpokes, 3);
    return web.Glowing(0.4f).Pitch(90);
}

Model BareTree(Color bark, Random& dice) {
    const auto bough = [&](int i) {
        const Line curl{kZero, {0, 0.2f, 0.42f}, {0, 0.55f, 0.72f}, {0, 0.82f, 0.6f}, {0, 0.74f, 0.42f}};
        // The boughs leave the trunk at 0.8, 1.02, 1.24 and 1.46, like steps of a spiral.
        return Tube(curl, 0.1f, bark, 4, 0.25f)
            .Scaled(dice.Range(0.85f, 1.2f))
            .Up(0.8f + 0.22f * static_cast<float>(i));
    };
    const Model trunk = Lathe({{0.36f, 0}, {0.2f, 0.3f}, {0.16f, 1.1f}, {0.1f, 1.8f}, {0, 2.4f}}, bark, 6);
    // Trunk and boughs are bent together, so the boughs stay attached. A negative amount leans the
    // tree towards -x.
    return Drooping((trunk + Around(4, bough)).Graded(bark, Lighter(bark, 0.18f)), dice.Range(-0.4f, 0.4f));
}

Model GabledHouse(Vec3 size, Color wall, Color roof, const Theme& theme) {
    const float half = size.x / 2;
    const float peak = size.x * 0.62f;
    // One half of the roof, seen from the front. For a width of 2 the peak is 1.24, but halfway
    // out the roof is 0.52 high rather than 0.62, which gives it an inward sweep. It lies 0.16
    // above the attic at the peak and overhangs the wall by up to 0.22.
    const Outline slope{{0, peak + 0.16f},      {half * 0.5f, peak * 0.42f + 0.16f},  {half + 0.22f, 0.02f},
                        {half + 0.18f, -0.12f}, {half * 0.45f, peak * 0.42f - 0.04f}, {0, peak - 0.1f}};
    const Model attic =
        Extrude({{-half, 0}, {-half * 0.45f, peak * 0.42f}, {0, peak}, {half * 0.45f, peak * 0.42f}, {half, 0}}, size.z,
                Lighter(wall, 0.2f), 0) +
        Extrude(slope, size.z + 0.3f, roof, 0.03f).MirroredX() +
        LitWindow(half * 0.26f, theme).At(0, peak * 0.14f, -size.z / 2 - 0.01f);
    Model house = Box(size, wall) + attic.Up(size.y);
    // A row of windows is added only where 0.6 above its sill is still below the wall's top. A
    // wall of 2.5 gets sills at 0.5 and 1.6; the next, at 2.7, does not fit.
    for (float sill = 0.5f; sill + 0.6f < size.y; sill += 1.1f) {
        const Model window = LitWindow(0.28f, theme).Up(sill);
        // The window is set half the house's width out before the quarter turn, so it ends up 0.01
        // outside a side wall.
        house += window.At(0, 0, -half - 0.01f).Yaw(90).Row(2, kForward * size.z * 0.45f);
        if (size.x > 2) house += window.At(half * 0.62f, 0, -size.z / 2 - 0.01f).MirroredX();
    }
    return house;
}

} // namespace content
