/*
 * Turns a ride's description into scene nodes, one looping or one-shot clip, and the markers for
 * its seats and cars. DescribeRides builds a family at each level and variant and checks it
 * against its neighbours; AddRideModel then lays the deck and fence, and an Assembly walks the
 * tree of pieces, making a node for each and gathering the movements in its clip. On a lift the
 * clip's seconds pass through a LiftTimetable, so pieces and cars halt together. The animator is
 * left switched off; whoever runs the ride enables it, as AddRideExhibit does for the gallery.
 */
#include "content/rides/RideModel.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "content/kit/Trimmings.h"
#include "content/rides/LiftTimetable.h"
#include "content/rides/RideParts.h"
#include "content/rides/TowelDropper.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/RideLines.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

Ride Describe(const RideFamily& family, const Theme& theme, int level, int variant) {
    Ride ride(theme, family.kind, family.size, level, variant);
    family.build(ride);
    return ride;
}

int SeatsOn(const RidePart& part) {
    int count = static_cast<int>(part.seats.size());
    for (const RidePart& child : part.parts) count += SeatsOn(child);
    return count;
}

/// The first rule that a model breaks, given the first of its level and the first of the level before; or null.
const char* FaultOf(RideKind kind, const Ride& ride, const Ride& first, const Ride& lower) {
    const bool hasLanes = kind == RideKind::Path || kind == RideKind::Lift;
    const int seats = SeatsOn(ride);
    const auto sameLane = [](const RideLane& a, const RideLane& b) { return a.walk == b.walk && a.slide == b.slide; };
    const auto endsAtExit = [&ride](const RideLane& lane) {
        // The distance counts height too. The tests for empty lines have to come first, as back()
        // on an empty line is undefined.
        return !lane.walk.empty() && !lane.slide.empty() && glm::distance(lane.slide.back(), ride.Exit()) < 2;
    };

    if (ride.size == RideSize::Small && (kind == RideKind::Lift || kind == RideKind::Group))
        return "is too small for its kind";
    if (hasLanes != (seats == 0)) return hasLanes ? "has seats, which its kind does not use" : "has no seats";
    if (seats > MostRiders(ride.size)) return "has more seats than its line can fill";
    if (seats != SeatsOn(first)) return "differs from variant 0 in its number of seats";
    if (seats < SeatsOn(lower)) return "has fewer seats than the level before";
    // True in both wrong cases: a kind that needs lanes and has none, or one that does not and has
    // some.
    if (hasLanes == ride.lanes.empty() || ride.lanes.size() > RideLines::kMaxPairs)
        return "has the wrong number of lanes";
    if (!std::ranges::all_of(ride.lanes, endsAtExit)) return "has a lane that is empty or ends far from the exit";
    if (!std::ranges::equal(ride.lanes, first.lanes, sameLane)) return "differs from variant 0 in its lanes";
    for (const RideScare& scare : ride.scares) {
        // Reading lane 0 is allowed here, because a Path ride without lanes was turned away above
        // and other kinds stop at the first test.
        if (kind != RideKind::Path || scare.point >= std::ssize(ride.lanes[0].slide))
            return "has a scare off its slide";
    }
    if (ride.lift.has_value() != (kind == RideKind::Lift)) return "needs a lift exactly when it is of that kind";
    if (!ride.lift) return nullptr;

    const RideLift& lift = *ride.lift;
    if (lift.seats.empty() || lift.cars < 1 || lift.speed <= 0) return "has a lift that carries nobody";
    if (lift.alightAt < 1 || lift.alightAt >= std::ssize(lift.track)) return "lets riders off away from its track";
    // Both first and lower must hold a lift by now. DescribeRides checks in order from level 0,
    // variant 0, so each has either passed this function already or is this very ride.
    if (lift.track != first.lift->track || lift.alightAt != first.lift->alightAt || lift.cars != first.lift->cars) {
        return "differs from variant 0 in its track or its number of cars";
    }
    if (glm::distance(lift.track[0], lower.lift->track[0]) > 0.01f) return "boards elsewhere than the level before";
    if (lift.seats.size() != lower.lift->seats.size() || lift.cars < lower.lift->cars) {
        return "has fewer cars, or other seats to a car, than the level before";
    }
    return nullptr;
}

