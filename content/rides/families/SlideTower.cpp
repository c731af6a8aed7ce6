/*
 * Builds a tower with stairs and a slide that winds down round a separate pole. BuildSlideTower
 * lays out one list of points, gives it to the ride as the riders' lane, then extends it at the
 * top and uses it again for the chute and its props. Tower and TowerRoof make the building, with
 * the roof chosen first by motif and then by variant. Only the finial on the pole moves.
 */
#include "content/kit/Trimmings.h"
#include "content/props/Canyon.h"
#include "content/rides/RideFamily.h"
#include "content/rides/Spacecraft.h"

using namespace engine;

namespace content {

namespace {

Model TowerRoof(const Ride& ride) {
    const Theme& theme = ride.theme;
    // With the Sun motif only variant 1 ends here; its other variants go on to the common roofs
    // below. The Planet motif never reaches them.
    if (theme.motif == Motif::Sun && ride.variant == 1)
        return Sombrero(ride.Main(), ride.Second(), ride.Trim()).Scaled(1.25f, 1.5f, 1.25f);
    if (theme.motif == Motif::Planet) {
        if (ride.variant == 1) return FlyingSaucer(ride.Main(), theme).Scaled(1.1f).Up(0.15f);
        return NoseCone(0.9f, 1.6f, ride.Main(), ride.Trim(), theme);
    }
    if (ride.variant == 1) {
        const Model onion = Lathe({{0.8f, 0}, {0.95f, 0.3f}, {0.75f, 0.7f}, {0.22f, 1.05f}, {0, 1.45f}},
                                  Stripes({ride.Main(), theme.cream}));
        return onion.Glossy(0.5f) + Pennant(ride.Trim(), theme).Up(1.35f);
    }
    Model roof = TentRoof(1.05f, 1.1f, ride.Main(), ride.Premium() ? theme.gold : theme.cream, 12) +
                 Pennant(ride.Second(), theme).Up(1);
    if (ride.Premium()) {
        roof += (Cylinder(0.17f, 0.55f, theme.cream, 8) + Cone(0.25f, 0.55f, ride.Second(), 8).Up(0.55f))
                    .At(0.66f, 0, 0.66f)
                    .Around(4);
    }
    return roof;
}

Model Tower(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    const Model window = Extrude(ArchOutline(0.3f, 0.48f), 0.08f, theme.ink, 0).At(0, 0, 0.66f).Around(4);
    // Eight points give seven segments, one for each colour in the bands. The last segment is the
    // flat deck, whose edge at 0.92 leaves room for the four posts that carry the roof 1.45 above
    // it.
    return Lathe({{0.8f, 0},
                  {0.72f, 0.4f},
                  {0.66f, height * 0.4f},
                  {0.66f, height * 0.75f},
                  {0.66f, height - 0.3f},
                  {0.92f, height - 0.1f},
                  {0.92f, height},
                  {0, height}},
                 Bands({ride.Main(), theme.cream, ride.Main(), theme.cream, ride.Trim(), ride.Trim(), theme.cream})) +
           window.Up(height * 0.45f) + Cylinder(0.05f, 1.45f, theme.cream, 5, 0).At(0.56f, height, 0.56f).Around(4) +
           TowerRoof(ride).Up(height + 1.45f);
}

Model Finial(const Ride& ride) {
    if (ride.variant != 1) return Emblem(ride.theme, ride.Premium() ? 0.65f : 0.48f).Up(0.45f);
    return Around(6,
                  [&](int i) {
                      return Extrude(LeafOutline(0.4f, 0.75f), 0.05f, ride.theme.Accent(i), 0).Yaw(25).Pitch(90);
                  })
        .Pitch(-90)
        .Up(0.45f);
}

} // namespace

/// A helter-skelter: up the stairs of a tower, over a bridge and down a spiral.
void BuildSlideTower(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = 2 + 0.65f * static_cast<float>(ride.level);
    const Vec3 tower{-1.8f, 0, 1.55f};
    const Vec3 pole{0.95f, 0, 0.25f};
    const Vec3 foot{tower.x, 0, -1.9f};
    const Vec3 landing{tower.x, height, 0.7f};
    const Vec3 top = tower + kUp * height;

    // Both counts are one more than a multiple of four, so the spiral ends facing the same way
    // after 450 or 810 degrees and meets the fixed run-out points. Another count must keep to
    // that.
    const int quarters = ride.level == 2 ? 9 : 5;
    Line slide{top + Vec3{1.2f, -0.03f, 0}};
    // One point for each 45 degrees, 11 or 19 in all. The drop of 0.65 - height, begun at height -
    // 0.25, ends at 0.4 whatever the level.
    for (const Vec3 point : Arc(1.3f, 0, 90.0f * static_cast<float>(quarters), 2 * quarters + 1, 0.65f - height)) {
        slide.push_back(pole + point + kUp * (height - 0.25f));
    }
    slide.insert(slide.end(), {{2.28f, 0.17f, -0.9f}, {2.3f, 0.1f, -1.9f}});
    // Must come before the insertion below: the extra point only carries the chute back towards
    // the tower, and in the lane it would send riders back from 1.2 to 0.8.
    ride.Lane({foot, landing, top, top + kRight * 0.7f}, slide);

    slide.insert(slide.begin(), top + kRight * 0.8f);
    const Line bed = Smooth(slide, 8 * quarters + 12);
    const Paint paint = ride.Premium() ? Bands({theme.accents[0], theme.gold, theme.accents[1], theme.accents[2]}, 2)
                                       : Bands({ride.Main(), Lighter(ride.Main(), 0.45f)}, 3);
    ride.Show(Chute(bed, paint) + Tower(ride, height).At(tower) + Stairs(foot, landing, ride.Trim(), theme.cream));

    ride.Show(CandyPole(0.26f, height + 0.7f, ride.Second(), theme).At(pole));
    // Index 2 is the spiral's first point, after the two at the top, and the test leaves out the
    // two run-out points. Steps of two put a prop at each quarter turn, six for the short slide.
    // The pole end is held at ground level, since 0.4 - 0.55 would fall below it.
    for (std::size_t i = 2; i + 2 < slide.size(); i += 2) {
        ride.Show(Rod(pole + kUp * std::max(slide[i].y - 0.55f, 0.0f), slide[i] - kUp * 0.1f, 0.05f, theme.cream, 4));
    }
    ride.Add(Finial(ride), pole + kUp * (height + 0.7f)).Spin(kUp, 1);
    ride.Show(Shrub(theme).At(-0.3f, 0, -1.7f) + Shrub(theme, 1).At(0.9f, 0, -1.9f) +
              Shrub(theme, 2).At(2.3f, 0, 2.1f));
    // Tied near the top of one roof post, which stands at 0.56 and -0.56 from the tower's middle,
    // and just under the top of the pole.
    if (ride.level >= 1) ride.Show(Bunting(top + Vec3{0.56f, 1.4f, -0.56f}, pole + kUp * (height + 0.65f), theme));
    if (ride.level == 2)
        ride.Show(Bulbs(Arc(0.95f, 0, 330, 12), theme).At(top - kUp * 0.05f) + Balloons(theme).At(-0.7f, 0, -2.1f));
}

} // namespace content
