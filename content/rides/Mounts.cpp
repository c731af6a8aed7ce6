/*
 * Builds toy mounts out of simple solids, measured from the top of the saddle, so that a ride can
 * put one under a seat whichever animal it is. Eyes and Body are the parts that several animals
 * share; a head is put together round its own origin, eyes included, and then moved to the end of
 * the neck. Transforms apply in the order they are written, so swapping two of them can move the
 * part. NativeMount is the way in for a ride that wants the park's own mounts, and picks by motif
 * and variant.
 */
#include "content/rides/Mounts.h"

#include "content/rides/Dinosaurs.h"
#include "content/rides/EnchantedMounts.h"

using namespace engine;

namespace content {

namespace {

// The barrel's top ends at -0.29 + 0.3 x 0.9 = -0.02, and the saddle rises through it to -0.18 +
// 0.27 x 0.7, about 0.01. Animals built on this therefore sit right under the rider with no
// further shift.
Model Body(Color coat, Color saddle) {
    return Sphere(0.3f, coat, 8).Scaled(1, 0.9f, 1.75f).At(0, -0.29f, 0.05f) +
           Dome(0.27f, saddle, 8).Scaled(1.08f, 0.7f, 1).Up(-0.18f);
}

Model Dolphin(Color skin, const Theme& theme) {
    // The profile is a radius and a height; the pitch lays its long axis along z, nose forward.
    const Model body =
        Lathe({{0, -0.6f}, {0.14f, -0.45f}, {0.29f, -0.05f}, {0.3f, 0.35f}, {0.22f, 0.62f}, {0, 0.74f}}, skin, 8)
            .Pitch(90)
            .Graded(theme.cream, skin);
    const Model fin = Sphere(0.16f, skin, 5).Scaled(1.3f, 0.3f, 0.75f);
    // Modelled round its own axis and lowered at the end: the back, 0.3 at its widest, comes to
    // 0.01 above the origin.
    return (body + Capsule(0.08f, 0.32f, Lighter(skin, 0.6f), 6).Pitch(90).At(0, -0.06f, 0.62f) +
            Eyes(0.26f, theme).At(0, 0.03f, 0.45f) + fin.Roll(-30).At(0.36f, -0.14f, 0.25f).MirroredX() +
            fin.Yaw(30).At(0.15f, 0.05f, -0.64f).MirroredX() +
            Cone(0.1f, 0.3f, skin, 5).Pitch(-30).At(0, 0.16f, -0.28f))
        .Up(-0.29f)
        .Glossy(0.6f);
}

Model Turtle(Color shell, const Theme& theme) {
    const Color skin = theme.leaves[1];
    const Model flipper = Sphere(0.17f, skin, 5).Scaled(1.3f, 0.35f, 0.7f).Roll(-20).At(0.42f, -0.42f, 0);
    // The shell is 0.4 x 0.9 = 0.36 high, so lowering it by as much puts its top at the origin.
    // The rim is scaled with it, or it would no longer fit.
    return (Dome(0.4f, Stripes({shell, Lighter(shell, 0.4f)}), 8) + Torus(0.38f, 0.06f, theme.cream, 8, 4))
               .Scaled(1, 0.9f, 1.25f)
               .Up(-0.36f) +
           (Sphere(0.22f, skin, 8) + Eyes(0.22f, theme)).At(0, -0.18f, 0.62f) +
           flipper.Row(2, kForward * 0.6f).MirroredX();
}

Model Seahorse(Color skin, const Theme& theme) {
    const Line tail{
        {0, -0.3f, -0.2f}, {0, -0.4f, -0.55f}, {0, -0.15f, -0.72f}, {0, 0.02f, -0.55f}, {0, -0.12f, -0.48f}};
    const Model head = Sphere(0.19f, skin, 7) + Eyes(0.19f, theme) +
                       Lathe({{0.1f, 0}, {0.06f, 0.2f}, {0.09f, 0.27f}, {0, 0.25f}}, Lighter(skin), 6)
                           .Pitch(105)
                           .At(0, -0.02f, 0.12f) +
                       Extrude(StarOutline(0.3f, 7, 0.7f), 0.05f, theme.gold, 0).Yaw(90).At(0, 0.04f, -0.07f);
    const Model fin = Extrude(LeafOutline(0.3f, 0.45f), 0.04f, theme.gold, 0).Yaw(90).Pitch(-70).Roll(-50);
    return Body(skin, theme.gold) + Rod({0, -0.28f, 0.38f}, {0, 0.22f, 0.55f}, 0.14f, skin) + head.At(0, 0.3f, 0.6f) +
           Tube(tail, 0.16f, Bands({skin, Lighter(skin)}), 5, 0.3f) + fin.At(0.26f, -0.3f, 0.2f).MirroredX();
}

Model ToyRocket(Color paint, const Theme& theme) {
    const Model hull = Lathe({{0, -0.55f}, {0.2f, -0.55f}, {0.3f, -0.15f}, {0.3f, 0.3f}, {0.2f, 0.6f}, {0, 0.85f}},
                             Bands({theme.ink, theme.cream, theme.cream, paint, paint}), 8);
    const Model fin = Extrude({{0.2f, -0.1f}, {0.5f, -0.45f}, {0.5f, -0.7f}, {0.15f, -0.5f}}, 0.06f, paint, 0);
    const Model flame = Cone(0.15f, 0.35f, theme.gold, 6).Glowing().Pitch(180).Up(-0.55f);
    // The fins are spread round the upright hull, so this has to come before the pitch that lays
    // hull, fins and flame down together. Their yaw puts one fin in the plane that the pitch makes
    // vertical.
    return (hull.Glossy(0.6f) + fin.Yaw(90).Around(3) + flame).Pitch(90).Up(-0.28f) +
           Dome(0.17f, theme.lamp, 6).Glowing(0.5f).At(0, -0.06f, 0.38f);
}

Model ToySaucer(Color paint, const Theme& theme) {
    // The profile ends in a flat top of radius 0.24 at height 0, which is the seat, so nothing
    // needs lowering.
    return Lathe({{0, -0.5f}, {0.25f, -0.45f}, {0.52f, -0.25f}, {0.3f, -0.1f}, {0.24f, 0}, {0, 0}},
                 Bands({theme.metal, theme.metal, paint, theme.cream, theme.cream}), 10)
               .Glossy(0.6f) +
           Sphere(0.06f, theme.lamp, 4).Glowing().At(0, -0.19f, 0.46f).Around(6) +
           Rod({0, -0.15f, 0.36f}, {0, 0.25f, 0.45f}, 0.02f, theme.cream, 3) +
           Sphere(0.07f, paint, 5).At(0, 0.28f, 0.46f);
}

Model ShootingStar(Color trail, const Theme& theme) {
    const Model streak = Tube({{0, -0.22f, 0.45f}, {0, -0.22f, -0.2f}, {0, -0.05f, -0.85f}}, 0.24f,
                              Stripes({trail, theme.cream}), 8, 0.25f);
    return streak + (Extrude(StarOutline(0.48f, 5, 0.58f), 0.24f, theme.gold, 0.07f).Glowing(0.4f) +
                     Eyes(0.18f, theme).At(0, 0, 0.02f))
                        .At(0, -0.12f, 0.52f);
}

Model SaddledDinosaur(const Theme& theme, int variant, Color skin) {
    // A variant outside 0 to 2 throws std::out_of_range here.
    const Species species = std::array{Species::Longneck, Species::Triceratops, Species::Rex}.at(variant);
    return Dinosaur(species, {skin, theme.cream}, theme, 7).At(0, -kDinosaurHeight, 0.08f);
}

} // namespace

Model Eyes(float headRadius, const Theme& theme) {
    // Made for a head of radius 1 and scaled together with its offset, so that the eyes stay on
    // the surface whatever the size: on a head of 0.2 they sit 0.124 to the side and are 0.04 in
    // radius.
    const Model eye = Sphere(0.2f, theme.ink, 5) + Sphere(0.07f, kWhite, 4).Glowing().At(0.08f, 0.1f, 0.12f);
    return eye.At(0.62f, 0.25f, 0.62f).Scaled(headRadius).MirroredX();
}

Model Pony(Color saddle, const Theme& theme) {
    const Color coat = Lighter(theme.cream, 0.6f);
    const Model head = Sphere(0.2f, coat, 7) + Eyes(0.2f, theme) +
                       Sphere(0.14f, Lighter(saddle, 0.6f), 6).Scaled(1, 0.9f, 1.3f).At(0, -0.07f, 0.2f) +
                       Cone(0.06f, 0.17f, coat, 4).At(0.11f, 0.14f, -0.04f).MirroredX();
    // One foreleg reaching forward and one hind leg stretched back make a gallop once mirrored.
    // The lower stretch takes the saddle's colour.
    const Model legs =
        Tube({{0.15f, -0.4f, 0.35f}, {0.15f, -0.5f, 0.58f}, {0.15f, -0.7f, 0.54f}}, 0.07f, Bands({coat, saddle}), 5) +
        Tube({{0.15f, -0.38f, -0.25f}, {0.15f, -0.58f, -0.36f}, {0.15f, -0.72f, -0.5f}}, 0.07f, Bands({coat, saddle}),
             5);
    const Model hair = Tube({{0, 0.42f, 0.66f}, {0, 0.35f, 0.47f}, {0, 0, 0.36f}}, 0.08f, saddle, 5) +
                       Tube({{0, -0.2f, -0.42f}, {0, -0.12f, -0.62f}, {0, -0.48f, -0.72f}}, 0.1f, saddle, 5, 0.3f);
    return Body(coat, saddle) + Rod({0, -0.25f, 0.38f}, {0, 0.18f, 0.6f}, 0.14f, coat) + head.At(0, 0.24f, 0.66f) +
           legs.MirroredX() + hair;
}

Model Unicorn(Color saddle, const Theme& theme) {
    const Model wing = Extrude(LeafOutline(0.32f, 0.62f), 0.04f, theme.gold, 0).Yaw(90).Pitch(-55).Roll(-45);
    // Horn and wings are placed by the pony's measures: its head is centred at height 0.24 and
    // 0.66 forward, with radius 0.2, so a change to that head has to be followed here.
    return Pony(saddle, theme) + Cone(0.055f, 0.36f, theme.gold, 5).Glowing(0.5f).Pitch(25).At(0, 0.4f, 0.74f) +
           wing.At(0.24f, -0.25f, 0.1f).MirroredX();
}

Model Bunny(Color saddle, const Theme& theme) {
    const Color coat = Lighter(saddle, 0.7f);
    // Raised before the roll, so that the ear tilts about its root and not about its middle.
    const Model ear = Sphere(0.09f, coat, 6).Scaled(1, 3, 0.6f).Up(0.22f).Roll(-22).At(0.1f, 0.17f, 0);
    const Model head = Sphere(0.25f, coat, 8) + Eyes(0.25f, theme) + ear.MirroredX() +
                       Sphere(0.045f, theme.accents[0], 4).At(0, 0, 0.25f);
    const Model paws = Sphere(0.1f, coat, 5).Scaled(1, 0.8f, 2).At(0.2f, -0.54f, 0).Row(2, {0, 0, 0.62f}).MirroredX();
    return Body(coat, saddle) + head.At(0, -0.04f, 0.62f) + paws + Sphere(0.13f, kWhite, 6).At(0, -0.2f, -0.52f);
}

Model Duck(Color saddle, const Theme& theme) {
    const Color down = Lighter(theme.gold, 0.12f);
    const Model head = Sphere(0.25f, down, 8) + Eyes(0.25f, theme) +
                       Sphere(0.14f, Rgb(0xff8a3d), 6).Scaled(1.1f, 0.45f, 1.2f).At(0, -0.05f, 0.26f);
    const Model wing = Sphere(0.2f, Lighter(down), 6).Scaled(0.4f, 0.8f, 1.5f).At(0.3f, -0.3f, 0);
    return (Body(down, saddle) + head.At(0, 0.03f, 0.58f) + wing.MirroredX() +
            Cone(0.16f, 0.34f, down, 6).Pitch(-50).At(0, -0.26f, -0.36f))
        .Glossy(0.5f);
}

Model Whale(Color skin, const Theme& theme) {
    const Model head = Sphere(0.35f, skin, 10).Graded(theme.cream, skin) + Eyes(0.35f, theme);
    const Model fluke = Sphere(0.15f, skin, 5).Scaled(1.3f, 0.35f, 0.8f).At(0.14f, 0.1f, -0.72f).MirroredX();
    const Model fin = Sphere(0.15f, skin, 5).Scaled(1.2f, 0.3f, 0.8f).Roll(-25).At(0.38f, -0.42f, 0.2f).MirroredX();
    // The first offset sets the radius of the ring of drops, 0.07; the second carries the finished
    // ring over the head.
    const Model spout = Sphere(0.06f, Lighter(theme.water), 4).At(0, 0.2f, 0.07f).Around(3).At(0, 0, 0.55f);
    return (Body(skin, theme.cream) + head.At(0, -0.24f, 0.45f) + fluke + fin + spout +
            Tube({{0, -0.3f, -0.3f}, {0, -0.2f, -0.58f}, {0, 0.1f, -0.7f}}, 0.18f, skin, 6, 0.3f))
        .Glossy(0.5f);
}

Model Bull(const Theme& theme, int variant, Color saddle) {
    const Color coat = std::array{Lighter(theme.wood, 0.05f), Darker(theme.wood, 0.4f), theme.gold}.at(variant);
    const float spread = variant == 1 ? 0.3f : 0.5f;
    const Model horn =
        Tube({{0.12f, 0.14f, 0}, {spread * 0.8f, 0.16f, 0.03f}, {spread, 0.4f, 0.08f}}, 0.07f, theme.cream, 5, 0.2f);
    const Model muzzle = Sphere(0.16f, Rgb(0xffb9a0), 7).Scaled(1.15f, 0.8f, 0.9f) +
                         Torus(0.07f, 0.02f, theme.gold, 6, 3).Pitch(70).At(0, -0.09f, 0.15f);
    Model head = Sphere(0.25f, coat, 8) + Eyes(0.25f, theme) + horn.MirroredX() + muzzle.At(0, -0.1f, 0.2f);
    if (variant == 1) head += Sphere(0.34f, theme.wood, 7).Lumpy(0.03f, 1).At(0, 0.04f, -0.16f);
    if (variant == 2) head += Lathe({{0.09f, 0.2f}, {0.15f, 0.38f}, {0, 0.3f}}, saddle, 5);
    const Model leg = Lathe({{0.09f, -0.7f}, {0.08f, -0.62f}, {0.11f, -0.35f}}, Bands({theme.ink, coat}), 5);
    const Model tail = Tube({{0, -0.2f, -0.42f}, {0, -0.08f, -0.6f}, {0, 0.1f, -0.66f}}, 0.03f, coat, 3) +
                       Sphere(0.07f, theme.ink, 4).At(0, 0.12f, -0.66f);
    // Widened in x alone, which leaves the saddle's height as Body set it.
    return Body(coat, saddle).Scaled(1.15f, 1, 1) + head.At(0, -0.1f, 0.62f) + tail +
           leg.At(0.18f, 0, 0.05f).Row(2, kForward * 0.54f).MirroredX();
}

Model NativeMount(const Theme& theme, int variant, Color color) {
    switch (theme.motif) {
        // These builders share one signature, so the array holds pointers to them and the chosen
        // one is called at once. Bull and SaddledDinosaur take the variant themselves and need
        // their own cases.
        case Motif::Star: return std::array{Dragon, Frog, Unicorn}.at(variant)(color, theme);
        case Motif::Moon: return std::array{WitchCat, GiantBat, Dragon}.at(variant)(color, theme);
        // Variant 0 keeps the pony, so Bull is reached from here only as the bison or the golden
        // bull.
        case Motif::Sun: return variant == 0 ? Pony(color, theme) : Bull(theme, variant, color);
        case Motif::Leaf: return SaddledDinosaur(theme, variant, color);
        case Motif::Shell: return std::array{Dolphin, Turtle, Seahorse}.at(variant)(color, theme);
        case Motif::Planet: return std::array{ToyRocket, ToySaucer, ShootingStar}.at(variant)(color, theme);
        // An empty model tells the caller to use its own animals; the variant is not looked at.
        default: return {};
    }
}

} // namespace content
