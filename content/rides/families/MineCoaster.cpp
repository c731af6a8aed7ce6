/*
 * Builds a closed coaster circuit from one list of track points. BuildMineCoaster scales the hills
 * with the level, gives the raw points to the ride for its cars, and gives a smoothed, closed copy
 * to Trestles for the rails, sleepers and supports, so a change to the list moves both. Riders
 * leave at a platform and go down a chute. Extra scenery comes last, behind early returns that
 * make each level add to the one below.
 */
#include "content/props/Canyon.h"
#include "content/props/Plants.h"
#include "content/rides/RideParts.h"

using namespace engine;

namespace content {
namespace {

constexpr float kGauge = 0.22f;
constexpr float kPlatformHeight = 0.75f;

Model Cart(const Ride& ride) {
    const Theme& theme = ride.theme;
    const Model wheels =
        Cylinder(0.11f, 0.07f, theme.ink, 6, 0).Roll(-90).At(kGauge, 0.11f, 0.2f).MirroredX().MirroredZ();
    const Model lamp = Sphere(0.08f, theme.lamp, 5).Glowing().At(0, 0.36f, 0.42f);
    // Seven profile points make six segments, and the paint below has one colour for each: outer
    // wall, three for the lip, two darker ones for the inside. Add a point and the bands need
    // another colour.
    const std::vector<Vec2> tub{{0.36f, 0.12f}, {0.46f, 0.42f}, {0.5f, 0.42f}, {0.5f, 0.5f},
                                {0.42f, 0.5f},  {0.34f, 0.24f}, {0, 0.24f}};
    const Color body = ride.variant == 1 ? Lighter(theme.wood) : ride.Premium() ? theme.gold : ride.Main();
    const Color rim = ride.Premium() ? theme.accents[0] : theme.cream;
    const Paint paint = Bands({body, rim, rim, rim, Darker(body), Darker(body)});
    if (ride.variant == 1) return wheels + lamp + Lathe(tub, paint, 8).Scaled(0.78f, 1.1f, 0.82f);

    // Four sides make a square tub standing on its corners, so it is turned 45 degrees to bring
    // the flat sides square to the rails. The stretch must come after the turn, or it would pull
    // along the diagonals.
    Model cart = wheels + lamp + Lathe(tub, paint, 4).Yaw(45).Scaled(0.95f, 1, 1.15f);
    if (!ride.Premium()) return cart;
    const Model horn =
        Tube({{0, 0.48f, 0.42f}, {0.3f, 0.5f, 0.46f}, {0.42f, 0.72f, 0.5f}}, 0.07f, theme.cream, 4, 0.2f);
    return cart.Glossy() + horn.MirroredX();
}

/// Rails and sleepers on braced trestles.
Model Trestles(const Ride& ride, Line line) {
    const Color timber = ride.Premium() ? ride.theme.accents[0] : ride.theme.wood;
    // Runs before the line is closed below, so the first point is not offered twice. Points other
    // than each third one, and those lower than 0.35, give an empty model. Bents are built
    // downwards from the track, with the ground at -height.
    Model works = Along(line, [&](int i) {
        const float height = line[static_cast<std::size_t>(i)].y;
        if (i % 3 != 0 || height < 0.35f) return Model{};
        Model bent = Rod({kGauge + 0.1f, -height, 0}, {kGauge, -0.05f, 0}, 0.05f, timber, 4).MirroredX();
        // Zigzag braces: each falls 0.55 and the next starts 0.6 lower on the other side. At
        // height 2 they start at -0.1, -0.7 and -1.3, and the last ends at -1.85, just above the
        // ground. A bent lower than 0.6 gets none.
        for (float y = -0.1f, side = kGauge; y > 0.5f - height; y -= 0.6f, side = -side)
            bent += Rod({side, y, 0}, {-side, y - 0.55f, 0}, 0.035f, timber, 3);
        return bent;
    });
    // Repeats the first point so that the last sleeper and the rails close the loop; line is taken
    // by value, so the caller's copy keeps its length.
    line.push_back(line.front());
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Lowered before it is turned, so the sleeper stays under the rails on slopes too.
        works += Box({0.66f, 0.05f, 0.22f}, ride.Premium() ? ride.theme.ink : ride.theme.wood, 0)
                     .Up(-0.09f)
                     .Turned(LookRotation(line[i + 1] - line[i]))
                     .At(line[i]);
    }
    for (const float x : {-kGauge, kGauge})
        works += Sweep(Moved(CircleOutline(0.075f, 3), {x, -0.02f}), line,
                       ride.Premium() ? ride.theme.gold : ride.theme.Accent(1 - ride.variant));
    return works;
}

/// What the track winds round.
Model Centrepiece(const Ride& ride, float height) {
    const Theme& theme = ride.theme;
    Random dice;
    if (ride.variant == 1) return WaterTower(ride.Second(), theme).Scaled(0.55f, height / 2.6f, 0.55f);
    const Model rock = Butte(0.58f, height * 0.75f, theme);
    if (!ride.Premium()) return rock + Saguaro(theme, dice).Scaled(0.45f).Up(height * 0.75f);
    const Model crystal = Lathe({{0.1f, 0}, {0.17f, 0.5f}, {0, 0.75f}}, theme.gold, 5).Glowing(0.4f).Glossy();
    // The crystals start at 0.72 of the height while the rock ends at 0.75, so their feet are sunk
    // in it: at height 3, 2.16 against 2.25.
    return rock + (crystal.Scaled(1.3f) + crystal.Pitch(38).Around(4)).Up(height * 0.72f);
}

} // namespace

