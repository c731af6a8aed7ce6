/*
 * Shapes rockets, domes, planets and saucers from lathe profiles with small primitives set on
 * their surfaces. The nose cone, dome and planet are drawn at unit size and scaled last, so their
 * details keep their proportions at any size. The saucer reuses the alien as its pilot.
 */
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {

Model StandingRocket(Color paint, Color fins, const Theme& theme) {
    // The hull begins 0.1 above the ground and the fins reach down to 0, so they carry it. The
    // jump from 0.2 to 0.36 within 0.01 of height separates the nozzle from the hull.
    const Model hull =
        Lathe({{0.3f, 0.1f},
               {0.2f, 0.35f},
               {0.36f, 0.36f},
               {0.46f, 0.75f},
               {0.5f, 1.3f},
               {0.46f, 1.85f},
               {0.38f, 2.25f},
               {0.22f, 2.68f},
               {0, 3}},
              Bands({theme.metal, theme.metal, paint, theme.cream, theme.cream, theme.cream, paint, paint}));
    // The outline's x is the distance from the axis. Turning the fins by 45 degrees keeps them
    // clear of the portholes at -z.
    const Model fin = Extrude({{0.4f, 1.15f}, {0.85f, 0.6f}, {0.88f, 0}, {0.68f, 0.32f}, {0.3f, 0.45f}}, 0.1f, fins, 0);
    // The porthole is built facing up, then pitched towards -z. Its depth must follow the hull: at
    // height 1.75 the profile is about 0.467 wide, hence z = -0.47.
    const Model porthole =
        (Torus(0.17f, 0.045f, fins, 10, 3) + Dome(0.16f, theme.accents[1], 8).Scaled(1, 0.4f, 1).Glowing(0.6f))
            .Pitch(-90);
    return hull.Glossy(0.6f) + fin.Yaw(45).Around(4) + porthole.At(0, 1.75f, -0.47f) +
           porthole.Scaled(0.7f).At(0, 1.25f, -0.49f);
}

Model NoseCone(float radius, float height, Color paint, Color rim, const Theme& theme) {
    return Lathe({{1, 0}, {0.95f, 0.18f}, {0.78f, 0.42f}, {0.4f, 0.78f}, {0, 1}},
                 Bands({rim, theme.cream, paint, paint}))
        .Scaled(radius, height, radius)
        .Glossy(0.6f);
}

Model StationDome(float radius, float height, Color paint, const Theme& theme) {
    const Model dome = Lathe({{1, 0}, {0.88f, 0.22f}, {0.6f, 0.42f}, {0.48f, 0.72f}, {0.26f, 0.94f}, {0, 1}},
                             Bands({paint, theme.cream, theme.water, theme.water, theme.water}), 16);
    // At height 0.34 the dome's profile is about 0.71 wide, so windows at 0.74 stand out a little.
    // They are scaled together with the dome and stay on its surface.
    const Model windows = Sphere(0.07f, theme.gold, 4).Glowing().At(0, 0.34f, 0.74f).Around(8);
    return (dome.Glossy() + windows).Scaled(radius, height, radius);
}

Model RingedPlanet(float radius, Color color, Color ring) {
    // Small planets get fewer sides. The ring starts at 1.3 radii, which leaves a gap round the
    // ball: at radius 0.5 it spans 0.65 to 0.85.
    const Model ball = Sphere(1, Bands({color, color, Lighter(color, 0.45f)}), radius > 0.45f ? 14 : 8);
    const Model disc = Lathe({{1.3f, 0}, {1.7f, 0}, {1.5f, 0.05f}, {1.3f, 0}}, Bands({ring, ring, Lighter(ring, 0.5f)}),
                             radius > 0.45f ? 20 : 12);
    return (ball + disc.Glowing(0.4f)).Scaled(radius).Roll(20);
}

Model Alien(Color skin, const Theme& theme) {
    // One eye and one antenna with its tip, to be mirrored. The raised arm is added separately
    // below, so it has no twin.
    const Model side = Sphere(0.06f, theme.ink, 5).Scaled(1, 1.3f, 0.6f).At(0.09f, 0.5f, -0.17f) +
                       Rod({0.08f, 0.62f, 0}, {0.16f, 0.8f, 0}, 0.015f, skin, 3) +
                       Sphere(0.045f, theme.gold, 4).Glowing().At(0.16f, 0.82f, 0);
    return Lathe({{0.16f, 0}, {0.09f, 0.35f}}, theme.accents[2], 7) +
           Sphere(0.2f, skin, 8).Scaled(1.15f, 0.95f, 1).Up(0.48f) + side.MirroredX() +
           Rod({0.08f, 0.25f, 0}, {0.3f, 0.42f, 0}, 0.035f, skin, 4);
}

Model FlyingSaucer(Color paint, const Theme& theme) {
    // The glass rises from 0.2 to 0.775. The pilot, at 0.75 scale, has antennae that end near 0.7,
    // so a larger one would poke through.
    const Model disc = Lathe({{0, -0.28f}, {0.45f, -0.24f}, {1, 0}, {0.85f, 0.1f}, {0.48f, 0.2f}, {0, 0.2f}},
                             Bands({theme.lamp, theme.metal, paint, theme.cream, theme.ink}), 14);
    return disc.Glossy(0.6f) + Sphere(0.07f, theme.gold, 4).Glowing().At(0, 0.15f, 0.72f).Around(8) +
           Alien(theme.leaves[0], theme).Scaled(0.75f).Up(0.05f) +
           Dome(0.5f, Rgb(0xcff6ff, 0.35f), 10).Scaled(1, 1.15f, 1).Glossy().Up(0.2f);
}

} // namespace content
