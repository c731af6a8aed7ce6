#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "content/characters/Cast.h"
#include "content/facilities/FacilityRig.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Trimmings.h"
#include "content/rides/LiftTimetable.h"
#include "content/rides/RideModel.h"
#include "content/rides/TowelDropper.h"
#include "content/ui/Widgets.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Shape.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/rides/Attraction_Type1.h"
#include "game/facilities/rides/Attraction_Type2.h"
#include "game/facilities/rides/Attraction_Type2_MultiVisitor.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/rides/OnTriggerEndBox.h"
#include "game/facilities/rides/OnTriggerStartBox.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

namespace {

/// The depth of the ground in front of the deck: a row for the line, then one for the pads.
constexpr float kApron = 2.6f;
constexpr float kWalkSpeed = 1.9f;
constexpr float kBoardingSpeed = 2.6f;
constexpr int kLaneRideQueue = 4;
/// How far out from the side of the deck a ride's litter lies: within a step of the deck, on the ground the player
/// walks.
constexpr float kLitterOffTheDeck = 0.45f;
/// Litter dropped behind the deck lies this far from the middle of its back towards a corner, as a share of the way.
constexpr float kLitterTowardsTheCorner = 0.8f;
/// The ride's pad, smaller than a pay pad.
constexpr float kRidePadScale = 0.68f;
/// How far from the middle of the ride's pad those who wait in the line stand: clear of the disc.
constexpr float kClearOfTheRidePad = kStandingPadRadius * kRidePadScale + kBodyRadius + 0.02f;
/// How far the middle of the ride's pad keeps from the volumes of the pads in front: a body's width between the feet
/// of one who stands in any of them and those of one whom the ride's pad boards.
constexpr float kBesideWherePlayersPay = 4 * kBodyRadius + kStandingPadRadius * kRidePadScale - kBodyRadius + 0.12f;

/// How far a spot lies from a volume, across the ground.
float FlatDistance(const Shape& volume, Vec3 spot) {
    const Vec3 local = glm::inverse(volume.rotation) * (spot - volume.center);
    if (volume.IsSphere()) return std::max(glm::length(Vec2{local.x, local.z}) - volume.radius, 0.0f);
    const Vec2 outside = glm::abs(Vec2{local.x, local.z}) - Vec2{volume.halfSize.x, volume.halfSize.z};
    return glm::length(glm::max(outside, Vec2{0}));
}

/// Runs an animator at the pace of its parameter "Speed".
class PacedBySpeed : public engine::Component {
    void OnCreate() override { animator = Sibling<Animator>(); }
    void OnUpdate() override { animator->speed = animator->GetFloat("Speed"); }