Model Fence(const Line& corners, Color color, const Theme& theme) {
    constexpr float kHeight = 0.42f;
    const Model post = Lathe({{0.055f, 0}, {0.055f, kHeight}, {0.085f, kHeight + 0.07f}, {0, kHeight + 0.15f}},
                             Bands({theme.cream, color, color}), 5);
    Model fence = post.At(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = corners[i - 1];
        // A side of 2 gives ceil(2.35) = 3 gaps of 0.67, so posts stand at most 0.85 apart and the
        // last one falls exactly on the corner.
        const float gaps = std::ceil(glm::distance(from, corners[i]) / 0.85f);
        for (float gap = 1; gap <= gaps; ++gap) fence += post.At(Lerp(from, corners[i], gap / gaps));
        fence += Rod(from + kUp * 0.34f, corners[i] + kUp * 0.34f, 0.04f, color, 4);
        fence += Rod(from + kUp * 0.16f, corners[i] + kUp * 0.16f, 0.028f, theme.cream, 4);
    }
    return fence;
}

/// An arch with the park's emblem, and a star on each side for every level gained.
Model GateArch(const Ride& ride) {
    const Line hoop = Hanging({-0.5f, 1.2f, 0}, {0.5f, 1.2f, 0}, -0.32f);
    Model arch = CandyPole(0.055f, 1.2f, ride.Trim(), ride.theme).At(0.5f, 0, 0).MirroredX() +
                 Tube(hoop, 0.065f, ride.Trim(), 5) + Emblem(ride.theme, 0.22f).At(0, 1.62f, -0.04f);
    const Model star = Extrude(StarOutline(0.12f), 0.06f, ride.theme.gold, 0).Glowing(0.4f);
    // At level 1 the stars go by hoop[1], at level 2 also by hoop[0]. This relies on levels ending
    // at 2, as a higher one would make the index negative.
    for (int i = 0; i < ride.level; ++i)
        arch += star.At(hoop[static_cast<std::size_t>(1 - i)] + Vec3{-0.05f, 0.16f, 0}).MirroredX();
    return arch;
}

Model Deck(const Ride& ride) {
    const Vec2 size = DeckSize(ride.size);
    const Model onTop = Patch(RoundedRectOutline(size - 0.55f, 0.35f), Lighter(ride.Second(), 0.62f)).Up(0.006f);
    return Slab(RoundedRectOutline(size, 0.55f), kDeckHeight, Lighter(ride.Main(), 0.15f)) + onTop.Up(kDeckHeight);
}

/// The fence round the deck, with the gate's arch.
Model Barrier(const Ride& ride) {
    const Vec2 edge = DeckSize(ride.size) / 2.0f - 0.13f;
    const float gate = ride.Gate().x;
    const float cut = 0.3f;
    // Runs from the left of the gate round the back to the front right corner. Together with the
    // front stretch it leaves two openings: a gap of 1 at the gate, and the way out between
    // Exit().x - 0.5 and that corner.
    const Line round{{gate - 0.5f, 0, -edge.y},  {cut - edge.x, 0, -edge.y}, {-edge.x, 0, cut - edge.y},
                     {-edge.x, 0, edge.y - cut}, {cut - edge.x, 0, edge.y},  {edge.x - cut, 0, edge.y},
                     {edge.x, 0, edge.y - cut},  {edge.x, 0, cut - edge.y}};
    const Line front{{gate + 0.5f, 0, -edge.y}, {ride.Exit().x - 0.5f, 0, -edge.y}};
    return (Fence(round, ride.Trim(), ride.theme) + Fence(front, ride.Trim(), ride.theme) +
            GateArch(ride).At(gate, 0, -edge.y))
        .Up(kDeckHeight);
}

