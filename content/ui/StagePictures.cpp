/*
 * Makes the map's pictures of the parks from 3D models. Small functions return a Model in the
 * colours of a theme, one function per stage arranges them as its sights, and StageIsland sets
 * those on a common island behind a gate. RegisterStagePictures then registers two portraits for
 * each stage, a plain one and a misted one for when it is locked. Parts are joined with + and
 * placed by the calls chained to them; a chained call binds tighter than +, so it affects just the
 * part it follows unless brackets widen it.
 */
#include "content/ui/StagePictures.h"

#include <array>

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"

using namespace engine;

namespace content {

namespace {

// The island is seen from -z, with its ground at y = 0.

Model Island(const Theme& theme) {
    // One outline serves three slabs, each narrower than the one under it: pale water at 1.14, the
    // kerb at 1.04 and the ground at 1. The ground is 0.2 thick and sunk by 0.2, so its top is at
    // y = 0. The round patch lies 0.002 above the strip of path, because the two overlap and would
    // flicker at equal height.
    const Outline shore = FlowerOutline(3.1f, 7, 0.9f);
    return Slab(shore, 0.06f, Rgb(0xC9F3FF)).Scaled(1.14f, 1, 1.14f).Up(-0.5f) +
           Slab(shore, 0.36f, theme.kerb, 0.1f).Scaled(1.04f, 1, 1.04f).Up(-0.5f) +
           Slab(shore, 0.2f, theme.ground[0], 0.08f).Up(-0.2f) +
           Patch(RoundedRectOutline({0.7f, 2.4f}, 0.3f), theme.path).At(0, 0.01f, -1.5f) +
           Patch(CircleOutline(0.85f, 24), theme.path).At(0, 0.012f, -0.6f);
}

Model Gate(const Theme& theme) {
    // The negative sag turns a hanging curve upwards: it leaves the posts at 0.5 and peaks near
    // 0.5 + 0.38 = 0.88, just under the emblem's centre at 1.02.
    const Model arch =
        Tube(Hanging({-0.55f, 0.5f, 0}, {0.55f, 0.5f, 0}, -0.38f, 9), 0.08f, Bands({theme.Accent(0), theme.cream}));
    // Mirroring applies to the post alone, giving a second one at x = -0.55.
    return arch + Cylinder(0.1f, 0.55f, theme.cream).At(0.55f, 0, 0).MirroredX() +
           Emblem(theme, 0.2f).At(0, 1.02f, -0.04f);
}

Model Wheel(const Theme& theme) {
    constexpr int kCabins = 8;
    constexpr float kRadius = 1.25f;
    // A torus lies flat, so it is pitched by 90 degrees to face the viewer.
    Model wheel = Torus(kRadius, 0.06f, theme.cream, 32).Pitch(90) + Emblem(theme, 0.28f).At(0, 0, -0.2f);
    for (int i = 0; i < kCabins; ++i) {
        // Eight cabins, 45 degrees apart. Only the point on the rim is turned and not the cabin,
        // which is why they all hang upright.
        const Vec3 rim = Euler(0, 0, 360.0f * static_cast<float>(i) / kCabins) * kUp * kRadius;
        const Model cabin = Cylinder(0.2f, 0.2f, theme.cream).Up(-0.3f) + Dome(0.26f, theme.Accent(i)).Up(-0.1f);
        // Each spoke runs from the hub to the rim. Taking kForward away brings the cabin 0.12
        // nearer to the viewer, in front of the ring.
        wheel += Rod(kZero, rim, 0.035f, theme.cream) + cabin.At(rim - kForward * 0.12f);
    }
    // With the hub at 1.8 the lowest point of the ring is at 1.8 - 1.25 = 0.55, and the cabin
    // there hangs 0.3 lower, still clear of the ground. The legs are added after the lift, so
    // their feet stay at y = 0.
    return wheel.Up(1.8f) + Rod({0.7f, 0, -0.15f}, {0, 1.8f, -0.15f}, 0.08f, theme.Accent(1)).MirroredX();
}

Model Tent(const Theme& theme, int accent) {
    const Paint stripes = Stripes({theme.Accent(accent), theme.cream});
    // The roof starts where the wall ends, at 0.55, and peaks at 1.2, where the ball sits. The
    // door is at z = -0.62, the wall's radius, on the side that is seen.
    return Cylinder(0.62f, 0.55f, stripes, 16) + Cone(0.8f, 0.65f, stripes, 16).Up(0.55f) +
           Sphere(0.09f, theme.gold).Up(1.22f) + Extrude(ArchOutline(0.32f, 0.42f), 0.06f, theme.ink).At(0, 0, -0.62f);
}

Model RoundTree(const Theme& theme, Color crown) {
    return Cylinder(0.09f, 0.5f, theme.wood) + Sphere(0.42f, crown, 14).Up(0.8f) +
           Sphere(0.27f, Lighter(crown, 0.2f), 12).At(0.3f, 0.62f, -0.1f).MirroredX();
}

Model Fir(const Theme& theme) {
    // The lower cone reaches 0.25 + 0.7 = 0.95 and the upper one starts at 0.68, so no trunk shows
    // between them.
    return Cylinder(0.09f, 0.3f, theme.wood) + Cone(0.48f, 0.7f, theme.leaves[0]).Up(0.25f) +
           Cone(0.36f, 0.65f, theme.leaves[1]).Up(0.68f);
}

Model Palm(const Theme& theme) {
    // The leaf is pushed out along z before it is tilted, so that one end stays near the axis. The
    // copies made by Around then spread from the top of the trunk.
    const Model frond = Sphere(0.42f, theme.leaves[0]).Scaled(0.4f, 0.14f, 1).At(0, 0, 0.38f).Pitch(20);
    return Tube(Smooth({kZero, {0.05f, 0.7f, 0}, {0.25f, 1.3f, 0}}, 7), 0.11f, Bands({theme.wood, Lighter(theme.wood)}),
                8, 0.7f) +
           frond.Around(6).At(0.25f, 1.34f, 0);
}

Model Tower(const Theme& theme, float radius, float height, int accent) {
    // The roof and the window grow with the radius. The whole height is height + 2.4 * radius,
    // which is what to reckon with when something is to stand on top.
    return Cylinder(radius, height, theme.cream, 16) +
           Cone(radius * 1.35f, radius * 2.4f, theme.Accent(accent), 16).Up(height) +
           Extrude(ArchOutline(radius * 0.55f, radius * 0.8f), 0.06f, theme.gold)
               .Glowing()
               .At(0, height * 0.6f, -radius);
}

Model Meadow(const Theme& theme) {
    const Model blossom = RoundTree(theme, Lighter(theme.Accent(0), 0.4f));
    // In this and the other stages a larger z is farther from the viewer, so the tall sights go to
    // the back and the low ones to the front, beside the path.
    return Wheel(theme).At(0.2f, 0, 1.3f) + Tent(theme, 0).At(-1.7f, 0, -0.1f) +
           Tent(theme, 1).Scaled(0.8f).At(1.8f, 0, -0.5f) + blossom.Scaled(1.2f).At(-1.6f, 0, 1.6f) +
           blossom.At(2.1f, 0, 1) + RoundTree(theme, theme.leaves[0]).Scaled(0.7f).At(1.45f, 0, -1.9f).MirroredX();
}

Model Wood(const Theme& theme) {
    // The main tower ends at 1.7 + 2.4 * 0.55 = 3.02, and the emblem is centred just above, at
    // 3.15. The smaller tower is mirrored to stand on both sides.
    const Model keep = Tower(theme, 0.55f, 1.7f, 0) + Emblem(theme, 0.24f).Up(3.15f) +
                       Tower(theme, 0.36f, 1.15f, 1).At(1, 0, -0.35f).MirroredX() +
                       Box({1.9f, 0.8f, 0.7f}, theme.stone).At(0, 0, -0.35f) +
                       Extrude(ArchOutline(0.5f, 0.6f), 0.08f, theme.wood).At(0, 0, -0.72f);
    const Model toadstool = Cylinder(0.14f, 0.35f, theme.cream) + Dome(0.42f, Rgb(0xFF5D6C), 16).Up(0.3f) +
                            Sphere(0.07f, kWhite).At(0, 0.56f, 0.3f).Around(5);
    // The brackets make the mirroring take in both firs, so there are four.
    return keep.At(0, 0, 1.2f) + (Fir(theme).Scaled(1.3f).At(2, 0, 0.9f) + Fir(theme).At(2.3f, 0, -0.3f)).MirroredX() +
           toadstool.Scaled(1.2f).At(-1.5f, 0, -1.4f) + toadstool.At(1.5f, 0, -1.6f);
}

Model Canyon(const Theme& theme) {
    // The profile is a list of radius and height pairs. Its last point has radius 0, which closes
    // the flat top at 1.85.
    const Model mesa =
        Lathe({{0.95f, 0}, {0.75f, 0.4f}, {0.62f, 0.8f}, {0.58f, 1.2f}, {0.66f, 1.6f}, {0.6f, 1.85f}, {0, 1.85f}},
              Bands({Rgb(0xE07A4A), Rgb(0xF5A66B)}), 9)
            .Faceted();
    const Model arm = Tube(Smooth({{0, 0.35f, 0}, {0.26f, 0.42f, 0}, {0.3f, 0.75f, 0}}, 6), 0.09f, theme.leaves[0], 8);
    const Model cactus = Capsule(0.15f, 1, theme.leaves[0]) + arm.MirroredX();
    const Line track =
        Smooth({{-2.4f, 0.2f, -0.2f}, {-1.2f, 1.3f, 0.1f}, {0, 0.5f, 0.3f}, {1.1f, 1, 0.1f}, {2.4f, 0.2f, -0.2f}}, 28);
    // The two cars are placed by hand near the track's first crest, at (-1.2, 1.3), so they have
    // to be moved along with that point.
    Model coaster = Tube(track, 0.09f, theme.Accent(0), 8) +
                    Box({0.3f, 0.25f, 0.3f}, theme.Accent(1)).Row(2, {0.36f, 0, 0}).At(-1.2f, 1.36f, 0.1f);
    // A post under every third point of the track, from the ground up to it.
    for (std::size_t i = 2; i < track.size(); i += 3) coaster += Rod(Flat(track[i]), track[i], 0.045f, theme.cream);
    // The larger mesa's top is at 1.85 * 1.25, about 2.31, and the emblem is centred over it at
    // 2.75.
    return mesa.Scaled(1.25f).At(0.9f, 0, 1.5f) + mesa.Scaled(0.95f).At(-1.2f, 0, 1.5f) +
           Emblem(theme, 0.42f).At(0.9f, 2.75f, 1.5f) + coaster + cactus.At(-1.7f, 0, -1.5f) +
           cactus.Scaled(0.8f).At(1.6f, 0, -1.7f);
}

Model Cove(const Theme& theme) {
    const Model shaft = Lathe({{0.6f, 0}, {0.55f, 0.45f}, {0.5f, 0.9f}, {0.45f, 1.35f}, {0.4f, 1.8f}, {0.36f, 2.2f}},
                              Bands({Rgb(0xFF6B6B), theme.cream}), 18);
    // The parts are stacked: the gallery from 2.2 to 2.3, the lamp to 2.7, and the roof from
    // there.
    const Model lighthouse = shaft + Cylinder(0.55f, 0.1f, theme.Accent(0), 18).Up(2.2f) +
                             Cylinder(0.28f, 0.4f, theme.lamp).Glowing().Up(2.3f) +
                             Cone(0.44f, 0.45f, Rgb(0xFF6B6B), 18).Up(2.7f);
    // The water is 0.02 higher than the rim around it, so that it shows.
    const Model pool = Cylinder(0.85f, 0.14f, theme.cream, 24) + Cylinder(0.72f, 0.16f, theme.water, 24);
    // The chute winds through 560 degrees, a little over one and a half turns, and drops 1.35:
    // from 1.65 down to about 0.3, just above the pool.
    const Model slide =
        Tube(Arc(0.5f, -560, 180, 36, -1.35f), 0.15f, Bands({theme.Accent(1), theme.Accent(2)}, 3), 8).Up(1.65f) +
        Cylinder(0.12f, 1.9f, theme.cream) + Cone(0.5f, 0.35f, Stripes({theme.Accent(0), theme.cream})).Up(1.9f);
    return lighthouse.At(-0.6f, 0, 1.4f) + (pool + slide).At(1.5f, 0, 0.4f) +
           Palm(theme).Scaled(1.2f).At(-2.3f, 0, 0.1f) + Palm(theme).Scaled(0.8f).At(-1.7f, 0, -1.5f) +
           Emblem(theme, 0.35f).At(1.6f, 0.3f, -1.6f);
}

Model Jungle(const Theme& theme) {
    const Color lava = Rgb(0xFF7A3D);
    // Seven stretched drops around the rim at 1.8 make the lava run over, and the flattened dome
    // fills the crater at 2.
    const Model volcano = Lathe({{1.5f, 0}, {0.95f, 0.9f}, {0.55f, 2}, {0, 2}}, Rgb(0x9A6F78), 10).Faceted() +
                          Sphere(0.2f, lava).Scaled(1, 1.7f, 1).At(0, 1.8f, 0.5f).Around(7).Glowing(0.6f) +
                          Dome(0.5f, lava).Scaled(1, 0.4f, 1).Up(2).Glowing() +
                          Sphere(0.25f, kWhite).At(0.1f, 2.55f, 0) + Sphere(0.33f, kWhite).At(0.45f, 2.9f, 0);
    const Color hide = Rgb(0x9B7BF0);
    // One leg mirrored in x and then in z makes four. There is one eye, on the side towards the
    // viewer.
    const Model dinosaur =
        Sphere(0.5f, hide, 14).Scaled(1.3f, 0.9f, 0.9f).Up(0.7f) +
        Capsule(0.15f, 0.6f, hide).At(0.35f, 0, 0.22f).MirroredX().MirroredZ() +
        Tube(Smooth({{0.35f, 0.8f, 0}, {0.72f, 1.2f, 0}, {0.76f, 1.8f, 0}}, 8), 0.24f, hide, 10, 0.65f) +
        Tube(Smooth({{-0.4f, 0.7f, 0}, {-0.9f, 0.55f, 0}, {-1.2f, 0.75f, 0}}, 7), 0.26f, hide, 10, 0.15f) +
        Sphere(0.24f, hide, 12).Scaled(1.35f, 1, 1).At(0.9f, 1.86f, 0) +
        Sphere(0.045f, theme.ink).At(0.92f, 1.94f, -0.22f);
    return volcano.At(0.7f, 0, 1.2f) + dinosaur.At(-1.6f, 0, -0.2f) + Palm(theme).At(2, 0, -0.5f) +
           Palm(theme).Scaled(1.3f).At(-1.7f, 0, 1.6f) +
           Sphere(0.2f, theme.cream).Scaled(1, 1.3f, 1).At(0, 0.22f, 0.2f).Around(3).At(1.4f, 0, -1.7f);
}

Model Hollow(const Theme& theme) {
    const Color wall = Rgb(0x9A86C9);
    const Model window = Extrude(ArchOutline(0.26f, 0.4f), 0.06f, theme.lamp).Glowing();
    // The roof is 1.45 deep and the wall 1.2, so it juts out to z = -0.725. The upper window is
    // therefore at -0.73, just in front of it, while the lower ones sit on the wall at -0.6.
    const Model house = Box({1.7f, 1.4f, 1.2f}, wall) +
                        Extrude({{-1.1f, 0}, {1.1f, 0}, {0.1f, 1.15f}}, 1.45f, Rgb(0x5A3F9E)).Up(1.4f) +
                        window.Row(3, {0.52f, 0, 0}).At(0, 0.8f, -0.6f) + window.At(0.04f, 1.6f, -0.73f) +
                        Extrude(ArchOutline(0.45f, 0.62f), 0.08f, theme.ink).At(0, 0, -0.6f) +
                        Tower(theme, 0.36f, 2, 0).Roll(-5).At(1.1f, 0, 0);
    const Model pumpkin = Sphere(0.24f, Rgb(0xFF9330)).Scaled(1, 1.25f, 1).At(0, 0.28f, 0.16f).Around(6) +
                          Cylinder(0.05f, 0.7f, theme.leaves[0]);
    const Model ghost = Capsule(0.3f, 0.9f, kWhite, 14).Glowing(0.5f) +
                        Sphere(0.05f, theme.ink).At(0.11f, 0.62f, -0.27f).MirroredX() +
                        Sphere(0.1f, kWhite).At(0.33f, 0.42f, 0).MirroredX();
    return house.Roll(3).At(0, 0, 1.2f) + Emblem(theme, 0.45f).At(-1.4f, 2.7f, 1.6f) +
           ghost.Roll(-10).At(-1.9f, 0.4f, 0) + Fir(theme).Scaled(1.2f).At(2.2f, 0, 0.4f) +
           pumpkin.Scaled(1.2f).At(1.5f, 0, -1.5f) + pumpkin.At(-1.5f, 0, -1.6f);
}

Model Starport(const Theme& theme) {
    // The hull and the nose are two pieces so that they can differ in colour. Both have radius
    // 0.48 at height 2.1, and must keep it in common or a step appears.
    const Model hull =
        Lathe({{0, 0.35f}, {0.36f, 0.35f}, {0.52f, 0.9f}, {0.56f, 1.5f}, {0.48f, 2.1f}}, theme.cream, 18) +
        Lathe({{0.48f, 2.1f}, {0.3f, 2.6f}, {0, 3}}, theme.Accent(0), 18);
    const Model fin = Extrude({{0.35f, 0.4f}, {0.95f, 0}, {0.9f, 0.65f}, {0.5f, 1.2f}}, 0.12f, theme.Accent(0));
    const Model porthole = Torus(0.2f, 0.05f, theme.gold) + Sphere(0.18f, theme.water).Scaled(1, 0.4f, 1).Glowing(0.5f);
    // The lift of 0.15 is the height of the pad. The fins reach down to 0 in their outline, so it
    // is they that stand on it.
    const Model rocket = Cylinder(1.1f, 0.15f, theme.metal, 24) +
                         (hull + fin.MirroredX() + porthole.Pitch(90).At(0, 1.6f, -0.55f)).Up(0.15f);
    const Model dome = Cylinder(0.7f, 0.25f, theme.cream, 20) + Dome(0.62f, theme.Accent(1), 20).Glossy().Up(0.25f) +
                       Rod(kZero, {0, 1.2f, 0}, 0.03f, theme.cream) + Sphere(0.09f, theme.lamp).Glowing().Up(1.2f);
    const Model planet = Sphere(0.4f, theme.Accent(2), 16) + Torus(0.62f, 0.05f, theme.cream, 24).Roll(20);
    // Each cone is tilted before it is copied around, so the three lean in different directions.
    const Model crystal = Cone(0.17f, 0.6f, theme.Accent(1), 5).Glowing(0.5f).Pitch(18).Around(3);
    return rocket.At(0.2f, 0, 1.2f) + dome.At(-1.8f, 0, -0.1f) + dome.Scaled(0.75f).At(1.9f, 0, -0.3f) +
           planet.At(-1.5f, 2.4f, 1.4f) + crystal.At(1.4f, 0, -1.8f).MirroredX();
}

// Glowing(0) puts out lamps, windows and lava, which would otherwise shine through the mist of a
// locked island.
Model InMist(const Model& model) { return model.Graded(Rgb(0x7F8FCB), Rgb(0xD9DEF7)).Glowing(0); }

Model StageIsland(const Theme& theme) {
    // Indexed by the number of the stage, so the order is that of the stages. A new stage needs an
    // entry here, or `at` throws.
    constexpr std::array kSights{Meadow, Wood, Canyon, Cove, Jungle, Hollow, Starport};
    return Island(theme) + Gate(theme).At(0, 0, -2.1f) + kSights.at(IntOf(theme.stage))(theme);
}

} // namespace

void RegisterStagePictures() {
    // The size equals kIslandSize in StageMap.cpp, and the two should change together.
    constexpr Framing kFraming{.size = {620, 560}, .pitch = 28, .yaw = 0, .margin = 0.02f};
    auto& sprites = PerRun<Sprites>();
    for (const auto stage : VELMODEV::kStages) {
        // The map asks for its sprites as "Map/Stage1" and "Map/Stage1_Locked", so the names
        // registered here have to agree with those.
        const std::string path = "Interface/Map/" + NameOf(stage);
        // The callback captures the stage by value and looks up its theme when it runs, so it
        // holds no reference to anything in this loop.
        sprites.AddPortrait(
            path, [stage](Node& node) { AddModel(node, "Island", StageIsland(ThemeOf(stage))); }, kFraming);
        sprites.AddPortrait(
            path + "_Locked", [stage](Node& node) { AddModel(node, "Island", InMist(StageIsland(ThemeOf(stage)))); },
            kFraming);
    }
}

} // namespace content
