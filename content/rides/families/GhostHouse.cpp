/*
 * Lays out one walk through a garden, a house and a balcony, and builds the scenery round it.
 * Three constants fix the balcony's height, the front of the house and its depth for the models,
 * and the height also runs through the walk. The walk is a single list of points, whose garden
 * part is used alone for the paving. Ghosts wait beside two of its points, while others fly or
 * hover above as parts of their own.
 */
#include "content/props/Magic.h"
#include "content/props/Spooks.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

// The deck's top, the upper door, the head of the stairs and the walk between them share this
// height.
constexpr float kBalcony = 1.05f;
/// Where the front of the house stands.
constexpr float kFacade = 0.95f;
constexpr float kDepth = 1.5f;

Model Doorway(const Theme& theme) {
    // The dark opening is deeper than its frame, 0.12 against 0.08, so the frame doesn't hide it.
    return Extrude(ArchOutline(0.95f, 1.38f), 0.08f, theme.cream, 0) +
           Extrude(ArchOutline(0.75f, 1.27f), 0.12f, theme.ink, 0);
}

/// A gabled manor, a hall under a giant pumpkin, or a vampire's castle.
Model Hall(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    const Vec3 size{2.5f, height, kDepth};
    if (ride.variant == 0) return GabledHouse(size, Lighter(theme.leaves[0], 0.15f), theme.accents[1], theme);

    const Color wall = ride.Premium() ? theme.cream : theme.accents[1];
    // Windows sit 0.01 beyond the front face, so that the two surfaces don't coincide.
    const Model block = Box(size, wall) + Box({2.7f, 0.16f, kDepth + 0.2f}, ride.Trim()).Up(height) +
                        LitWindow(0.3f, theme).At(0.8f, 1.6f, -kDepth / 2 - 0.01f).MirroredX();
    if (!ride.Premium()) return block + JackOLantern(1, theme).Scaled(1.1f, 1, 0.85f).Yaw(15).Up(height + 0.1f);
    return block + (Turret(0.45f, 0.9f, wall, theme.accents[1], theme) +
                    Turret(0.22f, 0.5f, wall, theme.gold, theme).At(1.05f, 0, -0.55f).MirroredX() +
                    BatWing(theme.accents[1]).Scaled(1.6f).Roll(20).At(0.35f, 0.7f, 0.2f).MirroredX())
                       .Up(height + 0.1f);
}

Model House(const Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 2.5f, 2.6f, 2.9f);
    Model house = Hall(ride, height).At(0.15f, 0, 0) +
                  GabledHouse({1.45f, 1.55f, kDepth - 0.1f}, theme.stone, ride.Main(), theme).At(-1.8f, 0, 0.05f);
    if (ride.level > 0) house += Turret(0.52f, height + 0.3f, theme.stone, ride.Main(), theme).At(1.95f, 0, 0);
    if (ride.level > 1)
        house += Turret(0.3f, 3.1f, theme.stone, ride.Second(), theme).At(-1.3f, 0, 0.45f) +
                 Emblem(theme, 0.35f).At(2.25f, height + 2.1f, 0);
    // The house is built about its own middle, so half the depth is added to bring its front to
    // kFacade: 0.95 + 0.75 = 1.7. The side wing's front is 0.1 further back, which is why its door
    // is moved back by 0.08.
    return house.At(0, 0, kFacade + kDepth / 2) + Doorway(theme).At(-1.8f, 0, kFacade + 0.08f) +
           Doorway(theme).At(0.15f, kBalcony, kFacade);
}