/// Makes the nodes of a ride's pieces and gathers their movements into one clip.
class Assembly {
public:
    Assembly(float seconds, std::function<float(float)> runAt)
        : clip{.name = BuildingAnimController::kPlayState, .length = seconds, .loops = true}, runAt(std::move(runAt)) {}

    Node& Add(Node& parent, const RidePart& part) {
        // Tracks find their node by name, so the counter keeps names apart across the whole
        // assembly, cars included.
        const std::string name = fmt::format("Piece{}", pieces++);
        Node& node = part.model.Empty() ? parent.AddChild(name, part.pivot)
                                        : AddModel(parent, name, part.model, part.pivot, Material::SeeThrough());
        node.SetLocalRotation(Euler(0, part.restYaw, 0));
        AddTrack(name, Channel::Position, part.moves);
        AddTrack(name, Channel::Rotation, part.turns);
        for (const auto& [at, yaw] : part.seats)
            seats.emplace_back(node.AddChild("Seat", at).SetLocalRotation(Euler(0, yaw, 0)));
        for (const RidePart& child : part.parts) Add(node, child);
        return node;
    }

    Clip clip;
    Markers seats;

private:
    void AddTrack(const std::string& node, Channel channel, const std::vector<Motion>& motions) {
        if (motions.empty()) return;
        // The track takes copies of the motions and of runAt, because it outlives both the pieces
        // and this Assembly.
        clip.tracks.push_back({node, channel, [motions, runAt = runAt](float seconds) {
                                   const float run = runAt(seconds);
                                   Vec3 sum = kZero;
                                   for (const Motion& motion : motions) sum += motion(run);
                                   return sum;
                               }});
    }

    std::function<float(float)> runAt;
    int pieces = 0;
};

Assembly AssemblyFor(const RideFamily& family, const Ride& ride) {
    if (!ride.lift) return {family.seconds, [length = family.seconds](float seconds) { return seconds / length; }};
    // Shared, because the function that reads it is copied into tracks that go on after this
    // returns.
    const auto timetable = std::make_shared<const LiftTimetable>(*ride.lift);
    return {timetable->LapSeconds(), [timetable](float seconds) { return timetable->RunAt(seconds); }};
}

Markers AddCars(Assembly& assembly, Node& parent, const Ride& ride) {
    const RideLift& lift = *ride.lift;
    // Of kind Lift, so that its pieces inherit a steady pace: easing would distort the timetable.
    // It need only last until the assembly has copied the motions.
    Ride train(ride.theme, RideKind::Lift, ride.size, ride.level, ride.variant);
    const Curve pace = PaceOf(lift);
    Markers cars;
    for (int i = 0; i < lift.cars; ++i) {
        const float lead = static_cast<float>(i) / static_cast<float>(lift.cars);
        RidePart& car = train.Add(lift.car).Travel(lift.track);
        // The lead is added before the pace and not given to Travel, so that cars are spaced by
        // time and not by distance. With 4 cars, car 1 at run 0.9 takes the pace at fract(1.15) =
        // 0.15, which is where car 0 will be a quarter of a lap's running time later.
        for (Motion* motion : {&car.moves.front(), &car.turns.front()}) {
            *motion = [along = *motion, pace, lead](float run) { return along(pace(glm::fract(run + lead)).x); };
        }
        // Has to follow the loop above, which needs the turn that Travel added.
        if (lift.hanging) car.turns.clear();
        car.seats = lift.seats;
        cars.emplace_back(assembly.Add(parent, car));
    }
    return cars;
}

} // namespace

RideRange DescribeRides(const RideFamily& family, const Theme& theme) {
    RideRange range(kRideLevels);
    for (int level = 0; level < kRideLevels; ++level) {
        for (int variant = 0; variant < RideVariantsAt(level); ++variant) {
            // Variant 0 goes in first and becomes the measure for the others of its level; at
            // level 0 it also serves as its own lower level.
            range[level].push_back(Describe(family, theme, level, variant));
            const Ride& lower = range[std::max(level - 1, 0)].front();
            if (const char* fault = FaultOf(family.kind, range[level].back(), range[level].front(), lower)) {
                throw std::invalid_argument(
                    fmt::format("Ride family {}, at level {} and variant {}, {}", family.name, level, variant, fault));
            }
        }
    }
    return range;
}