    Ref<Animator> animator;
};

content::Line Joined(content::Line first, const content::Line& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

content::Line OnDeck(content::Line points) {
    for (Vec3& point : points) point.y += kDeckHeight;
    return points;
}

float LengthOf(const content::Line& line) { return Path(line, PathShape::Linear).Length(); }

/// Wires the models of a ride family to the ride part of its kind.
class RideRig {
public:
    explicit RideRig(FacilityRig& rig)
        : rig(rig),
          family(RideFamilyNamed(rig.plot.family)),
          rides(DescribeRides(family, rig.theme)),
          first(rides[0][0]),
          half(DeckSize(family.size) / 2.0f),
          lineRow(-half.y - 0.5f),
          head(first.Gate().x, 0, lineRow),
          corner(0.55f - half.x, 0, lineRow) {}

    void Wire() {
        rig.hub.attractionUsingTimer = family.seconds;
        // The pay pads take turns at the two ends of the row in front, so that each opens clear of the player who
        // has just paid the one before; the pile lies between them and a little in front, so that even stretched back
        // behind its tall stack its volume leaves a body's width to the ride's pad behind, which keeps clear of them.
        const Vec3 left = PadRowLeft();
        const Vec3 right{half.x - 0.35f, 0, left.z};
        rig.PlacePile((left + right) / 2.0f + Vec3{0, 0, -0.4f});
        rig.PayPads({.unlock = left, .upgrade = right, .secondUpgrade = left});
        rig.Breakdowns((left + right) / 2.0f + Vec3{0, 0, -1.3f}, {0, 2, -0.3f});
        switch (family.kind) {
            case RideKind::Path: WirePath(); break;
            case RideKind::Lift: WireLift(); break;
            case RideKind::Group: WireGroup(); break;
            case RideKind::Seat: WireSeats(); break;
        }
        rig.Block(Footprint::Box(half * 2.0f - 0.1f));
        rig.FadeOver({0.6f - half, half * 2.0f - 1.2f});
    }

private:
    using Wiring = std::function<void(const RideModel&, int level, int variant)>;

    void AddModels(const Wiring& wire) {
        rig.AddModels(RideKindOfFacility().variants, [&](Node& model, int level, int variant) {
            wire(AddRideModel(model, family, rides[level][variant]), level, variant);
        });
    }

    void AddLine(int atFirst, int atMost) {
        rig.hub._maxWaitingVisitor = atFirst;
        const Vec3 limit{half.x - 0.3f, 0, lineRow};
        if (!ridePad) {
            rig.Queue(head, limit, atMost);
            return;
        }
        // The ride's pad stands in a gap between the first place and the others, so that nobody who waits stands on
        // it and the player finds it at the head of the line.
        const Vec3 along = Euler(0, rig.plot.yaw, 0) * kRight;
        const float before = ClearanceOnScreen(-along);
        float after = ClearanceOnScreen(along);
        const int behind = std::max(atMost - 1, 1);
        const auto spacingFrom = [&](float clearance) {
            const float room = limit.x - (ridePad->x + clearance);
            return behind > 1 ? std::min(Building::queueSpacing, room / static_cast<float>(behind - 1)) : 0.0f;
        };
        // Rather a body over the edge of the disc than a line packed shoulder to shoulder.
        constexpr float kCloseSpacing = 0.55f;
        if (behind > 1 && spacingFrom(after) < kCloseSpacing) after = kClearOfTheRidePad;
        content::Line slots{{std::max(ridePad->x - before, 0.3f - half.x), 0, lineRow}};
        for (int i = 0; i < behind; ++i)
            slots.push_back({ridePad->x + after + spacingFrom(after) * static_cast<float>(i), 0, lineRow});
        rig.Queue(slots);
    }

    /// How far the place next to the ride's pad on this side of it keeps off: clear of the disc, and on the side
    /// nearer the camera, where a body stands up over the disc, far enough aside on the screen to leave it in view.
    float ClearanceOnScreen(Vec3 side) const {
        // The pad's disc and the widest of visitors, a sun hat.
        constexpr float kScreenClear = kStandingPadRadius * kRidePadScale + 0.45f;
        const Quat camera = Euler(0, CameraMovement::kYaw, 0);
        if (glm::dot(side, camera * kForward) > -0.1f) return kClearOfTheRidePad;
        const float aside = std::abs(glm::dot(side, camera * kRight));
        return std::clamp(kScreenClear / std::max(aside, 0.01f), kClearOfTheRidePad, kClearOfTheRidePad * 1.8f);
    }

    Vec3 PadRowLeft() const { return {1.05f - half.x, 0, -half.y - 1.7f}; }

    /// How far a spot on the ground, in the ride's frame, lies from the nearest place where a player pays.
    float FromWherePlayersPay(const std::vector<Shape>& paying, Vec3 spot) const {
        const Vec3 at = rig.root.Position() + rig.Turned(spot);
        float nearest = std::numeric_limits<float>::max();
        for (const Shape& volume : paying) nearest = std::min(nearest, FlatDistance(volume, at));
        return nearest;
    }

    content::Line WayIn() const { return {{head.x, kDeckHeight, -half.y}, first.Gate() + kUp * kDeckHeight}; }
    content::Line WayOut() const {
        return {{first.Exit().x, kDeckHeight, -half.y}, {first.Exit().x, 0, lineRow - 0.1f}};
    }

    void AddRidePad() {
        // Against the deck's front, right of the gate, left of the pile: the shortest ways past a ride wrap round its
        // corners and run along the pay pads' row, and this pocket between them is where they pass least. The pay
        // pads' volumes reach back along the camera's line, which crosses the pocket aslant whichever way the ride is
        // turned, so the ride's pad goes to the first spot along it that keeps a body's width from all of them:
        // whoever has just built or upgraded the ride is not standing by its ride pad.
        // A lift ride turned from the camera is the exception: its deck is the deepest, and the volume of its pile,
        // stretched back behind a tall stack, would reach the pad anywhere right of the gate.
        const bool besideThePile = rig.plot.yaw != 0 && family.kind == RideKind::Lift;
        const std::vector<Shape> paying = rig.PayingGround();
        Vec3 spot{head.x + 0.2f, 0, -half.y - 0.4f};
        ridePad = spot;
        float clearest = FromWherePlayersPay(paying, spot);
        for (; !besideThePile && clearest < kBesideWherePlayersPay && spot.x < half.x - 1.2f; spot.x += 0.05f) {
            if (const float clear = FromWherePlayersPay(paying, spot); clear > clearest) {
                clearest = clear;
                ridePad = spot;
            }
        }
        Node& pad = rig.root.AddChild("RidePad", *ridePad);
        const StandingPad look = AddStandingPad(pad, kZero, "Ride", widgets::ColorOf(widgets::Tone::Pink));
        look.plate.SetLocalScale(kRidePadScale);
        widgets::Text(look.ring.GetNode(), "RIDE", 64, ui::CenteredAt(ui::kBottom, {-8, 38}, {190, 80}));
        // A player whose feet are anywhere on the drawn disc boards, and one who only passes beside it does not: the
        // volume is no wider than the disc once the body's own reach is counted. Small and clear of the deck, so that
        // nobody is swept aboard on the way round the ride or to the pile.
        constexpr float kMargin = 0.016f;
        pad.Add<SphereCollider>(kStandingPadRadius * kRidePadScale - kBodyRadius + kMargin, kUp * kBodyRadius);
        pad.Add<PlayerRideAttractionTrigger>().building = rig.hub;
    }

    void AddLanes(RideLines& lines, const content::Line& wayIn) {
        for (int level = 0; level < kRideLevels; ++level) {
            for (int pair = 0; const RideLane& lane : rides[level][0].lanes) {
                lines.WalkMarkers(level, pair) = rig.MarkersAt(Joined(wayIn, OnDeck(lane.walk)));
                lines.RideMarkers(level, pair++) = rig.MarkersAt(Joined(OnDeck(lane.slide), WayOut()));
            }
        }
    }

    void WirePath() {
        const bool strolled = rig.theme.stage == Stage::Stage2 || rig.theme.stage == Stage::Stage6;
        auto& ride = rig.AddPart<Attraction_Type1>();
        AddLanes(ride, WayIn());
        ride.waitTime = first.scares.empty() ? 2 : 3;
        ride.WalkTime = LengthOf(Joined(Joined({head}, WayIn()), rides[1][0].lanes[0].walk)) / kWalkSpeed;
        for (const auto& level : rides)
            ride.AttractTime.push_back(LengthOf(Joined(level[0].lanes[0].slide, WayOut())) /
                                       (strolled ? kWalkSpeed : 4));
        for (const RideScare& scare : first.scares)
            ride.eventPoint.emplace_back(AddScare(ride.Level_1_Attract.at(scare.point), scare));

        const bool chair = rig.plot.deckChair;
        if (chair) {
            AddDeckChair();
        } else {
            AddAttendant();
        }
        AddModels([&](const RideModel& model, int, int) {
            model.animator.SetEnabled(true);
            if (chair) DropTowels(model);
        });
        AddLine(kLaneRideQueue, kLaneRideQueue);
    }

    static Node& AddScare(Node& point, const RideScare& scare) {
        Node& trapdoor = point.AddChild("Scare", scare.at + kUp * kDeckHeight - point.LocalPosition());
        AddModel(trapdoor, "Figure", scare.figure);
        const auto scaling = [](const char* name, Vec3 from, Vec3 to, Ease ease) {
            return Clip{.name = name,
                        .length = 0.35f,
                        .tracks = {{"Figure", Channel::Scale, Keyed({{0, from}, {0.35f, to, ease}})}}};
        };
        Animator& animator = trapdoor.Add<Animator>(std::vector{scaling("Hidden", kZero, kZero, Ease::Linear),
                                                                scaling("Play", kZero, kOne, Ease::OutBack),
                                                                scaling("BackPlay", kOne, kZero, Ease::InBack)});
        animator.Play("Hidden");
        point.Add<GhostZonePannel>().pannel = animator;
        return point;
    }

    void AddAttendant() {
        Node& booth = AddModel(rig.fittings, "Parasol",
                               Parasol(0.45f, 1.55f, rig.theme.accents[1], rig.theme).At(0.12f, 0, 0.33f));
        booth.SetActive(false);
        rig.Post(corner, head - kForward).miniOffice = booth;
    }

    void AddDeckChair() {
        const Theme& theme = rig.theme;
        const Line cloth{{0, 0.24f, -0.4f}, {0, 0.2f, -0.15f}, {0, 0.22f, 0.1f}, {0, 0.42f, 0.27f}, {0, 0.65f, 0.4f}};
        const Model frame = Rod({0.28f, 0, -0.3f}, {0.28f, 0.66f, 0.42f}, 0.03f, theme.wood, 4) +
                            Rod({0.28f, 0.25f, -0.42f}, {0.28f, 0, 0.35f}, 0.03f, theme.wood, 4);
        AddModel(rig.fittings, "DeckChair",
                 Sweep({{-0.26f, -0.03f}, {0.26f, -0.03f}, {0.26f, 0}, {-0.26f, 0}}, cloth,
                       Bands({theme.accents[1], theme.cream})) +
                     frame.MirroredX(),
                 corner);
        Chair& chair = rig.AddPart<Chair>();
        chair.trashPoint = rig.MarkersAt({corner + Vec3{0, 0.24f, -0.15f}, corner + Vec3{0.55f, 0.03f, -0.2f}});
        chair.towel2.color = Lighter(theme.accents[1], 0.5f);
        chair.towel3.color = Lighter(theme.gold, 0.3f);
    }

    void DropTowels(const RideModel& model) {
        if (rig.plot.runsPerTowel > 0) model.animator.GetNode().Add<TowelDropper>(rig.hub, rig.plot.runsPerTowel);
    }

    Node& AddLiftBox(const char* name) {
        Node& box = rig.root.AddChild(name);
        box.layer = LayerNamed("LiftBox");
        box.Add<SphereCollider>(0.15f);
        return box;
    }

    static void MakeLiftBody(Node& node) {
        node.layer = LayerNamed("LiftSeat");
        Collider& body = node.Add<SphereCollider>(0.1f);
        body.isBody = true;
        body.isTrigger = false;
    }

    void WireLift() {
        SetLayerMeetsOnly(LayerNamed("LiftSeat"), LayerMask::Of({"LiftBox"}));
        SetLayerMeetsOnly(LayerNamed("LiftBox"), LayerMask::Of({"LiftSeat"}));
        auto& ride = rig.AddPart<Attraction_Type2>();
        auto& lift = rig.AddPart<Attraction_Type2_animcontroll>();
        ride.StartCol = AddLiftBox("StartBox").Add<OnTriggerStartBox>();
        ride.EndCol = AddLiftBox("EndBox").Add<OnTriggerEndBox>();

        const Vec3 station = Flat(LiftTimetable(*first.lift).PointOfCar(0, first.lift->seats[0].at));
        ride.startWalkLine = rig.MarkersAt(Joined(WayIn(), OnDeck({station})));
        ride.StartTime = std::min(glm::distance(head, station) / kBoardingSpeed, LiftTimetable::kBoardingSeconds);
        AddLanes(ride, {});
        const RideLane& lane = rides[1][0].lanes[0];
        ride.WalkTime = (LengthOf(lane.walk) + 0.8f) / kWalkSpeed;
        ride.AttractTime = LengthOf(Joined(lane.slide, WayOut())) / 3.5f;

        const int perCar = static_cast<int>(first.lift->seats.size());
        if (perCar > 1) {
            auto& cars = rig.AddPart<Attraction_Type2_MultiVisitor>();
            cars.startTrigger = ride.StartCol;
            cars.endTrigger = ride.EndCol;
            cars.maxPeople = perCar;
        }
        AddModels([&](const RideModel& model, int level, int variant) {
            KeepAnimator(lift, model, level);
            lift.SearchSeat(level, variant) = model.seats;
            model.animator.speed = 0;
            model.animator.GetNode().Add<PacedBySpeed>();
            for (Node& car : model.cars) {
                MakeLiftBody(perCar > 1 ? car : car.Child(0));
                if (perCar > 1) car.Add<SeatList>().seats = car.Children();
            }
            PlaceBoxesWith(model.animator.GetNode(), ride, *rides[level][variant].lift);
        });
        AddRidePad();
        AddLine(kLaneRideQueue, kLaneRideQueue);
    }

    /// The ride has one pair of boxes, which go wherever the model on view needs them.
    static void PlaceBoxesWith(Node& works, Attraction_Type2& ride, const RideLift& lift) {
        const LiftTimetable timetable(lift);
        const Vec3 body = lift.seats.size() > 1 ? kZero : lift.seats[0].at;
        const Vec3 start = timetable.PointOfCar(0, body) + kUp * kDeckHeight;
        const Vec3 end = timetable.PointOfCar(timetable.Alighting(), body) + kUp * kDeckHeight;
        works.Add<WhenShown>([ride = Ref(ride), start, end] {
            ride->StartCol->GetNode().SetLocalPosition(start);
            ride->EndCol->GetNode().SetLocalPosition(end);
        });
    }

    template <class Part>
    static void KeepAnimator(Part& part, const RideModel& model, int level) {
        if (level == 0) {
            part.lv0_playanimator = model.animator;
        } else {
            (level == 1 ? part.lv1_playanimator : part.lv2_playanimator).emplace_back(model.animator);
        }
    }

    template <class Part>
    static void KeepSeats(Part& part, const RideModel& model, int level, int variant) {
        part.SearchSeat(level, variant) = model.seats;
        if (variant == 0) part._maximumPeople.push_back(static_cast<int>(model.seats.size()));
    }

    void WireGroup() {
        auto& ride = rig.AddPart<Attraction_Type3>();
        ride.Entrance_WalkLine = rig.MarkersAt(Joined(WayIn(), OnDeck({first.Gate() + kForward * 0.5f})));
        ride.Exit_WalkLine = rig.MarkersAt(Joined(OnDeck({first.Exit() + Vec3{-0.1f, 0, 0.5f}}), WayOut()));
        ride.EntranceWalkTime = 0.6f;
        ride.ExitWalkTime = 1.7f;
        AddModels([&](const RideModel& model, int level, int variant) {
            KeepSeats(ride, model, level, variant);
            ride.ControllersOf(level).emplace_back(model.animator.GetNode().Add<Attraction_Type3_AnimControll>());
        });
        AddRidePad();
        AddLine(ride._maximumPeople.front(), ride._maximumPeople.back());
    }

    void WireSeats() {
        auto& ride = rig.AddPart<Attraction_Type4>();
        ride.trashPoint = rig.MarkersAt(LitterSpots());
        AddModels([&](const RideModel& model, int level, int variant) {
            KeepAnimator(ride, model, level);
            KeepSeats(ride, model, level, variant);
            DropTowels(model);
        });
        AddLine(ride._maximumPeople.front(), ride._maximumPeople.back());
    }

    /// Riders drop their litter beside the middle of the side of the deck that the camera sees: in sight of a player
    /// in front of the ride, whom no tower, wheel or car hides it from, and off the row in front, where the pads, the
    /// gate and the line are and where the ways round the ride turn its corners, so that mostly whoever comes to sweep
    /// it walks over it. Where a way passes that side, the park has them drop it beside the other side, or behind the
    /// deck near the corner that the camera sees past the deck's side.
    content::Line LitterSpots() const {
        constexpr float kAbove = 0.04f;
        constexpr float kApart = 0.35f;
        const float seenSide = rig.Look().x > 0 ? -1.0f : 1.0f;
        const std::string& where = rig.plot.litter;
        if (where == "behind") {
            const Vec3 middle{seenSide * kLitterTowardsTheCorner * half.x, kAbove, half.y + kLitterOffTheDeck};
            return {middle - kRight * (kApart / 2), middle + kRight * (kApart / 2)};
        }
        const float side = where == "left" ? -1.0f : where == "right" ? 1.0f : seenSide;
        const Vec3 middle{side * (half.x + kLitterOffTheDeck), kAbove, 0};
        return {middle - kForward * (kApart / 2), middle + kForward * (kApart / 2)};
    }

    FacilityRig& rig;
    const RideFamily& family;
    const RideRange rides;
    const Ride& first;
    const Vec2 half;
    const float lineRow;
    /// The head of the line, and the spot to its left that each kind has its own use for.
    const Vec3 head;
    const Vec3 corner;
    /// Where the ride's pad stands, for the rides that have one.
    std::optional<Vec3> ridePad;
};

} // namespace

FacilityKind RideKindOfFacility() {
    return {.variants = {RideVariantsAt(0), RideVariantsAt(1), RideVariantsAt(2)},
            .ground =
                [](const FacilityPlot& plot) {
                    const Vec2 deck = DeckSize(RideFamilyNamed(plot.family).size);
                    return Rect{-deck / 2.0f - Vec2{0, kApron}, deck + Vec2{0, kApron}};
                },
            .look = [](Node& model, const FacilityPlot& plot, const Theme& theme, int level,
                       int variant) { AddRideModel(model, RideFamilyNamed(plot.family), theme, level, variant); },
            .wire = [](FacilityRig& rig) { RideRig(rig).Wire(); }};
}

} // namespace content
