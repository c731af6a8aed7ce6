/*
 * Assembles a spinning body on a column, with six jointed limbs that carry either a seat or a
 * lantern. BuildSpider first shows the fixed podium, web and column, then adds the body as a part
 * at hip height. The limbs hang from arms of that part, so they inherit its spin and add their own
 * lift and swing on top. Level decides how many limbs take riders, while variant and Premium
 * decide how the body is dressed.
 */
#include "content/props/Magic.h"
#include "content/props/Spooks.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

// The rider count may not exceed this, since riders are seated by limb index.
constexpr int kLegs = 6;
constexpr float kHipHeight = 1.35f;
constexpr float kReach = 1.55f;

Model Body(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Color fur = ride.Premium() ? theme.gold : ride.variant == 0 ? theme.accents[1] : theme.accents[2];
    const Model eye = Sphere(0.2f, kWhite, 8).Glowing(0.3f) + Sphere(0.1f, theme.ink, 6).At(-0.02f, 0.03f, -0.13f);
    const Model face = eye.At(0.22f, 0.26f, -0.5f) + Cone(0.07f, 0.2f, kWhite, 5).Pitch(195).At(0.15f, -0.05f, -0.66f);
    const Model body = Sphere(0.68f, fur, 12).Graded(Darker(fur, 0.35f), fur) + face.MirroredX();
    // Premium is tested before the variant, so a premium ride gets the crown whatever its variant
    // number.
    if (ride.Premium()) {
        return body.Glossy() +
               (Cylinder(0.3f, 0.2f, theme.accents[1], 10) +
                Cone(0.09f, 0.3f, theme.accents[1], 4).At(0, 0.18f, 0.24f).Around(6) + Emblem(theme, 0.3f).Up(0.7f))
                   .Up(0.6f);
    }
    if (ride.variant == 1)
        return body + BatWing(theme.accents[1]).Roll(35).At(0.35f, 0.5f, 0.15f).MirroredX() +
               Pumpkin(0.28f, theme.accents[0], theme).Up(0.62f);
    return ride.level == 0 ? body : body + WizardHat(theme.ink, theme).Scaled(1.1f).Pitch(10).Up(0.58f);
}

} // namespace

/// A giant spider that turns on its web and waves its riders about, one to a leg.
void BuildSpider(Ride& ride) {
    const Theme& theme = ride.theme;
    const int riders = ByLevel(ride, 4, 5, kLegs);
    ride.Show(Podium(ride, 2) + Patch(CircleOutline(1.8f, 24), theme.ink).Up(0.145f) +
              Cobweb(1.8f, theme).Pitch(90).Up(0.16f) +
              Lathe({{0.5f, 0.1f}, {0.25f, 0.5f}, {0.25f, kHipHeight}}, ride.Trim(), 8));
    if (ride.level > 0) {
        // The first value is a filler: this branch runs from level 1 up, so the web radius is 0.6
        // or 0.85.
        const float radius = ByLevel(ride, 0.0f, 0.6f, 0.85f);
        const Model web = Cylinder(0.05f, 2.2f, theme.wood, 5, 0) + Cobweb(radius, theme).Up(2.2f) +
                          Bat(theme).Scaled(0.8f).At(0, 2.2f, -0.1f);
        ride.Show(web.At(1.85f, 0, 1.8f).MirroredX());
    }
    if (ride.level > 1) ride.Show(BulbRing(theme, 1.96f, 18).Up(0.15f));

    // The limbs stand 60 degrees apart starting at 0, so a yaw of 30 makes the face look out
    // between two of them instead of along one.
    RidePart& spider =
        ride.Add(Body(ride).Scaled(ByLevel(ride, 1.0f, 1.1f, 1.2f)).Yaw(30).Up(0.4f), kUp * kHipHeight).Spin(kUp, 2);
    const Line bones{{0, 0.1f, 0.4f}, {0, 0.5f, 0.8f},   {0, 0.55f, 1.05f},
                     {0, 0.1f, 1.2f}, {0, -0.4f, 1.25f}, {0, -0.85f, 1.25f}};
    const Model leg = Tube(bones, 0.1f, Bands({theme.ink, ride.Main()}), 6, 0.6f);
    for (int i = 0; i < kLegs; ++i) {
        RidePart& limb = spider.Arm(360.0f * static_cast<float>(i) / kLegs).Add(leg);
        limb.Turn([](float run) { return kRight * (-17 * Envelope(run)); })
            .Swing({15, 0, 0}, 5, 0.5f * static_cast<float>(i));
        // Limb coordinates start at the hip, so taking off kHipHeight turns a height above the
        // base into a local one: 0.42 - 1.35 = -0.93.
        const Vec3 seat{0, 0.42f - kHipHeight, kReach};
        // With 4 riders, limbs 4 and 5 end in lanterns; with 5, only limb 5 does; with 6, none.
        if (i < riders) {
            limb.Show(BucketSeat(theme.Accent(i), theme.cream).At(seat)).Seat(seat);
        } else {
            limb.Show(JackOLantern(0.25f, theme).Yaw(180).At(bones.back() - kUp * 0.3f));
        }
    }
}

} // namespace content
