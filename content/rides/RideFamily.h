#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"
#include "engine/animation/Clip.h"

// A ride family is one function that describes a ride for a theme, a level and a variant:
//
//     void BuildSpinner(Ride& ride) {
//         ride.Show(Cylinder(1.6f, 0.2f, ride.Second()));
//         RidePart& disc = ride.Add(Cylinder(1.4f, 0.1f, ride.Main()), {0, 0.2f, 0}).Spin(kUp, 3);
//         for (int i = 0; i < 4; ++i) disc.Arm(90 * i).Add(Cup(ride), {0, 0.1f, 1}).Seat({0, 0.2f, 0});
//     }
//
// It builds on a deck whose top is y = 0 and whose middle is the origin. The front is -z, with the way in at Gate()
// and the way out at Exit(). The rig adds deck, fence, gate, sign, queue, pads and all wiring, and refuses, by name, a
// family that breaks a rule stated here. The camera sees the front and either side: put what is tall at the back.
// Look at one with: gallery Gallery/Rides/<family> --seconds 2
namespace content {

enum class RideKind {
    /// Riders come one by one, walk a lane and slide (or, on stages 2 and 6, stroll) out. Needs Lane.
    Path = 1,
    /// Cars go round a track; riders get off on the way, then walk and slide out. Needs Lift and Lane; not Small.
    Lift,
    /// A group walks in, the motion plays once, the group walks out. Needs Seat; not Small.
    Group,
    /// Riders hop on, the motion plays (twice on the first stages' kids' rides), they hop off. Needs Seat.
    Seat,
};

/// Decks of 4 x 3.5, 5 x 4.5 and 6 x 5.5, for at most 4, 6 and 8 riders of a Group or Seat ride.
enum class RideSize { Small, Medium, Large };

engine::Vec2 DeckSize(RideSize size);
int MostRiders(RideSize size);

/// A value over one run of the ride, from 0 to 1. Riders board at 0, and 1 must look the same. On a Lift the run is
/// one lap, and halts when the cars do.
using Motion = std::function<engine::Vec3(float run)>;

/// 0 at both ends of a run and 1 in the middle, for movements that build up and die down.
float Envelope(float run);

/// A rigid piece of a ride, which may move and carry other pieces and seats.
class RidePart {
public:
    /// Adds geometry to this piece.
    RidePart& Show(const Model& more);
    /// A new piece on this one, whose origin and pivot is `at`. Each piece is a mesh: add one only for what moves.
    RidePart& Add(Model look, engine::Vec3 at = engine::kZero, float yaw = 0);
    /// A new, bare piece turned about this one's origin, for spreading things round.
    RidePart& Arm(float yaw) { return Add({}, engine::kZero, yaw); }
    /// A seat's top. Yaw 0 faces +z, 180 the front. A rider is 0.62 wide and 0.95 high, and their legs reach 0.3.
    /// Every variant of a level has as many seats, and no level fewer than the one before.
    RidePart& Seat(engine::Vec3 at, float yaw = 0);

    /// Whole turns about kRight, kUp or kForward, from rest to rest; at a steady pace on Path and Lift rides.
    RidePart& Spin(engine::Vec3 axis, int turns);
    /// To and fro by Euler degrees or by an offset, building up and dying down (steadily on Path and Lift rides).
    /// `phase` is a fraction of a cycle.
    RidePart& Swing(engine::Vec3 degrees, int cycles, float phase = 0);
    RidePart& Bob(engine::Vec3 offset, int cycles, float phase = 0);
    /// Any other movement: an offset or Euler degrees. All of a piece's movements add up.
    RidePart& Move(Motion offset);
    RidePart& Turn(Motion degrees);
    /// Once round a closed track, facing along it. `lead` is the fraction of a lap that this piece is ahead.
    RidePart& Travel(const Line& track, int laps = 1, float lead = 0);

    struct SeatPose {
        engine::Vec3 at;
        float yaw = 0;
    };

