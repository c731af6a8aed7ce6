/*
 * Assembles small vehicles from simple solids in model space, heading along +z. VehicleModel picks
 * a builder by ride state, and the builders share a wheel and a handlebar so that proportions and
 * colours stay alike. Nothing is cached here: a call builds its model anew.
 */
#include "content/characters/Vehicles.h"

#include "content/characters/Wardrobe.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

using namespace wardrobe;

constexpr Color kChrome = Rgb(0xdfe6fa);

// Profile points are radius and height at unit size, so scaling sets the real size. The roll then
// lays the axle along x, and only after that does the lift put the tread on the ground. Hub caps
// reach 0.6 where the tyre reaches 0.5: a width of 0.09 measures 0.108 over the caps.
Model Wheel(float radius, float width, Color hub) {
    return Lathe({{0, -0.6f}, {0.55f, -0.5f}, {0.9f, -0.5f}, {1, 0}, {0.9f, 0.5f}, {0.55f, 0.5f}, {0, 0.6f}},
                 Bands({hub, kInk, kInk, kInk, kInk, hub}), 12)
        .Scaled(radius, width, radius)
        .Roll(90)
        .Up(radius);
}

// Only the grips are mirrored, so the top must lie at x = 0 for them to meet both ends of the
// crossbar.
Model Handlebar(Vec3 foot, Vec3 top, Color grip) {
    return Rod(foot, top, 0.03f, kChrome).Glossy() + Rod(top - kRight * 0.15f, top + kRight * 0.15f, 0.025f, kChrome) +
           Rod(top + kRight * 0.13f, top + kRight * 0.26f, 0.04f, grip).MirroredX();
}

Model KickScooter() {
    constexpr Color kPaint = Rgb(0xff5c8a);
    return Slab(RoundedRectOutline({0.27f, 0.72f}, 0.12f), 0.05f, kPaint, 0.02f).Up(0.06f) +
           Wheel(0.11f, 0.09f, kGold).At(0, 0, 0.44f).MirroredZ() +
           Handlebar({0, 0.1f, 0.41f}, {0, 0.6f, 0.3f}, kPaint) +
           Sphere(0.06f, kGold, 8).Glowing(0.6f).At(0, 0.52f, 0.37f);
}

Model Segway() {
    constexpr Color kPaint = Rgb(0x2fc4f0);
    const Model mudguard = Dome(0.23f, kPaint, 10).Scaled(0.4f, 0.8f, 1).Glossy().Up(0.26f);
    return Box({0.5f, 0.1f, 0.36f}, kSnow).Up(0.09f) +
           (Wheel(0.2f, 0.12f, kGold) + mudguard).At(0.31f, 0, 0).MirroredX() +
           Handlebar({0, 0.14f, 0.17f}, {0, 0.68f, 0.29f}, kPaint) +
           Box({0.16f, 0.14f, 0.07f}, kPaint, 0.03f).At(0, 0.54f, 0.31f);
}

Model Broom() {
    constexpr Color kStraw = Rgb(0xffd25e);
    const Model bristles =
        Lathe({{0, 0}, {0.1f, 0.04f}, {0.18f, 0.2f}, {0.08f, 0.42f}}, Stripes({kStraw, Rgb(0xf0a93c)}), 10);
    // The bristles stand upright until the pitch turns their top to +z. Their end then lies at
    // -0.72 + 0.42 = -0.3, overlapping the stick, which starts at -0.35.
    return Tube({{0, 0, -0.35f}, {0, 0, 0.3f}, {0, 0.06f, 0.5f}, {0, 0.16f, 0.6f}}, 0.04f, Rgb(0xa9683f)) +
           (bristles + Torus(0.085f, 0.035f, Rgb(0x8b5cf0), 8, 4).Up(0.41f)).Pitch(90).At(0, 0, -0.72f) +
           Extrude(StarOutline(0.1f), 0.05f, kGold).Glowing().At(0, 0.22f, 0.62f);
}

} // namespace

Model VehicleModel(RideState vehicle) {
    switch (vehicle) {
        case RideState::KickScooter: return KickScooter();
        case RideState::Segway: return Segway();
        case RideState::Broom: return Broom();
        case RideState::None: break;
    }
    return {};
}

} // namespace content
