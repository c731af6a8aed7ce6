/*
 * Builds a flock on arms round a fixed centre. BuildPterodactyls shows the ground and what Roost
 * returns, then adds a ring that spins about it and gives the ring one arm for each animal. An arm
 * has its own dive and lift on top of the ring's spin, and the seat goes with it.
 */
#include <cmath>

#include "content/props/Jungle.h"
#include "content/rides/Dinosaurs.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kReach = 1.6f;

/// What the flock circles: a nest on a tree stump, a great palm, or a volcano.
Model Roost(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    // Replaces the trunk altogether; height sets only the vertical scale.
    if (ride.Premium()) return Volcano(theme).Scaled(0.95f, height / 1.05f, 0.95f);
    Line axis;
    // Dividing by 6.01 and not 6 keeps the seventh point: six steps reach 0.998 of the height, so
    // rounding can't carry the last one past the test. Height must be above zero, or y would never
    // advance.
    for (float y = 0; y <= height; y += height / 6.01f) axis.emplace_back(0, y, 0);
    const Model trunk = Tube(axis, 0.42f, Bands({theme.wood, Lighter(theme.wood, 0.2f)}), 8, 0.6f);
    if (ride.variant == 1) {
        return trunk + (Fronds(7, 1.3f, 0.55f, 38, theme.leaves[0]) + Fronds(4, 1, 0.4f, 68, theme.leaves[1]) +
                        Sphere(0.16f, theme.accents[0], 6).At(0, -0.08f, 0.3f).Around(4))
                           .Up(height);
    }
    const auto egg = [&](int i) { return DinosaurEgg(theme.Accent(i), theme).Scaled(0.65f).Pitch(14).At(0, 0, 0.22f); };
    return trunk + (Torus(0.52f, 0.17f, Stripes({theme.path, theme.kerb}), 12, 5).Up(0.08f) + Around(3, egg) +
                    Fronds(6, 0.95f, 0.4f, 15, theme.leaves[1]).Up(-0.1f))
                       .Up(height);
}

} // namespace

/// Flying reptiles on long arms soar and dive round their roost.
void BuildPterodactyls(Ride& ride) {
    const Theme& theme = ride.theme;
    const int flock = ByLevel(ride, 4, 4, 5);
    const float height = ByLevel(ride, 2.3f, 2.6f, 2.9f);
    ride.Show(
        Cylinder(1.9f, 0.1f, theme.stone, 16) +
        Patch(CircleOutline(1.7f), ride.Premium() ? Rgb(0xe8452c) : Lighter(theme.water, 0.55f)).Glossy().Up(0.105f) +
        Roost(ride, height) + Fronds(5, 0.65f, 0.35f, 50, theme.leaves[0]).At(1.85f, 0, 1.6f).MirroredX());
    if (ride.level > 0) ride.Show(BambooTorch(theme).Scaled(1.2f).At(2.05f, 0, 1.8f).MirroredX());
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.82f, 16).Up(0.12f));

    // The ring must fit round the roost: the trunk's radius is 0.42, while the volcano needs more
    // room.
    const float girth = ride.Premium() ? 0.72f : 0.44f;
    RidePart& hub = ride.Add(Torus(girth, 0.12f, Stripes({ride.Main(), theme.cream}), 12, 4), kUp * 0.55f).Spin(kUp, 2);
    const Vec3 saddle{0, 0.15f, kReach};
    for (int i = 0; i < flock; ++i) {
        const float turn = static_cast<float>(i) / static_cast<float>(flock);
        const Hide hide{theme.Accent(i), ride.Premium() ? theme.gold : Lighter(theme.Accent(i + ride.variant), 0.2f)};
        // The rod ends 0.3 below the saddle, under the animal, and the seat's 90 matches the
        // animal's yaw.
        hub.Arm(360 * turn)
            .Add(Rod(kZero, saddle - kUp * 0.3f, 0.06f, theme.cream, 5) +
                 Pterodactyl(hide, theme).Scaled(1.15f, 1.25f, 1.3f).Yaw(90).Pitch(6).At(saddle))
            .Turn([turn](float run) {
                // The angle runs from -23 to 3 degrees before Envelope scales it, so on average
                // the arms are raised. Adding turn spreads one full wave round the ring: four
                // animals are a quarter wave apart. It is captured by value because it belongs to
                // a single pass of the loop.
                return kRight * (Envelope(run) * (-10 - 13 * std::sin(2 * kPi * (3 * run + turn))));
            })
            .Move([](float run) { return kUp * (0.45f * Envelope(run)); })
            .Seat(saddle, 90);
    }
}

} // namespace content
