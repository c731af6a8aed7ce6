/*
 * Joins two routes at one lookout: a closed water channel that carries the boats up and round, and
 * a walk across the deck that ends in a slide. The lift and the lane take control points, and the
 * drawn channel and chute are smoothed from those same points, so a change to a route changes what
 * is seen as well. The level sets the height, which the routes, tower, island and bunting share.
 * The mill wheel is moving scenery and carries nobody.
 */
#include "content/kit/Trimmings.h"
#include "content/rides/Dinosaurs.h"
#include "content/rides/Mounts.h"
#include "content/rides/RideFamily.h"

using namespace engine;

namespace content {

namespace {

Model Boat(const Ride& ride) {
    const Theme& theme = ride.theme;
    const auto hull = [](Color outside, Color rim) {
        // Six profile points make five bands, one for each colour: two outside, two for the rim
        // and a darker floor. The stretch along z comes last and turns a round tub into a boat.
        return Lathe({{0.22f, -0.05f}, {0.36f, 0.12f}, {0.36f, 0.3f}, {0.28f, 0.32f}, {0.26f, 0.14f}, {0, 0.14f}},
                     Bands({outside, outside, rim, rim, Darker(outside)}), 10)
            .Scaled(1, 1, 1.55f);
    };
    // Variant 0 is settled before the motif, so it gives this wooden boat in any theme.
    if (ride.variant == 0) {
        return hull(theme.wood, Lighter(theme.wood, 0.5f)) + Pennant(ride.Main(), theme, 0.6f).At(0, 0.3f, -0.5f) +
               Extrude(LeafOutline(0.2f, 0.35f), 0.03f, theme.leaves[0], 0).Pitch(35).At(0, 0.28f, 0.5f);
    }
    if (theme.motif == Motif::Leaf) {
        const Hide hide{ride.Premium() ? theme.gold : ride.Main(), theme.cream};
        return hull(hide.skin, hide.markings) + Cone(0.13f, 0.45f, hide.skin, 5).Pitch(-60).At(0, 0.18f, -0.45f) +
               DinosaurHead(ride.Premium() ? Species::Rex : Species::Longneck, hide, theme, 7)
                   .Scaled(0.8f)
                   .At(0, 0.2f, 0.48f);
    }
    const Color coat = ride.Premium() ? theme.gold : kWhite;
    Model head = Sphere(0.15f, coat, 7) + Eyes(0.15f, theme) +
                 Cone(0.07f, 0.2f, theme.accents[0], 5).Pitch(95).At(0, -0.02f, 0.11f);
    if (ride.Premium()) head += Lathe({{0.06f, 0.12f}, {0.11f, 0.27f}, {0, 0.18f}}, theme.accents[0], 5);
    const Model wing = Extrude(LeafOutline(0.36f, 0.8f), 0.06f, coat, 0).Yaw(90).Pitch(-65).At(0.36f, 0.2f, 0.2f);
    return hull(coat, ride.Main()) + wing.MirroredX() + head.At(0, 0.85f, 0.6f) +
           Tube(Smooth({{0, 0.15f, 0.45f}, {0, 0.4f, 0.66f}, {0, 0.8f, 0.56f}}, 5), 0.09f, coat, 5);
}

Model MillWheel(const Ride& ride, float radius) {
    // The wheel is built lying flat round the y axis and stood up by the final pitch, so that it
    // can turn about kForward.
    const Model paddle = Box({0.05f, 0.3f, 0.32f}, ride.Trim(), 0).At(0, -0.15f, radius - 0.1f) +
                         Rod(kZero, {0, 0, radius}, 0.03f, ride.theme.cream, 4);
    return (paddle.Around(8) + Torus(radius - 0.14f, 0.05f, ride.Main(), 12, 4).Row(2, kUp * 0.3f)).Pitch(90) +
           Emblem(ride.theme, 0.24f).At(0, 0, -0.18f);
}

} // namespace

/// Boats climb a water channel to a lookout, and their riders take a slide down into the pond.
void BuildFlume(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = 1.45f + 0.3f * static_cast<float>(ride.level);
    // Counted from zero, points 3 and 4 are at full height. Point 4 is the one nearer to the deck,
    // and the channel drops after it.
    const Line track{{-1.15f, 0.25f, -1.65f}, {-2.1f, 0.3f, -1.0f},  {-2.2f, height * 0.55f, 0.5f},
                     {-1.7f, height, 1.75f},  {-0.4f, height, 1.9f}, {0.3f, height * 0.88f, 1.0f},
                     {0.35f, 0.5f, -0.4f},    {-0.1f, 0.25f, -1.45f}};
    ride.Lift(
        {.track = track, .alightAt = 4, .car = Boat(ride), .seats = {{{0, 0.16f, -0.05f}}}, .cars = 3 + ride.level});

    const Vec3 lookout{1.5f, height, 1.95f};
    const Line slide{{2.2f, height - 0.05f, 1.3f},
                     {2.15f, height * 0.68f, 0.55f},
                     {1.6f, height * 0.4f, -0.2f},
                     {1.95f, 0.28f, -1.15f},
                     {2.3f, 0.12f, -1.95f}};
    // The walk stays on the deck, which spans x from 0.45 to 2.55, and its last point leads to the
    // top of the slide.
    ride.Lane({{0.7f, height, 2.05f}, {1.6f, height, 2.05f}, {2.15f, height, 1.75f}}, slide);

    const Color wall = ride.Premium() ? ride.Second() : ride.Main();
    Line channel = Smooth(track, 36, true);
    // Repeats the first sample so that the swept channel and its water close; without it a gap
    // would stay between the last sample and the first.
    channel.push_back(channel.front());
    const Line bed = Smooth(slide, 16);
    ride.Show(Slab(RoundedRectOutline(ride.Room() * 2.0f - 0.3f, 0.9f), 0.03f, theme.water, 0).Glossy());
    ride.Show(Chute(channel, Bands({wall, Lighter(wall, 0.3f)}, 2), 1.0f).Up(-0.08f) +
              Sweep({{-0.38f, 0}, {0.38f, 0}, {0.38f, 0.04f}, {-0.38f, 0.04f}}, channel,
                    Bands({theme.water, Lighter(theme.water, 0.35f)}))
                  .Glossy() +
              Stilts(channel, 2, theme.wood, 0.1f) + Chute(bed, Bands({ride.Trim(), Lighter(ride.Trim(), 0.4f)}, 2)) +
              Stilts(bed, 4, theme.cream));

    // Modelled with the deck's top at zero: the deck fills -0.14 to 0, and the tower rises from
    // -height to -0.1, just inside it. Moving the group to the lookout then puts the tower's foot
    // on the ground.
    ride.Show((Box({2.1f, 0.14f, 1}, theme.wood).Up(-0.14f) +
               Box({1.5f, height - 0.1f, 0.8f}, theme.cream).Up(-height) +
               Extrude(ArchOutline(0.55f, 0.9f), 0.9f, ride.Second(), 0).Up(-height))
                  .At(lookout));
    const Model roof = ride.variant == 1
                           ? Dome(0.75f, Stripes({ride.Second(), theme.cream}))
                           : TentRoof(0.85f, 0.8f, ride.Second(), ride.Premium() ? theme.gold : theme.cream, 12);
    if (ride.level == 0) {
        ride.Show(Pennant(ride.Main(), theme, 1.1f).Row(2, kRight * 1.8f).At(lookout + kForward * 0.42f));
    } else {
        ride.Show((Cylinder(0.04f, 1.45f, theme.cream, 5, 0).At(0.45f, 0, 0.42f).MirroredX().MirroredZ() +
                   roof.Up(1.45f) + Pennant(ride.Main(), theme).Up(2.15f))
                      .At(lookout));
    }

    const Vec3 island{-0.95f, 0, 0.35f};
    // The dome's top is at 0.72 * 0.9 = 0.648 of the height, so a shrub set at 0.58 has its foot
    // sunk in the stone.
    ride.Show(
        Dome(0.72f, theme.stone, 7).Scaled(1, height * 0.9f, 1.15f).Lumpy(0.08f, ride.level).Faceted().At(island) +
        Shrub(theme).At(island + kUp * height * 0.58f));
    // Paddles reach 0.56 from the axle, so with the axle at 0.62 the lowest passes just above the
    // 0.03 thick water.
    ride.Add(MillWheel(ride, 0.5f), island + Vec3{0, 0.62f, -0.9f}).Spin(kForward, 2);
    for (int i = 0; i < 2 + ride.level; ++i) {
        // Pads alternate between x 0.9 and 1.25, and at 0.06 they are thicker than the water, so
        // their tops show above it.
        ride.Show(Slab(FlowerOutline(0.2f), 0.06f, theme.leaves[i % 2], 0)
                      .At(0.9f + 0.35f * static_cast<float>(i % 2), 0, -2.0f + 0.4f * static_cast<float>(i)));
    }
    // One end of the bunting is tied 0.3 below the pole's top, the other just under the top of a
    // 1.45 high roof post, which level 0 doesn't have.
    if (ride.level == 2)
        ride.Show(Pennant(ride.Trim(), theme, height + 1.5f).At(-2.45f, 0, 2.2f) +
                  Bunting({-2.45f, height + 1.2f, 2.2f}, lookout + Vec3{-0.45f, 1.4f, 0.42f}, theme));
}

} // namespace content