RideModel AddRideModel(Node& model, const RideFamily& family, const Ride& ride) {
    AddModel(model, "Deck", Deck(ride), kZero, Material::SeeThrough());
    // The ride fades while it hides the player, but not its fence: that is what they would walk into, and it hides
    // little of them, who show through it.
    AddModel(model, "Fence", Barrier(ride));
    // A mesh of its own, so that it joins the frame's batch whatever the family: shown with the ride's still pieces,
    // it would push the larger ones past what the batch takes, and cost two draw calls more.
    if (const Model dressing = LevelDressing(ride); !dressing.Empty())
        AddModel(model, kDressingNode, dressing, kUp * kDeckHeight, Material::SeeThrough());
    // Families take the deck's top as height 0, so the works are lifted as a whole.
    Node& works = model.AddChild("Works", kUp * kDeckHeight);
    Assembly assembly = AssemblyFor(family, ride);
    // The ride itself is the root piece and carries the still geometry; cars come after it and
    // continue its numbering.
    assembly.Add(works, ride);
    Markers cars = ride.lift ? AddCars(assembly, works, ride) : Markers{};

    Clip& clip = assembly.clip;
    // A group's motion plays once and reports at its end. The others loop, with an event at nine
    // tenths: at 7.2 seconds of an 8 second run.
    if (family.kind == RideKind::Group) {
        clip.loops = false;
        clip.events = {{clip.length, Attraction_Type3_AnimControll::kEndEvent}};
    } else {
        clip.events = {{clip.length * 0.9f, TowelDropper::kEvent}};
    }
    // The clip is copied into the vector, so its loops and events have to be set before this.
    Animator& animator = works.Add<Animator>(std::vector{clip});
    animator.SetEnabled(false);
    animator.Play(clip.name);
    return {animator, assembly.seats, std::move(cars)};
}

// Describes just the one ride and does not check it; the rules are applied in DescribeRides.
RideModel AddRideModel(Node& model, const RideFamily& family, const Theme& theme, int level, int variant) {
    return AddRideModel(model, family, Describe(family, theme, level, variant));
}

void AddRideExhibit(Node& node, const RideFamily& family, int level, int variant) {
    const Theme& theme = ThemeOf(family.home);
    // Describes the whole family to show one ride, so a fault in another level or variant stops
    // this exhibit as well.
    const RideRange range = DescribeRides(family, theme);
    const Ride& ride = range.at(level).at(variant);
    const RideModel model = AddRideModel(node, family, ride);
    model.animator.SetEnabled(true);

    const Model dummy = Capsule(0.17f, 0.45f, theme.ink) + Sphere(0.31f, Rgb(0xffcfa6)).Up(0.64f) +
                        Rod({0.1f, 0.06f, 0}, {0.1f, 0.06f, 0.3f}, 0.07f, theme.ink).MirroredX() +
                        Sphere(0.06f, theme.ink, 5).At(0.12f, 0.66f, 0.27f).MirroredX();
    for (Node& seat : model.seats) AddModel(seat, "Dummy", dummy);

    Model beads;
    // Blue beads mark what is walked, red ones what is slid.
    for (const RideLane& lane : ride.lanes) {
        for (const Vec3 point : lane.walk) beads += Sphere(0.06f, Rgb(0x2050ff), 4).At(point);
        for (const Vec3 point : lane.slide) beads += Sphere(0.06f, Rgb(0xff2020), 4).At(point);
    }
    for (const RideScare& scare : ride.scares) beads += scare.figure.At(scare.at);
    if (!beads.Empty()) AddModel(node, "Lanes", beads, kUp * kDeckHeight);
}

} // namespace content
