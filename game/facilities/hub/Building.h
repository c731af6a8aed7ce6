#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// How far below a point the search for walkable ground starts.
inline constexpr float kNavProbeDepth = 5;
/// The walkable point below `point`, if there is one within reach.
std::optional<engine::Vec3> NavPointBelow(engine::Vec3 point);

enum class IconType;

/// The hub of a facility: its waiting lines, its service timer, and the start and end of every visit. What happens in
/// between is up to the ride or shop part on the same node.
class Building : public engine::Component {
public:
    using Markers = std::vector<engine::Ref<engine::Node>>;
    using VisitorList = std::vector<engine::Ref<VisitorUnit>>;

    static constexpr float queueSpacing = 0.75f;

    engine::Ref<BuildingMoneySpawner> _moneySpawner;
    /// Seconds that a ride, a meal or a stay at the main place lasts.
    float attractionUsingTimer = 10;
    int _maxWaitingVisitor = 1;
    /// The number of lines, from 1 to 8.
    int _colWaitingVisitor = 1;
    /// Ticket office only: where a served visitor enters the park, and where a leaving one passes.
    engine::Ref<engine::Node> _enterPos, _leavePos;
    /// The path of each line, head first. Visitors join at the last point of the first.
    Markers line1Point, line2Point, line3Point, line4Point, line5Point, line6Point, line7Point, line8Point;

    bool isUpgrade = false;
    /// Broken or dirty.
    bool isNeedClear = false;
    bool isPlay = false;
    /// The player stands on the ride pad.
    bool isPlayerTriggerOn = false;
    bool isPlayerRiding = false;

    engine::Ref<Facility> _facility;
    FacilityKeys _facilityKey{};
    BuildingData* _buildingData = nullptr;
    engine::Ref<BuildingAnimController> _buildingAnimController;
    engine::Ref<StaffController> _staffController;
    engine::Ref<ServeTrigger> serveTrigger;

    engine::Ref<SnackShop> _snackShop;
    engine::Ref<GoodsShop> _goodsShop;
    engine::Ref<Chair> _Chair;
    engine::Ref<PhotoZone> _photoZone;
    engine::Ref<Attraction_Type1> _attraction_type1;
    engine::Ref<Attraction_Type2> _attraction_type2;
    engine::Ref<Attraction_Type2_animcontroll> _attraction_type2_Lift_anim;
    engine::Ref<Attraction_Type3> _attraction_type3;
    engine::Ref<Attraction_Type4> _attraction_type4;

    /// The slots of each line.
    std::vector<std::vector<engine::Vec3>> LinePos;
    std::vector<VisitorList> _visitorQueueList;
    /// Everyone who holds a slot or is on the way to one.
    VisitorList visitorList;
    /// Those of them who have reached the entrance.
    int _currentPlayingVisitor = 0;
    /// The service timer, shared by the heads of all lines.
    float timer = 0;

    void Init(Facility& facility);

    bool isBuilt() const;
    /// Seconds that it takes to serve one visitor.
    float queueTicketSpacing() const;
    /// The path of a line, counted from 0.
    Markers& LinePath(int line);
    /// Whether riders leave the one line as they sit down, so that as many again can wait behind them.
    bool RidersLeaveTheLine() const { return _colWaitingVisitor == 1 && _maxWaitingVisitor != 1; }

    bool isAccommodate() const;
    void VisitorAccommodate(VisitorUnit& visitor);
    /// The head of a line asks to be served.
    void Service(VisitorUnit& visitor);
    /// Frees the visitor's slot and moves its line up.
    void LeaveVisitor(VisitorUnit& visitor);
    /// Ends the visit.
    void PlayingDone(VisitorUnit& visitor);
    /// After the using time, ends the visit of the first of `visitors` every half second until the part has emptied
    /// the list, which must belong to a component of this node. With no list it only times a cycle.
    engine::Routine FacilityUsingTimerTogether(float usingTime, const VisitorList* visitors);

    engine::Vec3 VisitorWaitPlace(const VisitorUnit& visitor) const;
    engine::Vec3 VisitorInLineForLookAt(const VisitorUnit& visitor) const;
    /// A random place to stand near `center`.
    engine::Vec3 InsideUnitSpherePosGet(float radius, engine::Vec3 center) const;
    engine::Vec3 TargetNavigationPosition(engine::Vec3 point) const;

private:
    void FindParts();
    void LayOutLines();
    engine::Vec3 Slot(int line, int index) const;
    void JoinLine(VisitorUnit& visitor);
    void WalkToSlot(VisitorUnit& visitor);

    engine::Routine ServeWhenDue(engine::Ref<VisitorUnit> visitor);
    void AdvanceTimer();
    bool IsPlayerServing() const;
    bool IsRideBusy() const;
    bool CheckIsCanServe(VisitorUnit& visitor);
    void SetIcon(VisitorUnit& visitor, IconType icon);

    void StartPlaying(VisitorUnit& visitor);
    void LeaveVisitorForAttraction(VisitorUnit& visitor);
    void EnterPark(VisitorUnit& visitor);
    void EndRide(VisitorUnit& visitor);
    engine::Routine FacilityUsingTimerIndividual(engine::Ref<VisitorUnit> visitor, float usingTime);

    int currentListIndex = 0;
    engine::Ref<VisitorUnit> _previousVisit;
    bool isWaitingVisitor = false;
};

} // namespace VELMODEV