    Model model;
    engine::Vec3 pivot = engine::kZero;
    float restYaw = 0;
    std::vector<SeatPose> seats;
    std::vector<Motion> moves, turns;
    std::list<RidePart> parts;

protected:
    /// Whether movements go on without end, rather than start and stop with each run.
    bool steady = false;
};

/// One way through a Path ride, or from a Lift's cars to its exit. Points are the rider's feet, then their bottom.
struct RideLane {
    /// Walked. On a Path ride it starts near Gate(); on a Lift, beside where the cars let riders off.
    Line walk;
    /// Slid, along a smooth curve through the points. It ends on the deck, near Exit().
    Line slide;
};

struct RideLift {
    /// A closed, smooth curve through these points. Riders board at the first, which is near Gate() and the same at
    /// every level. No other stretch may pass within 0.6 of it, or of the point where they get off.
    Line track;
    /// The index of the point where they get off.
    int alightAt = 0;
    /// Faces +z, with its origin on the track.
    Model car;
    /// The same number at every level. Cars of one seat never stop; larger ones wait at both ends, all together.
    std::vector<RidePart::SeatPose> seats;
    /// Evenly spaced; never fewer than at the level before.
    int cars = 3;
    /// Units a second; the rig slows cars of one seat that would come too close on each other's heels.
    float speed = 1.5f;
    /// Whether the cars keep one attitude, as on a big wheel, rather than follow the track.
    bool hanging = false;
    /// For cars of one seat: they are hauled up to the highest point, then run free until riders get off.
    bool coasts = false;
};

/// Something that jumps out at a point of a Path ride's first slide line.
struct RideScare {
    int point = 0;
    Model figure;
    engine::Vec3 at;
};

/// A ride under construction. As a piece, it is what stands still.
class Ride : public RidePart {
public:
    Ride(const Theme& theme, RideKind kind, RideSize size, int level, int variant);

    const Theme& theme;
    /// From 0 to 2, each grander than the last.
    const int level;
    /// Always 0 at level 0, else from 0 to 2. Variants differ in shape and motif; 2 is the showpiece.
    const int variant;

    bool Premium() const { return variant == 2; }
    /// The theme's accents, shuffled by variant and a step richer at each level. The premium one is trimmed in gold.
    engine::Color Main() const { return Stepped(theme.Accent(2 * variant)); }
    engine::Color Second() const { return Stepped(theme.Accent(variant == 0 ? 1 : 0)); }
    engine::Color Trim() const { return Stepped(Premium() ? theme.gold : theme.Accent(2 - variant)); }
    /// A colour of the theme, as this level paints it.
    engine::Color Stepped(engine::Color color) const { return AtLevel(color, level); }

    /// Half the room inside the fence, in x and z.
    engine::Vec2 Room() const;
    /// Just inside the fence, left of the middle and at the right end of the front.
    engine::Vec3 Gate() const;
    engine::Vec3 Exit() const;

    /// Up to three, taken in turn. Lanes depend on the level only: every variant must give the same.
    void Lane(Line walk, Line slide) { lanes.push_back({std::move(walk), std::move(slide)}); }
    /// Track and stops depend on the level only.
    void Lift(RideLift cars) { lift = std::move(cars); }
    /// Only level 0's scares count, and they stop every level's riders at their point of that index.
    void Scare(int point, Model figure, engine::Vec3 at) { scares.push_back({point, std::move(figure), at}); }

    const RideSize size;
    std::vector<RideLane> lanes;
    std::optional<RideLift> lift;
    std::vector<RideScare> scares;
};

struct RideFamily {
    /// What layouts call it.
    std::string name;
    RideKind kind{};
    RideSize size{};
    void (*build)(Ride&) = nullptr;
    /// Seconds of one run; not for Lift rides.
    float seconds = 8;
    /// Whose colours it wears in the gallery.
    VELMODEV::Enums::Stage home{};
};

/// Makes a family known to layouts, and adds the templates "Gallery/Rides/<name>/<level><variant>".
void RegisterRideFamily(const RideFamily& family);
/// Raises an exception for an unknown name.
const RideFamily& RideFamilyNamed(const std::string& name);
std::vector<const RideFamily*> AllRideFamilies();

/// Registers every family: add yours to the list in RideFamilies.cpp.
void RegisterRideFamilies();

} // namespace content
