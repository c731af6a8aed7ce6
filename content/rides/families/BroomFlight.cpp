/*
 * Builds a tower with brooms that circle it. The floor, tower and crystals are fixed, while the
 * brooms hang on arms of one hub that spins and rises. The hub's lift and the arms' tilt both
 * follow Envelope(run), so they take off and land together.
 */
#include "content/props/Magic.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kReach = 1.5f;
constexpr float kArmHeight = 0.55f;

/// A dark floor, against which the brooms stand out.
Model NightSky(const Theme& theme) {
    // Stars alternate between two distances from the centre. Their number must be even for the
    // pattern to meet where the circle closes.
    const auto star = [&](int i) {
        return Patch(StarOutline(0.1f), theme.cream).Glowing().At(0, 0.006f, i % 2 == 0 ? 1.0f : 1.55f);
    };
    return Patch(CircleOutline(1.78f, 24), Darker(theme.accents[0], 0.6f)) + Around(10, star);
}

/// What the brooms circle: a giant hat, a crystal ball, or a castle in the clouds.
Model Centrepiece(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    // Premium comes first, so it overrides the variant. The other towers share a column whose top
    // is at `height`.
    if (ride.Premium()) {
        return Turret(0.42f, height + 0.3f, theme.cream, theme.gold, theme) +
               Turret(0.2f, 0.8f, theme.cream, ride.Main(), theme).At(0, height - 0.9f, 0.58f).Around(3) +
               Sphere(0.3f, kWhite, 6).Scaled(1.2f, 0.7f, 1).At(0, height - 0.95f, 0.5f).Around(6);
    }
    const Model column = Lathe({{0.6f, 0}, {0.34f, 0.5f}, {0.28f, height - 0.3f}, {0.55f, height}},
                               Stripes({ride.Second(), theme.cream}));
    if (ride.variant == 0)
        return column + WizardHat(ride.Main(), theme).Scaled(ByLevel(ride, 1.7f, 1.9f, 2.1f)).Up(height);
    // The ball's centre is 0.5 above the column and its radius 0.65, so it sinks 0.15 into the
    // top. The owl stands just below the ball's crown, at 1.1 against 1.15.
    return column +
           Sphere(0.65f, theme.water, 12)
               .Graded(theme.accents[0], Lighter(theme.water, 0.6f))
               .Glowing(0.4f)
               .Glossy()
               .Up(height + 0.5f) +
           Owl(ride.Main(), theme).Up(height + 1.1f);
}

} // namespace

/// Broomsticks that take off, circle a tower, and swoop.
void BuildBroomFlight(Ride& ride) {
    const Theme& theme = ride.theme;
    const int brooms = ByLevel(ride, 4, 5, 6);
    const float height = ByLevel(ride, 1.6f, 2.0f, 2.4f);
    // The tower stands on the podium's top at 0.14; the floor is 0.01 higher so that it shows.
    ride.Show(Podium(ride, 1.95f) + NightSky(theme).Up(0.15f) + Centrepiece(ride, height).Up(0.14f));
    if (ride.level > 0) {
        // The 0 is never used, as this branch starts at level 1.
        ride.Show(CrystalCluster(ByLevel(ride, 0.0f, 1.0f, 1.4f), ride.Second()).At(1.85f, 0, 1.6f).MirroredX());
        ride.Add(GoldStar(0.17f, theme).At(0, 0, 1.15f).Around(3 * ride.level), kUp * (height + 0.9f)).Spin(kUp, -2);
    }
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.9f, 18).Up(0.15f));

    RidePart& hub = ride.Add(Cylinder(0.6f, 0.25f, ride.Second()).Up(-0.12f), kUp * kArmHeight).Spin(kUp, 3);
    hub.Move([](float run) { return kUp * (0.25f * Envelope(run)); });
    for (int i = 0; i < brooms; ++i) {
        // The share sets both the arm's angle and its swing phase: four brooms get 0, 0.25, 0.5
        // and 0.75, so they stand 90 degrees apart and dip in turn. Without the casts, integer
        // division would give 0 for each.
        const float share = static_cast<float>(i) / static_cast<float>(brooms);
        const Model broom = Broomstick(theme.Accent(i), theme).Scaled(1.15f, 1.15f, 1) +
                            Sphere(0.19f, theme.Accent(i), 6).Scaled(1, 0.45f, 1.2f) +
                            GoldStar(0.13f, theme).Yaw(90).At(0, 0.12f, 0.85f);
        const Vec3 saddle{0, 0.14f, kReach};
        // Tilting by -20 degrees raises the arm's far end, by about 1.5 * sin 20 = 0.51 when the
        // envelope is 1. The seat takes the broom's place and yaw, so the rider faces along the
        // stick; change them together.
        hub.Arm(360 * share)
            .Add(Rod(kForward * 0.5f, kForward * kReach, 0.03f, theme.metal, 4) + broom.Yaw(90).At(saddle))
            .Turn([](float run) { return kRight * (-20 * Envelope(run)); })
            .Swing({14, 0, 0}, 4, share)
            .Seat(saddle + kUp * 0.06f, 90);
    }
}

} // namespace content
