/*
 * Assembles dinosaurs, a pterodactyl and eggs from simple solids. A whole dinosaur is a body plus
 * a head with its neck, built separately so that the head can be turned about the collar before
 * they are joined. Paired features are modelled on one side and mirrored across x. Markings are
 * laid on a ball of radius 1 and then scaled with it, so they follow the final shape.
 */
#include "content/rides/Dinosaurs.h"

#include "content/rides/Mounts.h"

using namespace engine;

namespace content {
namespace {

/// A flat spot on the top of a ball of radius 1.
Model Spot(float radius, Color color) { return Lathe({{radius, 1 - radius * radius / 2}, {0, 1.02f}}, color, 7); }

Model Skull(float radius, Hide hide, const Theme& theme, int sides) {
    // Spot fits a ball of radius 1: for 0.2 its rim is at 1 - 0.04 / 2 = 0.98, on the surface, and
    // its centre just above, at 1.02. Scaling by radius brings it onto this skull.
    const Model cheek = Spot(0.2f, Lerp(hide.skin, Rgb(0xff7a8a), 0.6f)).Pitch(98).Yaw(68).Scaled(radius);
    return Sphere(radius, hide.skin, sides) + Eyes(radius, theme) + cheek.MirroredX();
}

Model Muzzle(float radius, Hide hide, int sides) {
    const Model nostril = Spot(0.12f, Darker(hide.skin, 0.5f)).Pitch(52).Yaw(25).Scaled(radius);
    return Sphere(radius, Lighter(hide.skin, 0.25f), sides - 1) + nostril.MirroredX();
}

Model RexJaws(Hide hide, const Theme& theme) {
    const Model teeth = Cone(0.03f, 0.07f, kWhite, 3).Pitch(180).At(0.12f, 0.01f, 0.1f).Row(2, kForward * 0.1f);
    const Model upper = Box({0.33f, 0.17f, 0.36f}, hide.skin, 0.07f) + teeth.MirroredX() +
                        Dome(0.022f, theme.ink, 4).At(0.06f, 0.165f, 0.1f).MirroredX();
    const Model lower = Box({0.28f, 0.08f, 0.32f}, Lighter(hide.skin, 0.5f), 0.04f) +
                        Patch(RoundedRectOutline({0.18f, 0.24f}, 0.07f, 1), Rgb(0xff6f7f)).Up(0.083f);
    return upper.At(0, -0.12f, 0.23f) + lower.Pitch(20).At(0, -0.26f, 0.15f);
}

} // namespace

Model DinosaurBody(Species species, Hide hide, const Theme& theme, int sides) {
    const Model spots = Spot(0.2f, hide.markings).Roll(42) + Spot(0.15f, hide.markings).Roll(58).Yaw(38) +
                        Spot(0.15f, hide.markings).Roll(55).Yaw(-40);
    const Model trunk = Sphere(1, hide.skin, sides + 2).Graded(Lighter(hide.skin, 0.4f), hide.skin) + spots.MirroredX();
    const Line tail = Smooth({{0, 0.44f, -0.28f}, {0, 0.34f, -0.58f}, {0.08f, 0.44f, -0.88f}}, sides / 2);
    // The spots are already part of the trunk, so they stretch with it. Its top is at 0.43 + 0.27
    // = 0.7, which must stay equal to kDinosaurHeight.
    Model body = trunk.Scaled(0.31f, 0.27f, 0.44f).Up(0.43f) + Tube(tail, 0.19f, hide.skin, sides - 2, 0.12f);

    const Model leg = Lathe({{0.115f, 0}, {0.11f, 0.05f}, {0.1f, 0.4f}}, Bands({theme.cream, hide.skin}), 7);
    if (species == Species::Rex) {
        const Model haunch = Sphere(0.17f, hide.skin, sides - 2).Scaled(0.8f, 1.1f, 1.1f).Up(0.32f) + leg +
                             Dome(0.12f, hide.skin, 6).Scaled(1, 0.8f, 1.5f).At(0, 0, 0.08f);
        const Model arm =
            Tube({{0.2f, 0.52f, 0.32f}, {0.26f, 0.44f, 0.46f}, {0.22f, 0.48f, 0.56f}}, 0.045f, hide.skin, 4);
        return body + (haunch.At(0.22f, 0, -0.06f) + arm).MirroredX();
    }
    // Row centres the pair, so the legs stand at z -0.22 and 0.22 before mirroring makes four. Rex
    // has returned by now with its own two legs and arms.
    body += leg.At(0.18f, 0, 0).Row(2, kForward * 0.44f).MirroredX();
    if (species != Species::Stegosaurus) return body;

    const Model plate = Extrude(LeafOutline(0.24f, 0.32f), 0.05f, hide.markings, 0).Yaw(90);
    // Pitching after the lift fans the plates along the back. They shrink away from the upright
    // one: a lean of 0 gives a scale of 1, 32 gives 0.84 and -62 gives 0.69.
    for (const float lean : {-62.0f, -32.0f, 0.0f, 32.0f})
        body += plate.Scaled(1 - std::abs(lean) / 200).Up(0.3f).Pitch(lean).Scaled(1, 1, 1.25f).Up(0.35f);
    // Mirrored before the move, so the two spikes share a base at x 0.05, where the tail has
    // already curved off the centre line.
    return body + Cone(0.035f, 0.2f, theme.cream, 4).Roll(50).MirroredX().At(0.05f, 0.42f, -0.76f);
}

Model DinosaurHead(Species species, Hide hide, const Theme& theme, int sides) {
    // The head goes on the last point of the neck, so reshaping a neck moves its head too. The
    // neck must start at zero to meet the collar.
    const auto on = [&](const Line& neck, float thickness, const Model& head) {
        return Tube(Smooth(neck, sides / 2), thickness, hide.skin, sides - 1, 0.62f) + head.At(neck.back());
    };
    const Model face = Skull(0.19f, hide, theme, sides) + Muzzle(0.135f, hide, sides).At(0, -0.07f, 0.16f);
    switch (species) {
        case Species::Longneck: return on({kZero, {0, 0.25f, 0.22f}, {0, 0.75f, 0.3f}}, 0.17f, face);
        case Species::Stegosaurus: return on({kZero, {0, -0.08f, 0.34f}}, 0.18f, face.Scaled(0.9f));
        case Species::Rex: {
            const Model crest = Cone(0.06f, 0.12f, hide.markings, 4).Up(0.21f);
            return on(
                {kZero, {0, 0.16f, 0.16f}, {0, 0.38f, 0.24f}}, 0.21f,
                Skull(0.23f, hide, theme, sides) + RexJaws(hide, theme) + crest + crest.Pitch(-38) + crest.Pitch(-76));
        }
        case Species::Triceratops: break;
    }
    // Only Triceratops gets this far; the other species return from the switch.
    const Model frill = Extrude(FlowerOutline(0.32f, 7, 0.8f), 0.05f, hide.markings, 0).Pitch(-25).At(0, 0.1f, -0.09f);
    const Model horns = Cone(0.04f, 0.22f, theme.cream, 5).Pitch(42).At(0.08f, 0.13f, 0.07f).MirroredX() +
                        Cone(0.04f, 0.12f, theme.cream, 5).Pitch(25).At(0, 0.03f, 0.23f);
    return on({kZero, {0, 0.04f, 0.32f}}, 0.2f, (face + frill + horns).Scaled(1.15f));
}

Model Dinosaur(Species species, Hide hide, const Theme& theme, int sides) {
    return DinosaurBody(species, hide, theme, sides) + DinosaurHead(species, hide, theme, sides).At(kDinosaurCollar);
}

Model Pterodactyl(Hide hide, const Theme& theme) {
    const Outline sail{{0, 0.24f},      {0.36f, 0.4f},   {0.74f, -0.12f}, {0.5f, -0.04f},
                       {0.38f, -0.24f}, {0.22f, -0.14f}, {0, -0.32f}};
    // The pitch lays the outline flat, turning its y into z. The tube follows the first three
    // points of sail as the leading edge, so change both together.
    const Model wing = Extrude(sail, 0.03f, hide.markings, 0).Pitch(90) +
                       Tube({{0, 0, 0.24f}, {0.36f, 0, 0.4f}, {0.74f, 0, -0.12f}}, 0.06f, hide.skin, 4, 0.4f);
    const Model head = Sphere(0.18f, hide.skin, 7) + Eyes(0.18f, theme) +
                       Cone(0.1f, 0.42f, theme.gold, 5).Pitch(100).At(0, -0.03f, 0.1f) +
                       Cone(0.09f, 0.36f, hide.markings, 4).Pitch(-50).At(0, 0.08f, -0.04f);
    return Sphere(0.22f, hide.skin, 7).Scaled(1, 0.85f, 1.9f).Up(-0.18f) + head.At(0, 0, 0.5f) +
           Cone(0.08f, 0.35f, hide.skin, 4).Pitch(-90).At(0, -0.16f, -0.34f) +
           wing.Roll(10).At(0.13f, -0.14f, 0).MirroredX();
}

Model DinosaurEgg(Color spots, const Theme& theme) {
    const auto spot = [&](int i) { return Spot(0.26f, spots).Pitch(i % 2 == 0 ? 38.0f : 80.0f); };
    // The spots alternate between a high and a low ring. Scaling then makes the ball 1 high, and
    // the lift of 0.5 stands it on the origin.
    return (Sphere(1, theme.cream, 8) + Around(6, spot)).Scaled(0.38f, 0.5f, 0.38f).Up(0.5f).Glossy(0.4f);
}

Model Eggshell(Color spots, const Theme& theme) {
    constexpr float kRim = 0.42f;
    const Model bowl = Lathe({{0.2f, 0}, {0.43f, 0.16f}, {0.5f, kRim}, {0.45f, kRim}, {0.36f, 0.2f}, {0, 0.2f}},
                             Bands({spots, theme.cream, theme.cream, Lighter(spots, 0.5f), Lighter(spots, 0.5f)}), 10);
    const Model jag = Extrude({{-0.15f, 0}, {0.15f, 0}, {0, 0.17f}}, 0.04f, theme.cream, 0).At(0, kRim, 0.455f);
    const Model spot = Patch(CircleOutline(0.085f, 6), spots).Pitch(105).At(0, 0.3f, 0.455f);
    // Ten jags are 36 degrees apart, so a turn of 18 moves them from the corners of the ten-sided
    // bowl to its flat sides. The five spots land on every second side.
    return bowl + (jag.Around(10) + spot.Around(5)).Yaw(18);
}

} // namespace content
