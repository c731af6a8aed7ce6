/*
 * Models the loose things of a construction site, from barriers and cones to a small digger, by
 * adding up simple shapes. A builder takes the stage's theme and a dice, and the dice varies only
 * the crates, the sand and the pipes. The safety yellow and orange stay the same under any theme,
 * while wood, accents and ink follow it. BuildingSiteProps lists the builders by name without
 * running them, so a prop takes shape only once its builder is called.
 */
#include "content/props/Plants.h"

using namespace engine;

namespace content {
namespace {

constexpr Color kSafetyYellow = Rgb(0xffc928);
constexpr Color kSafetyOrange = Rgb(0xff7d35);

/// One unit of barrier along x.
Prop Barrier(const Theme& theme, Random&) {
    const Model board = Sweep({{-0.03f, 0}, {-0.03f, 0.2f}, {0.03f, 0.2f}, {0.03f, 0}},
                              {{-0.5f, 0, 0}, kZero, {0.5f, 0, 0}}, Bands({kSafetyOrange, theme.cream}));
    // The only post stands at the left end, so in a row the next unit's post closes this one. The
    // half turn of the lower board swaps its orange and cream halves, which sets the two boards in
    // a checker pattern.
    return {Box({0.12f, 0.78f, 0.12f}, kSafetyYellow, 0).At(-0.5f, 0, 0) + board.Up(0.48f) + board.Yaw(180).Up(0.17f)};
}

Prop TrafficCone(const Theme& theme, Random&) {
    const Model cone = Lathe({{0.17f, 0}, {0.125f, 0.17f}, {0.09f, 0.3f}, {0.04f, 0.48f}, {0, 0.5f}},
                             Bands({kSafetyOrange, theme.cream, kSafetyOrange, kSafetyOrange}), 8);
    return {Box({0.4f, 0.05f, 0.4f}, kSafetyOrange, 0) + cone, 0.3f};
}

Prop Crates(const Theme& theme, Random& dice) {
    const Model crate = Box({0.6f, 0.56f, 0.6f}, Lighter(theme.wood, 0.2f)) +
                        Box({0.64f, 0.1f, 0.64f}, theme.wood, 0).Row(2, {0, 0.34f, 0}).Up(0.23f);
    return {crate.Row(2, {0.7f, 0, 0.1f}) + crate.Yaw(dice.Range(10.0f, 40.0f)).Up(0.56f), 0.8f};
}

Prop SandHeap(const Theme& theme, Random& dice) {
    const Model heap =
        Lathe({{0.9f, 0}, {0.55f, 0.3f}, {0.2f, 0.62f}, {0, 0.68f}}, Rgb(0xf7d98c), 9).Lumpy(0.04f, dice.Range(0, 99));
    const Model spade =
        Rod(kZero, {0, 0.8f, 0}, 0.03f, theme.wood, 4) + Box({0.22f, 0.07f, 0.06f}, theme.accents[0], 0).Up(0.8f);
    return {heap + spade.Roll(-20).At(0.3f, 0.35f, 0), 0.9f};
}

Prop Pipes(const Theme& theme, Random& dice) {
    const Model pipe = Lathe({{0.22f, -0.7f}, {0.22f, 0.7f}, {0.15f, 0.7f}, {0.15f, -0.7f}, {0.22f, -0.7f}},
                             theme.Accent(dice.Range(0, 3)), 8)
                           .Pitch(90);
    // The lower pipes lie 0.225 to either side at height 0.22, so the third at 0.6 is 0.44 from
    // both, twice the outer radius, and rests on them.
    return {pipe.Row(2, {0.45f, 0, 0}).Up(0.22f) + pipe.Up(0.6f), 0.8f};
}

Prop Planks(const Theme& theme, Random&) {
    const Model layer = Box({1.5f, 0.08f, 0.22f}, Lighter(theme.wood, 0.3f), 0).Row(3, {0, 0, 0.25f});
    // The second layer starts at 0.19, just over the first one's top at 0.1 + 0.08 = 0.18.
    return {Box({0.12f, 0.1f, 0.8f}, theme.wood, 0).Row(2, {1, 0, 0}) + layer.Up(0.1f) + layer.Yaw(8).Up(0.19f), 0.8f};
}

Prop Digger(const Theme& theme, Random&) {
    const Model tracks =
        Extrude(RoundedRectOutline({1.4f, 0.4f}, 0.2f), 0.3f, theme.ink).At(0, 0.2f, 0.42f).MirroredZ();
    const Model cab = Box({1.2f, 0.4f, 0.9f}, kSafetyYellow, 0.1f).Up(0.35f) +
                      Box({0.6f, 0.45f, 0.7f}, Lighter(theme.water, 0.4f)).Glossy().At(0.1f, 0.72f, 0) +
                      Box({0.72f, 0.12f, 0.8f}, kSafetyYellow).At(0.1f, 1.15f, 0);
    const Model arm = Tube({{-0.4f, 0.6f, 0}, {-1, 1.45f, 0}, {-1.55f, 0.6f, 0}}, 0.1f, kSafetyOrange, 4) +
                      Dome(0.3f, theme.metal, 6).Roll(60).At(-1.45f, 0.35f, 0);
    return {tracks + cab + arm, 1.6f};
}

} // namespace

PropShelf BuildingSiteProps() {
    return {{"Barrier", Barrier}, {"TrafficCone", TrafficCone}, {"Crates", Crates}, {"SandHeap", SandHeap},
            {"Pipes", Pipes},     {"Planks", Planks},           {"Digger", Digger}};
}

} // namespace content
