/*
 * Builds an octopus from two moving parts that share a centre. The head is a part of its own that
 * swings and bobs, while the body spins with the arms, so the face is not whirled round with the
 * riders. Each arm holds a tentacle, a car and a seat, placed from the shoulder with kHand as
 * their common point. The pool and its bulbs stay still.
 */
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr int kTentacles = 8;
constexpr float kShoulder = 0.4f;
/// From a tentacle's shoulder to the middle of its car.
constexpr Vec3 kHand{0, -0.55f, 1.55f};

Model Hat(const Ride& ride) {
    const Theme& theme = ride.theme;
    // Tested before the level, so a premium ride has its crown even at level 0, where the others
    // go bareheaded.
    if (ride.Premium()) {
        const Model point = Cone(0.13f, 0.3f, theme.gold, 4) + Sphere(0.07f, theme.cream, 4).Up(0.32f);
        return (Cylinder(0.45f, 0.25f, theme.gold, 10) + point.At(0, 0.22f, 0.34f).Around(6)).Glossy();
    }
    if (ride.level == 0) return {};
    if (ride.variant == 0) {
        return Lathe({{0.42f, 0}, {0.44f, 0.14f}, {0.58f, 0.3f}, {0, 0.36f}},
                     Bands({theme.ink, theme.cream, theme.cream})) +
               Sphere(0.1f, ride.Trim(), 6).Up(0.4f);
    }
    const Outline tricorn{{-0.85f, 0}, {0.85f, 0}, {0.5f, 0.25f}, {0.28f, 0.6f}, {-0.28f, 0.6f}, {-0.5f, 0.25f}};
    return Extrude(tricorn, 0.45f, theme.ink, 0.1f) + Emblem(theme, 0.2f).At(0, 0.3f, -0.24f);
}

/// Faces -z.
Model Head(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model skull = Sphere(0.85f, ride.Main(), 14).Graded(ride.Main(), Lighter(ride.Main(), 0.3f)).Glossy(0.5f);
    // The eye's centre lies about 0.75 from the middle of a skull of radius 0.85, so a ball of
    // 0.24 bulges out by some 0.14. Only one eye and cheek are made; the mirror below gives the
    // other side.
    const Model eye =
        Sphere(0.24f, kWhite, 8).At(0.32f, 0.22f, -0.64f) + Sphere(0.12f, theme.ink, 6).At(0.3f, 0.27f, -0.81f);
    const Model cheek = Sphere(0.13f, Lighter(theme.accents[0], 0.5f), 5).At(0.54f, -0.1f, -0.57f);
    const Model smile =
        Tube(Hanging({-0.22f, -0.08f, -0.83f}, {0.22f, -0.08f, -0.83f}, 0.12f, 5), 0.035f, theme.ink, 4);
    return (skull + (eye + cheek).MirroredX() + smile + Hat(ride).Roll(-10).At(0.1f, 0.74f, 0)).Up(0.7f);
}

Model Car(const Ride& ride, Color color) {
    const Theme& theme = ride.theme;
    // Six points give five segments; the third is the lip, which is why cream stands third in the
    // bands of the first variant.
    const std::vector<Vec2> bowl{{0, -0.14f}, {0.3f, -0.1f}, {0.46f, 0.22f}, {0.38f, 0.24f}, {0.3f, 0}, {0, 0}};
    if (ride.variant == 0) return Lathe(bowl, Bands({color, color, theme.cream, color, color}), 10);
    if (ride.variant == 1)
        return Lathe(bowl, Stripes({theme.wood, Lighter(theme.wood)}), 10) +
               Pennant(color, theme, 0.9f).At(0, 0.1f, -0.42f);
    return Lathe(bowl, Stripes({theme.cream, theme.gold}), 10).Glossy() +
           Extrude(FlowerOutline(0.42f, 7, 0.85f), 0.07f, color, 0).Pitch(-14).At(0, 0.45f, -0.44f);
}

} // namespace

/// A smiling octopus that whirls its riders round on the tips of its tentacles.
void BuildOctopus(Ride& ride) {
    const Theme& theme = ride.theme;
    const int cars = ByLevel(ride, 4, 6, kTentacles);
    const Paint skin = Bands({ride.Main(), Lighter(ride.Main(), 0.25f)});
    // The water lies 0.005 above the 0.1 thick base, so the two surfaces don't flicker through
    // each other.
    ride.Show(Cylinder(2.45f, 0.1f, theme.cream, 24) + Patch(CircleOutline(2.3f, 24), theme.water).Glossy().Up(0.105f));
    if (ride.level > 1) ride.Show(BulbRing(theme, 2.38f, 16).Up(0.14f));
    ride.Add(Head(ride).Scaled(ByLevel(ride, 1.0f, 1.1f, 1.25f)), kUp * 1.0f, 30)
        .Swing({0, 25, 8}, 3)
        .Bob(kUp * 0.1f, 6);

    RidePart& body = ride.Add(Lathe({{0.9f, 0.1f}, {0.6f, 0.5f}, {0.62f, 1.2f}}, ride.Main())).Spin(kUp, 2);
    // The tip stops 0.12 below and 0.25 short of the car's middle, so it ends under the bowl and
    // not inside it.
    const Line reach = Smooth({kZero, {0, 0.2f, 0.5f}, {0, -0.25f, 0.95f}, kHand + Vec3{0, -0.12f, -0.25f}}, 7);
    const Line curl = Smooth({{0, 0.5f, 0.5f}, {0, 0.22f, 1.1f}, {0, 0.3f, 1.6f}, {0, 0.62f, 1.55f}}, 7);
    for (int i = 0; i < cars; ++i) {
        const float step = 360.0f / static_cast<float>(cars);
        const float yaw = step * static_cast<float>(i);
        // Curled tentacles without cars fill the gaps until there are eight in all. With six cars
        // the step is 60, so i = 0 and 1 add curls at 30 and 90 degrees; with eight cars there are
        // none.
        if (i < kTentacles - cars) body.Show(Tube(curl, 0.2f, skin, 6, 0.3f).Yaw(yaw + step / 2));
        const float phase = 0.5f * static_cast<float>(i);
        // The car and the seat must both stay at kHand. The negative turn about x lifts the arm's
        // outer end as Envelope grows, and the phase of 0.5 for each arm keeps neighbours from
        // swinging in step.
        body.Arm(yaw)
            .Add(Tube(reach, 0.24f, skin, 6, 0.5f) + Car(ride, theme.Accent(i + 1)).At(kHand), {0, 0.92f, kShoulder})
            .Turn([](float run) { return kRight * (-20 * Envelope(run)); })
            .Swing({17, 0, 0}, 4, phase)
            .Seat(kHand);
    }
}

} // namespace content