/// Ore carts are hauled up a trestle, plunge down its far side and race round a rock.
void BuildMineCoaster(Ride& ride) {
    const Theme& theme = ride.theme;
    const float height = ByLevel(ride, 2.2f, 2.6f, 3.0f);
    const Vec3 summit{-1.6f, height, 2.05f};
    const Line track{{-1.2f, 0.15f, -1.85f},
                     {-2.1f, 0.2f, -1.45f},
                     {-2.35f, height * 0.36f, -0.2f},
                     {-2.3f, height * 0.8f, 1.2f},
                     summit,
                     {-0.7f, height * 0.8f, 2.15f},
                     {0.3f, 0.6f, 2.15f},
                     {1.25f, 0.45f, 2.1f},
                     {2.2f, height * 0.48f, 1.55f},
                     {1.9f, height * 0.62f, 0.55f},
                     {0.8f, height * 0.52f, 0.75f},
                     {-0.3f, 0.55f, 1.15f},
                     {-1.25f, 0.4f, 0.45f},
                     {-1.0f, 0.7f, -0.6f},
                     {0.1f, 0.95f, -0.7f},
                     {1.15f, kPlatformHeight, -0.65f},
                     {1.45f, 0.5f, -1.35f},
                     {0.6f, 0.2f, -1.9f}};
    // The value 15 is an index into track and means the point at kPlatformHeight beside the
    // platform. Insert or remove a point before it and this number must follow.
    ride.Lift({.track = track,
               .alightAt = 15,
               .car = Cart(ride),
               .seats = {{{0, 0.26f, -0.05f}}},
               .cars = ByLevel(ride, 4, 5, 5),
               .speed = 2,
               .coasts = true});
    ride.Show(Patch(RoundedRectOutline(ride.Room() * 2.0f - 0.2f, 0.4f), theme.path).Up(0.012f) +
              Trestles(ride, Smooth(track, 66, true)) + Centrepiece(ride, height).At(-0.3f, 0, 0.2f));

    const Vec3 platform{2.2f, kPlatformHeight, -0.5f};
    // Starts at platform height, where the walk given to Lane ends, and the same points shape the
    // chute shown below, so riders and chute share one path.
    const Line slide{platform + Vec3{0.1f, 0, -0.45f}, {2.32f, 0.3f, -1.5f}, {2.3f, 0.08f, -2.1f}};
    ride.Lane({platform - kRight * 0.4f, platform}, slide);
    ride.Show(Box({1.1f, kPlatformHeight, 0.9f}, theme.wood).At(Flat(platform)) + Chute(Smooth(slide, 6), ride.Trim()) +
              Pennant(ride.Main(), theme, 1.3f).At(summit + Vec3{-0.3f, -0.1f, 0.3f}));
    if (ride.level == 0) return;

    const Vec3 axle = summit + Vec3{0.3f, 0.9f, 0.45f};
    ride.Show(Rod(Flat(axle), axle, 0.07f, theme.wood, 4) + Keg(theme).At(-1.55f, 0, -1.1f));
    ride.Add(CartWheel(0.45f, ride.Trim(), theme.cream), axle - kForward * 0.1f).Spin(kForward, 3);
    if (ride.level == 1) return;

    // The pennant's pole is 0.4 taller than mast.y, so the bunting is tied below its top. The
    // other end hangs from the wheel's axle.
    const Vec3 mast{2.55f, height + 0.4f, 2.3f};
    ride.Show(Pennant(ride.Second(), theme, mast.y + 0.4f).At(Flat(mast)) + Bunting(axle, mast, theme));
}

} // namespace content
