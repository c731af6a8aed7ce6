/*
 * Sets spinning cups on a turning tray round a teapot on a stand. BuildTeacups shows the podium
 * and stand as fixed models, then adds the teapot and the tray as separate parts, so the pot can
 * turn against the tray. The cups are attached to arms of the tray and therefore combine its spin
 * with their own.
 */
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

Model Cup(const Ride& ride, Color color) {
    const Color cream = ride.theme.cream;
    // The profile runs up the outside, over the lip at 0.5 and down the inside to a floor at 0.2,
    // which gives the bowl real thickness. Its six segments match the six colours of the banded
    // glaze below.
    const std::vector<Vec2> bowl{{0.25f, 0.04f}, {0.44f, 0.2f}, {0.5f, 0.42f}, {0.51f, 0.5f},
                                 {0.44f, 0.5f},  {0.36f, 0.2f}, {0, 0.2f}};
    const Model saucer = Lathe({{0.4f, 0}, {0.58f, 0.07f}, {0, 0.05f}}, cream);
    if (ride.variant == 1) {
        const Model petal = Sphere(0.3f, color, 6).Scaled(0.85f, 1, 0.3f).Pitch(22).At(0, 0.3f, 0.4f);
        return saucer.Painted(ride.theme.leaves[0]) + petal.Around(6).Graded(color, Lighter(color, 0.5f)) +
               Cylinder(0.36f, 0.2f, ride.theme.gold, 8);
    }
    const Paint glaze =
        ride.Premium() ? Stripes({color, cream}) : Bands({color, color, cream, cream, Lighter(color, 0.6f), cream});
    const Model handle =
        Torus(0.14f, 0.04f, ride.Premium() ? ride.theme.gold : color, 8, 4).Pitch(90).At(0.55f, 0.3f, 0);
    // An empty model adds nothing to the sum, which lets the return line stay the same for both
    // cases.
    const Model rim = ride.Premium() ? Torus(0.48f, 0.045f, ride.theme.gold, 12, 4).Up(0.5f) : Model{};
    return (saucer + Lathe(bowl, glaze) + handle + rim).Glossy(0.6f);
}

Model Teapot(const Ride& ride) {
    const Model belly = Sphere(0.55f, Bands({ride.Main(), ride.Main(), ride.Main(), ride.theme.cream}), 12)
                            .Scaled(1, 0.9f, 1)
                            .Up(0.48f);
    const Model spout = Tube(Smooth({{0.4f, 0.4f, 0}, {0.68f, 0.55f, 0}, {0.76f, 0.85f, 0}, {0.92f, 0.98f, 0}}, 6),
                             0.15f, ride.Main(), 7, 0.45f);
    const Model lid = Dome(0.3f, ride.theme.cream).Scaled(1, 0.6f, 1).Up(0.9f) + Sphere(0.1f, ride.Trim(), 7).Up(1.13f);
    return (belly + spout + lid + Torus(0.27f, 0.06f, ride.Trim(), 10, 5).Pitch(90).At(-0.58f, 0.58f, 0)).Glossy(0.6f);
}

/// What the teapot stands on: nothing much, then a stool, then a tiered cake.
Model Stand(const Ride& ride, float height) {
    if (!ride.Premium())
        return Lathe({{0.55f, 0}, {0.25f, height * 0.3f}, {0.25f, height * 0.7f}, {0.6f, height}, {0, height}},
                     ride.Second());
    Model cake;
    // The tiers are half the height each, with radii 0.7 and 0.56. At a height of 1.2 the upper
    // one starts at 0.6, so the cake's top still meets the requested height.
    for (const float tier : {0.0f, 1.0f}) {
        const float radius = 0.7f - 0.14f * tier;
        cake += (Cylinder(radius, height / 2, Lighter(ride.theme.accents[0], 0.4f)) +
                 Sphere(0.1f, ride.theme.cream, 5).At(0, height / 2, radius - 0.04f).Around(10))
                    .Up(tier * height / 2);
    }
    return cake;
}

} // namespace

void BuildTeacups(Ride& ride) {
    const int cups = ByLevel(ride, 4, 5, 6);
    const float standHeight = ByLevel(ride, 0.3f, 0.75f, 1.2f);
    ride.Show(Podium(ride, 2)).Show(Stand(ride, standHeight).Up(0.16f));
    if (ride.level > 1) ride.Show(BulbRing(ride.theme, 1.96f, 18).Up(0.15f));
    // The stand is raised by 0.16 as well, so the pot's base lands on its top: 0.16 + 1.2 = 1.36
    // at level 2.
    ride.Add(Teapot(ride).Scaled(ByLevel(ride, 0.85f, 1.0f, 1.15f)), {0, 0.16f + standHeight, 0}, 45)
        .Spin(kUp, -1)
        .Swing({0, 0, 12}, 4);

    RidePart& tray = ride.Add(Cylinder(1.86f, 0.05f, Stripes({Lighter(ride.Second(), 0.45f), ride.theme.cream}, 2), 24),
                              {0, 0.12f, 0})
                         .Spin(kUp, 2);
    for (int i = 0; i < cups; ++i) {
        tray.Arm(360.0f * static_cast<float>(i) / static_cast<float>(cups))
            .Add(Cup(ride, ride.theme.Accent(i)), {0, 0.05f, 1.28f})
            .Spin(kUp, i % 2 == 0 ? 3 : -5)
            .Seat({0, 0.24f, -0.06f});
    }
}

} // namespace content
