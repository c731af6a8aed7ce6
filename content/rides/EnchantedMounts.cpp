/*
 * Builds four creatures, facing +z, from shared bodies, paws, wings and heads. They have their
 * origin at the top of the back, so the rest of the animal lies below or around it, and whoever
 * places one on the ground must lift it. Heads, tails and limbs are positioned to meet the common
 * body, so moving or resizing that affects them all.
 */
#include "content/rides/EnchantedMounts.h"

#include "content/props/Spooks.h"

using namespace engine;

namespace content {
namespace {

// Half the height is 0.3 * 0.95 = 0.285 and the centre is at -0.28, which puts the back at the
// origin.
Model Barrel(Color coat) { return Sphere(0.3f, coat, 8).Scaled(1, 0.95f, 1.65f).At(0, -0.28f, 0.05f); }

Model Paws(Color coat) {
    return Sphere(0.11f, coat, 5).Scaled(1, 1.2f, 1.4f).At(0.2f, -0.53f, 0.08f).Row(2, kForward * 0.55f).MirroredX();
}

Model Wings(Color color, float span) {
    // Scaling comes before the move, so span changes the size of the wing but leaves its shoulder
    // in place.
    return BatWing(color).Scaled(span).Pitch(-40).Roll(22).At(0.2f, -0.2f, -0.1f).MirroredX();
}

/// A round head with pointed ears and shining eyes.
Model NightHead(Color fur, float earLength, const Theme& theme) {
    const Model half = Cone(0.11f, earLength, fur, 4).Roll(-20).At(0.13f, 0.15f, 0) +
                       Sphere(0.07f, theme.lamp, 5).Glowing().At(0.12f, 0.06f, 0.19f) +
                       Sphere(0.03f, theme.ink, 4).At(0.135f, 0.07f, 0.245f);
    // The nose is added after the mirroring because it lies on the centre line and would otherwise
    // be doubled.
    return Sphere(0.26f, fur, 8) + half.MirroredX() + Sphere(0.035f, theme.accents[0], 4).At(0, -0.03f, 0.26f);
}

} // namespace

Model Dragon(Color scales, const Theme& theme) {
    const Model head = Sphere(0.22f, scales, 8) + Eyes(0.22f, theme) +
                       Sphere(0.15f, Lighter(scales), 6).Scaled(1.1f, 0.8f, 1.3f).At(0, -0.07f, 0.2f) +
                       Cone(0.055f, 0.22f, theme.cream, 4).Pitch(-25).At(0.1f, 0.16f, -0.04f).MirroredX();
    const Model tail = Tube({{0, -0.3f, -0.3f}, {0, -0.34f, -0.6f}, {0, -0.08f, -0.78f}}, 0.16f, scales, 5, 0.25f) +
                       Cone(0.1f, 0.2f, theme.gold, 4).At(0, -0.1f, -0.78f);
    return Barrel(scales) + Paws(scales) + Rod({0, -0.25f, 0.36f}, {0, 0.12f, 0.56f}, 0.14f, scales) +
           head.At(0, 0.18f, 0.6f) + tail + Wings(theme.gold, 0.6f);
}

Model Frog(Color skin, const Theme& theme) {
    const Model eye = Sphere(0.11f, kWhite, 6) + Sphere(0.055f, theme.ink, 5).At(0.02f, 0.02f, 0.075f);
    // The gold profile flares out and then dips to the middle, which gives the crown a hollow top.
    const Model head = Sphere(0.3f, skin, 8).Scaled(1.15f, 0.75f, 1).Graded(theme.cream, skin) +
                       eye.At(0.18f, 0.2f, 0.1f).MirroredX() +
                       Lathe({{0.08f, 0.2f}, {0.13f, 0.38f}, {0, 0.28f}}, theme.gold, 5).At(0, 0, -0.06f);
    return Barrel(skin) + Paws(skin) + head.At(0, -0.14f, 0.52f) +
           Sphere(0.19f, Darker(skin, 0.12f), 6).At(0.27f, -0.38f, -0.22f).MirroredX();
}

Model WitchCat(Color saddle, const Theme& theme) {
    const Color fur = Lighter(theme.ink, 0.1f);
    // The saddle's top is at 0.27 * 0.7 - 0.17 = 0.019, just above the back, so it shows through
    // the fur.
    return Barrel(fur) + Paws(theme.cream) + Dome(0.27f, saddle, 8).Scaled(1.1f, 0.7f, 1).Up(-0.17f) +
           NightHead(fur, 0.24f, theme).At(0, 0, 0.58f) +
           Tube(Smooth({{0, -0.25f, -0.4f}, {0, -0.05f, -0.65f}, {0, 0.25f, -0.58f}, {0, 0.4f, -0.74f}}, 6), 0.06f, fur,
                5);
}

Model GiantBat(Color wings, const Theme& theme) {
    const Color fur = Darker(theme.accents[1], 0.4f);
    return Barrel(fur) + NightHead(fur, 0.36f, theme).At(0, -0.08f, 0.55f) + Wings(wings, 0.75f);
}

} // namespace content
