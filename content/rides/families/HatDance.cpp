/*
 * Builds a ride whose only moving part is one hat that carries the buckets and seats.
 * BuildHatDance shows the fixed podium, post and cacti first, then adds the model from Hat and
 * hangs everything that must travel with it on that same part. Variant chooses colours and the
 * cactus on top; level chooses sizes, bulbs and the number of seats.
 */
#include "content/props/Canyon.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kRadius = 1.85f;

Model Hat(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Color straw = ride.variant == 0   ? Lighter(theme.gold, 0.2f)
                        : ride.variant == 1 ? theme.cream
                                            : theme.accents[0];
    const float crown = ByLevel(ride, 1.7f, 2.0f, 2.3f);
    // The brim is brought down to y = 0 before scaling, so crown stretches the hat upwards from
    // it; in the other order the brim's height would change with the level.
    Model hat = Sombrero(straw, ride.variant == 0 ? ride.Main() : ride.Trim(), theme.accents[1])
                    .Up(-kSombreroBrim)
                    .Scaled(kRadius, crown, kRadius);
    const Vec3 peak = kUp * (crown * 0.7f);
    Random dice;
    if (ride.variant == 1) hat += Saguaro(theme, dice).Scaled(0.6f).At(peak);
    if (ride.Premium()) {
        hat += Emblem(theme, 0.45f).At(peak).Up(0.45f) +
               Extrude(StarOutline(0.16f), 0.08f, theme.gold, 0).Pitch(-12).At(0, crown * 0.38f, 0.5f).Around(5);
    }
    return ride.level > 0 ? hat + BulbRing(theme, kRadius * 0.97f, 8 * ride.level).Up(crown * 0.14f) : hat;
}

} // namespace

/// A giant sombrero rises, tips and whirls with its riders in the brim.
void BuildHatDance(Ride& ride) {
    const Theme& theme = ride.theme;
    const int seats = ByLevel(ride, 4, 5, 6);
    ride.Show(Podium(ride, 1.5f) + Cylinder(0.3f, 0.9f, theme.metal, 8));
    Random dice;
    ride.Show(Saguaro(theme, dice).Scaled(ByLevel(ride, 0.55f, 0.7f, 0.85f)).At(1.8f, 0, 1.7f).MirroredX());

    RidePart& hat = ride.Add({}, kUp * 0.4f)
                        .Move([](float run) { return kUp * (0.5f * Envelope(run)); })
                        .Swing({17, 0, 0}, 2)
                        .Swing({0, 0, 17}, 2, 0.25f)
                        .Add(Hat(ride))
                        .Spin(kUp, 3);
    for (int i = 0; i < seats; ++i) {
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(seats);
        // The bucket is moved out and then turned about the hat's axis, which equals turning the
        // seat point by the same yaw: with four seats, i = 1 sits at 90 degrees. Change both
        // together, or riders part from their buckets.
        const Vec3 seat{0, 0.14f, 1.2f};
        hat.Show(BucketSeat(theme.Accent(i % 2), theme.cream).At(seat).Yaw(yaw)).Seat(Euler(0, yaw, 0) * seat, yaw);
    }
}

} // namespace content
