#include "content/rides/Mounts.h"

using namespace engine;

namespace content {

namespace {

Model Body(Color coat, Color saddle) {
    return Sphere(0.3f, coat, 8).Scaled(1, 0.9f, 1.75f).At(0, -0.29f, 0.05f) +
           Dome(0.27f, saddle, 8).Scaled(1.08f, 0.7f, 1).Up(-0.18f);
}

} // namespace

Model Eyes(float headRadius, const Theme& theme) {
    const Model eye = Sphere(0.2f, theme.ink, 5) + Sphere(0.07f, kWhite, 4).Glowing().At(0.08f, 0.1f, 0.12f);
    return eye.At(0.62f, 0.25f, 0.62f).Scaled(headRadius).MirroredX();
}

Model Pony(Color saddle, const Theme& theme) {
    const Color coat = Lighter(theme.cream, 0.6f);
    const Model head = Sphere(0.2f, coat, 7) + Eyes(0.2f, theme) +
                       Sphere(0.14f, Lighter(saddle, 0.6f), 6).Scaled(1, 0.9f, 1.3f).At(0, -0.07f, 0.2f) +
                       Cone(0.06f, 0.17f, coat, 4).At(0.11f, 0.14f, -0.04f).MirroredX();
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
    return Pony(saddle, theme) + Cone(0.055f, 0.36f, theme.gold, 5).Glowing(0.5f).Pitch(25).At(0, 0.4f, 0.74f) +
           wing.At(0.24f, -0.25f, 0.1f).MirroredX();
}

Model Bunny(Color saddle, const Theme& theme) {
    const Color coat = Lighter(saddle, 0.7f);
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
    const Model spout = Sphere(0.06f, Lighter(theme.water), 4).At(0, 0.2f, 0.07f).Around(3).At(0, 0, 0.55f);
    return (Body(skin, theme.cream) + head.At(0, -0.24f, 0.45f) + fluke + fin + spout +
            Tube({{0, -0.3f, -0.3f}, {0, -0.2f, -0.58f}, {0, 0.1f, -0.7f}}, 0.18f, skin, 6, 0.3f))
        .Glossy(0.5f);
}

} // namespace content