Model Balcony(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model post = Cylinder(0.05f, kBalcony + 0.4f, theme.cream, 5, 0);
    // Four posts 0.72 apart, centred on 0.72, stand from -0.36 to 1.8 and match the rail's ends.
    // The deck goes on to 2.7, which leaves it open for the stairs at 2.25.
    return Box({3.1f, 0.12f, 0.9f}, theme.wood, 0.03f).At(1.15f, kBalcony - 0.12f, 0.5f) +
           post.Row(4, kRight * 0.72f).At(0.72f, 0, 0.08f) +
           Rod({-0.36f, kBalcony + 0.38f, 0.08f}, {1.8f, kBalcony + 0.38f, 0.08f}, 0.04f, ride.Trim(), 4) +
           Cobweb(0.42f, theme).At(1.44f, 0.52f, 0.06f) +
           Stairs({2.25f, 0, -1.6f}, {2.25f, kBalcony, 0.05f}, theme.wood, theme.cream);
}

} // namespace

/// Through the graveyard, in at the side door, out on the balcony and down the stairs, with ghosts on the way.
void BuildGhostHouse(Ride& ride) {
    const Theme& theme = ride.theme;
    const Line garden{{-0.7f, 0, -1.75f}, {0.3f, 0, -1.55f}, {0.3f, 0, -0.7f},
                      {-0.8f, 0, -0.55f}, {-1.7f, 0, -0.2f}, {-1.8f, 0, 0.8f}};
    Line way = garden;
    // The climb happens behind the front wall, at z from 1.5 to 1.9, and the walk comes out on the
    // balcony at z 0.6.
    way.insert(way.end(), {{-1.6f, 0, 1.6f},
                           {-0.6f, 0.5f, 1.9f},
                           {0.1f, kBalcony, 1.5f},
                           {0.25f, kBalcony, 0.6f},
                           {1.1f, kBalcony, 0.5f},
                           {2.1f, kBalcony, 0.45f},
                           {2.25f, kBalcony - 0.05f, -0.15f},
                           {2.25f, 0.1f, -1.6f},
                           {2.3f, 0, -2.1f}});
    ride.Lane({{-1.25f, 0, -2.1f}}, way);
    // The 1 and the 10 match points of the walk counted from zero, (0.3, 0, -1.55) and (1.1,
    // kBalcony, 0.5), each near its ghost. A point inserted before them would shift that match.
    ride.Scare(1, Ghost(theme).Scaled(1.5f).Yaw(55), {1.15f, 0.2f, -1.1f});
    ride.Scare(10, Ghost(theme).Scaled(1.3f).Yaw(45), {1.75f, kBalcony + 0.3f, 0.8f});

    const Model grave = Tombstone(Lighter(theme.stone, 0.3f));
    // Lawn and paving are lifted by 0.012 and 0.02, so that neither coincides with the ground or
    // with the other.
    ride.Show(Patch(RoundedRectOutline(ride.Room() * 2.0f, 0.4f), theme.leaves[0]).Up(0.012f) + House(ride) +
              Balcony(ride) +
              Along(Smooth(garden, 11), [&](int) { return Patch(CircleOutline(0.22f, 6), theme.path).Up(0.02f); }));
    ride.Show(grave.Yaw(30).At(1.3f, 0, -0.8f) + grave.Roll(8).At(-2.2f, 0, -1) +
              grave.Scaled(0.8f).At(-0.8f, 0, 0.3f) + JackOLantern(0.3f, theme).Yaw(25).At(1.3f, 0, -2) +
              JackOLantern(0.26f, theme).Yaw(25).At(-2.25f, 0, -1.95f));

    ride.Add(Ghost(theme), {-1.8f, 2.6f, 1.1f}, 25).Bob(kUp * 0.18f, 3).Swing({0, 25, 10}, 2);
    // Level 1 gets two bats and level 2 gets four. Anything added after this return is left out at
    // level 0.
    if (ride.level == 0) return;
    const auto bat = [&](int i) {
        return Bat(theme).Pitch(35).Yaw(-90).At(0, 0.25f * static_cast<float>(i % 2), 1.5f);
    };
    ride.Add(Around(2 * ride.level, bat), {0.4f, 4.3f, 1.4f}).Spin(kUp, 2);
}

} // namespace content
