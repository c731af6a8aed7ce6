/*
 * Builds a ship that swings from an axle on a fixed frame. BuildPirateShip places the ship's part
 * at the axle, so hull, hangers, sail and seats are all given from there, with the hull hung below
 * by drop. Hull makes one flank and mirrors it, then adds the stern and what Figurehead returns
 * for the bow. Level raises the axle and widens the swing; variant and motif choose the dress.
 */
#include "content/rides/Dinosaurs.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kHalfLength = 1.35f;

/// At the +x end of the hull, looking outwards.
Model Figurehead(const Ride& ride) {
    const Theme& theme = ride.theme;
    if (theme.motif == Motif::Leaf) {
        // Picks one species for each variant from 0 to 2; at() throws for a number beyond that.
        // The head is then turned 90 degrees to look out along +x.
        const Species species = std::array{Species::Longneck, Species::Triceratops, Species::Rex}.at(ride.variant);
        return DinosaurHead(species, {theme.Accent(ride.variant + 1), theme.gold}, theme).Scaled(1.3f).Yaw(90);
    }
    // Neck and eyes are shared by the two animal heads below; the bowsprit uses neither.
    const Line neck = Smooth({{-0.15f, -0.1f, 0}, {0.15f, 0.25f, 0}, {0.05f, 0.6f, 0}, {0.15f, 0.85f, 0}}, 6);
    const Model eyes = Sphere(0.04f, theme.ink, 5).At(0.27f, 0.95f, 0.15f).MirroredZ();
    if (ride.variant == 0) {
        return Rod({-0.1f, 0, 0}, {0.5f, 0.35f, 0}, 0.06f, theme.wood) +
               Sphere(0.1f, theme.gold, 6).At(0.52f, 0.36f, 0);
    }
    if (ride.variant == 1) {
        return Tube(neck, 0.17f, theme.cream, 7, 0.65f) + Sphere(0.2f, theme.cream, 8).At(0.18f, 0.9f, 0) + eyes +
               Cone(0.09f, 0.25f, theme.gold, 7).Roll(-100).At(0.34f, 0.87f, 0);
    }
    const Model horn = Cone(0.06f, 0.3f, theme.gold, 5).Roll(35).At(0.08f, 1.03f, 0.1f);
    return Tube(neck, 0.2f, Bands({ride.Main(), theme.gold}), 7, 0.7f) +
           Sphere(0.22f, ride.Main(), 8).At(0.18f, 0.9f, 0) + eyes +
           Box({0.36f, 0.18f, 0.26f}, ride.Main(), 0.07f).At(0.42f, 0.76f, 0) + horn.MirroredZ();
}

Model Hull(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Color planks = ride.variant == 0 ? theme.wood : ride.variant == 1 ? theme.cream : ride.Main();
    const Outline side{{-1.55f, 0.85f}, {-1.35f, 0.3f}, {-0.8f, 0},     {0.8f, 0},       {1.35f, 0.3f},
                       {1.55f, 0.85f},  {1.2f, 0.8f},   {1.02f, 0.52f}, {-1.02f, 0.52f}, {-1.2f, 0.8f}};
    // The hull is 1.3 thick, so its side lies at z = 0.65 and this rail runs just outside it. The
    // ends come in to z = 0, where the mirrored copy meets them.
    const Line gunwale{{-1.55f, 0.86f, 0}, {-1.2f, 0.82f, 0.6f}, {-1, 0.58f, 0.66f},
                       {1, 0.58f, 0.66f},  {1.2f, 0.82f, 0.6f},  {1.55f, 0.86f, 0}};
    const auto shield = [&](int i) {
        return (Cylinder(0.15f, 0.05f, theme.Accent(i), 8) + Dome(0.05f, theme.gold, 5).Up(0.04f))
            .Pitch(90)
            .At(0.42f * static_cast<float>(i - 2), 0.33f, 0.62f);
    };
    Model flank = Tube(gunwale, 0.06f, ride.Trim(), 5);
    for (int i = 0; i < 5; ++i) flank += shield(i);
    if (ride.variant == 1) flank += Extrude(LeafOutline(0.45f, 1.1f), 0.1f, theme.cream).Roll(65).At(-0.5f, 0.5f, 0.7f);

    const Model stern = ride.Premium()
                            ? Tube(Smooth({kZero, {-0.3f, 0.3f, 0}, {-0.1f, 0.7f, 0}}, 5), 0.16f, ride.Main(), 6, 0.2f)
                            : Pennant(ride.Second(), theme);
    return Extrude(side, 1.3f, planks, 0.12f) + flank.MirroredZ() + Figurehead(ride).At(kHalfLength + 0.1f, 0.75f, 0) +
           stern.At(-kHalfLength, 0.75f, 0);
}

} // namespace

void BuildPirateShip(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 2.7f, 3.0f, 3.3f);
    const Vec3 axle{0, height, 0.3f};
    const Model frame = Rod({1.5f, 0, 1.15f}, {0, height, 0.9f}, 0.1f, ride.Second()) +
                        Cylinder(0.22f, 0.16f, theme.cream, 8).At(1.5f, 0, 1.15f);
    // One leg is mirrored into four about z = 0, and only then is the whole frame moved to the
    // axle's z. Moving it first would mirror it about the wrong plane. The emblem is added after
    // the mirror, so there is just one.
    ride.Show((frame.MirroredX().MirroredZ() + Rod({0, height, -1}, {0, height, 1}, 0.13f, ride.Trim(), 8) +
               Emblem(theme, ByLevel(ride, 0.3f, 0.4f, 0.5f)).At(0, height, -1.05f))
                  .At(0, 0, axle.z));
    ride.Show(Slab(RoundedRectOutline({3.9f, 1.7f}, 0.7f), 0.06f, theme.water).Glossy().At(0, 0, axle.z));
    if (ride.level > 1) ride.Show(Spire(ride, 0.5f, 0.5f).At(axle).Up(0.1f));

    // Leaves 0.15 under the keel at rest. The ends of the flat bottom need it: at height 2.7 the
    // corner 0.8 from the middle passes 2.67 below the axle, so a longer drop would soon push it
    // into the ground.
    const float drop = height - 0.15f;
    const Model hanger = Rod({0, 0, 0.62f}, {1.15f, 0.8f - drop, 0.6f}, 0.045f, theme.cream).MirroredX().MirroredZ();
    const Model sail = Sweep({{-0.02f, 0}, {0.02f, 0}, {0.02f, 0.75f}, {-0.02f, 0.75f}},
                             Hanging({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.08f, 6), Bands({ride.Main(), theme.cream}));
    RidePart& ship = ride.Add(Hull(ride).Up(-drop) + hanger + sail.At(0, -1.15f, 0.6f), axle)
                         .Swing({0, 0, ByLevel(ride, 38.0f, 46.0f, 54.0f)}, 4);
    const int rows = ByLevel(ride, 2, 2, 3);
    for (int row = 0; row < rows; ++row) {
        // Centres the rows: two stand at -0.36 and 0.36, three at -0.72, 0 and 0.72. The division
        // must be in float, since 1 / 2 in integers would give 0 and shift two rows to one side.
        // Each row has two seats.
        const float x = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * 0.72f;
        for (const float z : {-0.3f, 0.3f}) ship.Seat({x, 0.5f - drop, z}, -90);
    }
}

} // namespace content
