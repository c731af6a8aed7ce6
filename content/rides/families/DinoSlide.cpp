/*
 * Builds a standing dinosaur to climb on: steps lead to a platform on its back, and a slide runs
 * down over its tail. Most of it hangs on two points, the middle of the platform and the foot of
 * the steps, and on a height taken from the level. The same slide points feed the riders' lane,
 * the chute and the tail under it, so an edit to them moves all three.
 */
#include "content/props/Jungle.h"
#include "content/rides/Dinosaurs.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

/// A giant that stands along x, without head or tail.
Model Torso(Hide hide, const Theme& theme, float height) {
    const Model leg = Lathe({{0.42f, 0}, {0.36f, 0.3f}, {0.38f, height * 0.6f}}, hide.skin, 10) +
                      Dome(0.13f, theme.cream, 6).At(0, 0, 0.36f).Around(7);
    const auto spot = [&](int i) {
        return Dome(0.17f, hide.markings, 7).Scaled(1, 0.25f, 1).Up(0.975f).Pitch(i % 2 == 0 ? 52.0f : 76.0f);
    };
    // Spots join the round trunk before it is stretched, so they stay on its surface. The top
    // comes to 0.58 + 0.4 = 0.98 of the height, just under the platform.
    const Model trunk = Sphere(1, hide.skin, 16).Graded(Lighter(hide.skin, 0.45f), hide.skin) + Around(12, spot);
    return trunk.Scaled(1.4f, height * 0.4f, 0.98f).Up(height * 0.58f) +
           leg.At(0.72f, 0, 0.52f).MirroredX().MirroredZ();
}

Model Howdah(const Ride& ride) {
    const Theme& theme = ride.theme;
    // The floor's top lies at zero, so the piece can be set at the very point where riders stand.
    // The rim hangs 0.3 below it to meet the curved back.
    const Model floor =
        Lathe({{0.8f, -0.3f}, {0.7f, -0.06f}, {0.66f, 0}, {0, 0}}, Bands({ride.Trim(), theme.cream, theme.path}));
    if (ride.level == 0) return floor + Pennant(ride.Second(), theme, 1.1f).At(0, 0, 0.58f);
    const Model roof = ride.variant == 0 ? Thatch(0.85f, theme)
                       : ride.variant == 1
                           ? Fronds(7, 1.05f, 0.55f, 22, theme.leaves[0]).Up(0.05f)
                           : TentRoof(0.8f, 0.6f, theme.accents[0], theme.gold, 12) + Emblem(theme, 0.25f).Up(0.8f);
    return floor + Tube({{0.42f, 0, 0.42f}, {0.42f, 1.35f, 0.42f}, {0, 1.45f, 0}}, 0.04f, theme.wood, 4).Around(4) +
           roof.Up(1.4f);
}

} // namespace

/// Up the steps to a giant dinosaur's back, and down its tail.
void BuildDinoSlide(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 1.7f, 2.0f, 2.3f);
    // The variant must be 0, 1 or 2; at() throws for a larger one.
    const Species species = std::array{Species::Longneck, Species::Triceratops, Species::Rex}.at(ride.variant);
    const Hide hide{theme.Accent(ride.variant + 1), theme.gold};

    const Vec3 back{-0.1f, height, 1.3f};
    const Vec3 foot{back.x, 0, -1.8f};
    // The steps end 0.62 from the middle, within the floor's flat radius of 0.66, so there is no
    // gap to cross.
    const Vec3 landing = back - kForward * 0.62f;
    const Line slide{back + Vec3{0.65f, -0.02f, 0},  {1.45f, height * 0.85f, 1.3f}, {2.2f, height * 0.62f, 0.65f},
                     {1.9f, height * 0.38f, -0.35f}, {1.9f, 0.3f, -1.2f},           {2.3f, 0.12f, -2}};
    ride.Lane({foot - kForward * 0.2f, landing, back}, slide);

    const Line bed = Smooth(slide, 16);
    // The torso is built up from the ground and takes the flattened point, while the platform
    // takes the point itself. The tail leaves off the last three samples of the bed, so it ends
    // before the chute does.
    ride.Show(Patch(RoundedRectOutline(ride.Room() * 2.0f - 0.2f, 0.5f), Lighter(theme.leaves[1], 0.35f)).Up(0.012f) +
              Torso(hide, theme, height).At(Flat(back)) + Howdah(ride).At(back) +
              Stairs(foot, landing, theme.wood, theme.cream) +
              Tube(Line(bed.begin(), bed.end() - 3), 0.46f, hide.skin, 8, 0.55f).Up(-0.5f) +
              Chute(bed, Bands({hide.markings, Lighter(hide.skin, 0.2f)}, 2)));

    const float size = ByLevel(ride, 2.3f, 2.5f, 2.7f);
    // The neck joins at 0.68 of the height, which keeps its place on the trunk at each level. Two
    // swings at different rates mix a turn with a quicker nod.
    ride.Add(DinosaurHead(species, hide, theme, 12).Scaled(size), back + Vec3{-0.95f, -0.32f * height, -0.1f}, -125)
        .Swing({0, 16, 0}, 1)
        .Swing({6, 0, 0}, 2);

    ride.Show(Fronds(5, 0.8f, 0.45f, 50, theme.leaves[0]).At(0.9f, 0, -1.7f) +
              DinosaurEgg(theme.accents[0], theme).Scaled(0.7f).At(0.9f, 0, -0.6f));
    if (ride.level > 0) {
        ride.Show(Dinosaur(species, hide, theme).Scaled(0.9f).Yaw(200).At(-1.9f, 0, -0.9f) +
                  BambooTorch(theme).At(0.6f, 0, 0).MirroredX().At(foot));
    }
    Random dice;
    if (ride.level > 1) ride.Show(LeaningPalm(theme, dice).Scaled(1.3f).At(2.3f, 0, 2.1f));
}

} // namespace content
