/*
 * Runs the queue and service of one park facility. VisitorAccommodate takes a visitor in, JoinLine
 * gives him a line and a place, and WalkToSlot sends him there. Service starts ServeWhenDue, which
 * lets a timer run up to queueTicketSpacing and then asks CheckIsCanServe: a refusal goes back to
 * Service, a pass on to StartPlaying. From there the visitor enters a ride or shop, or reaches
 * PlayingDone at once or after a delay. Init must run first, as it finds the parts, stage data and
 * slots that the rest reads.
 */
#include "game/facilities/hub/Building.h"

#include <algorithm>
#include <array>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/StageData.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/photo/PhotoZone.h"
#include "game/facilities/rides/Attraction_Type1.h"
#include "game/facilities/rides/Attraction_Type2.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/rides/OnTriggerStartBox.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// Slots at even steps round the path, which is walked as a loop; every segment starts with one.
std::vector<Vec3> SlotsAlong(const Line& path) {
    std::vector<Vec3> slots;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 from = path[i];
        const Vec3 to = path[(i + 1) % path.size()];
        // With a spacing of 1, a segment of length 3 gets slots at 0, 1 and 2; the corner at 3 is
        // the first slot of the next segment. The last point leads back to the first, so a path of
        // two points is walked there and back. A segment without length gets no slot.
        const float length = glm::distance(from, to);
        // Rounding must not squeeze in a slot on top of the next segment's first.
        for (float distance = 0; distance < length - 1e-3f; distance += Building::queueSpacing) {
            slots.push_back(Lerp(from, to, distance / length));
        }
    }
    return slots;
}

void Calm(VisitorUI& mood) {
    mood.currentEmotion = Emotion::Null;
    mood.IconOnOff(false);
}

} // namespace

// Empty when nothing walkable is found. Each caller picks its own fallback: the hub keeps the
// point as it is, WorkerManager lowers it.
std::optional<Vec3> NavPointBelow(Vec3 point) { return NearestNavPoint(point - kUp * kNavProbeDepth, 10); }

// The order matters: the parts must be found before they are initialised, and the key must be set
// before the stage data is looked up and the lines are laid out. A key without stage data raises
// an exception.
void Building::Init(Facility& facility) {
    FindParts();
    _facility = facility;
    _facilityKey = facility._FacilityKey;
    _buildingData = &DataManager::stageData().buildingDatas.at(_facilityKey);
    if (_moneySpawner) _moneySpawner->MoneySpawnerInit(_facilityKey);
    if (_buildingAnimController) _buildingAnimController->AnimControllerInit(*this);
    LayOutLines();
}

void Building::FindParts() {
    const auto find = [this]<class Part>(Ref<Part>& part) { return static_cast<bool>(part = Sibling<Part>()); };
    // The fold stops at the first part found, so at most one member of each group is set. The two
    // groups are independent: a hub can have both a photo zone and a ride.
    const auto findFirstOf = [&find](auto&... parts) { return (find(parts) || ...); };

    find(_buildingAnimController);
    find(_staffController);
    findFirstOf(_goodsShop, _snackShop, _photoZone, _Chair);
    findFirstOf(_attraction_type1, _attraction_type2, _attraction_type3, _attraction_type4);
    if (_snackShop) _snackShop->building = this;
    if (_attraction_type2) find(_attraction_type2_Lift_anim);
}

void Building::LayOutLines() {
    // MainPlace gets its visitor lists but no slots.
    _visitorQueueList.resize(_colWaitingVisitor);
    if (_facilityKey == FacilityKeys::MainPlace) return;
    for (int line = 0; line < _colWaitingVisitor; ++line) LinePos.push_back(SlotsAlong(PositionsOf(LinePath(line))));
}

Building::Markers& Building::LinePath(int line) {
    // There are eight paths, so `_colWaitingVisitor` may be at most 8; a higher line raises an
    // exception.
    return *std::array{&line1Point, &line2Point, &line3Point, &line4Point,
                       &line5Point, &line6Point, &line7Point, &line8Point}
                .at(line);
}

bool Building::isBuilt() const { return _buildingData && !_buildingData->Islocked(); }

// The seconds that the service timer must reach before a visitor can be served. The type 3 ride is
// checked before the ticket office, and only the office depends on its level.
float Building::queueTicketSpacing() const {
    if (!_buildingData) return 0;
    if (_attraction_type3) return 0.3f;
    if (_facilityKey != FacilityKeys::TicketOffice) return 1;
    if (_buildingData->Level == 1) return 0.7f;
    return _buildingData->Level == 2 ? 0.3f : 1.5f;
}

// `_currentPlayingVisitor` goes up in JoinLine, so visitors who are accommodated but have not
// joined a line yet are not counted here.
bool Building::isAccommodate() const { return _currentPlayingVisitor < _maxWaitingVisitor && isBuilt(); }

Vec3 Building::TargetNavigationPosition(Vec3 point) const { return NavPointBelow(point).value_or(point); }

Vec3 Building::InsideUnitSpherePosGet(float radius, Vec3 center) const {
    return TargetNavigationPosition(Flat(center + Dice().InsideUnitSphere() * radius));
}

Vec3 Building::Slot(int line, int index) const {
    const std::vector<Vec3>& slots = LinePos.at(line);
    // Clamps to the ends of the line: in a line of 10 slots, index 12 gives slot 9 and -1 gives
    // slot 0. Visitors beyond the last slot therefore share it. The inner max keeps the bounds of
    // the clamp in order when there are no slots, and `at` then raises an exception.
    return slots.at(std::clamp(index, 0, std::max(static_cast<int>(slots.size()) - 1, 0)));
}

Vec3 Building::VisitorWaitPlace(const VisitorUnit& visitor) const {
    return TargetNavigationPosition(Slot(visitor.currentWaitingListNum, visitor.currentWaitingListCount));
}

Vec3 Building::VisitorInLineForLookAt(const VisitorUnit& visitor) const {
    if (LinePos.at(visitor.currentWaitingListNum).size() <= 2) return visitor.GetNode().Forward();
    // Looks at the slot ahead. For the front visitor that is -1, which Slot turns into his own
    // slot 0.
    return Slot(visitor.currentWaitingListNum, visitor.currentWaitingListCount - 1);
}

void Building::VisitorAccommodate(VisitorUnit& visitor) {
    // Listed here at once, before he has a line. LeaveVisitor goes by this list to tell whether a
    // visitor belongs to the hub.
    visitorList.emplace_back(visitor);
    if (_facilityKey == FacilityKeys::TicketOffice) return JoinLine(visitor);

    const Vec3 entrance = line1Point.at(line1Point.size() - 1)->Position();
    visitor.AddToQueue([hub = Ref(this), &visitor] { hub->JoinLine(visitor); }, entrance);
}

void Building::JoinLine(VisitorUnit& visitor) {
    ++_currentPlayingVisitor;
    // Lines are filled in turn, whatever their length: with three lines, visitors get 0, 1, 2 and
    // then 0 again.
    if (currentListIndex >= _colWaitingVisitor) currentListIndex = 0;
    visitor.currentWaitingListNum = currentListIndex++;

    VisitorList& line = _visitorQueueList.at(visitor.currentWaitingListNum);
    // The size before he is added is his place, so the first visitor in an empty line gets 0, the
    // front.
    visitor.currentWaitingListCount = static_cast<int>(line.size());
    line.emplace_back(visitor);
    WalkToSlot(visitor);
}

void Building::WalkToSlot(VisitorUnit& visitor) {
    // The place is read when the action runs, not when it is queued. Place 0 completes the visit,
    // while the others just wait in line.
    const auto takePlace = [&visitor] {
        if (visitor.currentWaitingListCount == 0) return visitor.VisitComplete();
        visitor.WatingLineArrival();
    };
    // Drops what was queued before, so a visitor who moves up does not first finish the walk to
    // his old slot.
    visitor.actionQueue.Clear();
    visitor.AddToQueue(takePlace, VisitorWaitPlace(visitor));
}

void Building::LeaveVisitor(VisitorUnit& visitor) {
    // A visitor who holds no slot here has none to free, and must not lower the count of those who do.
    if (std::erase(visitorList, &visitor) == 0) return;
    --_currentPlayingVisitor;

    VisitorList& line = _visitorQueueList.at(visitor.currentWaitingListNum);
    std::erase(line, &visitor);
    for (VisitorUnit& waiting : line) {
        // When the front visitor leaves, places 1, 2 and 3 become 0, 1 and 2. Everyone left is
        // sent to his slot again, and the new front then completes his visit there.
        if (waiting.currentWaitingListCount > 0) --waiting.currentWaitingListCount;
        WalkToSlot(waiting);
    }
}

void Building::Service(VisitorUnit& visitor) {
    try {
        // ServeWhenDue calls this again after each refusal. The flag lets only the first call
        // reset the mood and start the anger, so retries do not start it afresh; StartPlaying
        // clears it for the next visitor.
        if (!std::exchange(isWaitingVisitor, true)) {
            Calm(visitor._visitorUI);
            visitor._visitorUI->AngryEmotion(this);
        }
        ServeWhenDue(visitor);
    } catch (...) {
        LogError("service corutine error");
        throw;
    }
}

Routine Building::ServeWhenDue(Ref<VisitorUnit> visitor) {
    // Each try starts from zero, so a refused visitor waits the full spacing again: 0.7 seconds
    // more at a level 1 ticket office. The loop waits at least one frame even for a spacing of 0,
    // which keeps a refusal from calling Service again within the same frame.
    timer = 0;
    do {
        AdvanceTimer();
        co_await NextFrame();
    } while (timer < queueTicketSpacing());

    if (CheckIsCanServe(visitor)) {
        StartPlaying(visitor);
    } else {
        Service(visitor);
    }
}

void Building::AdvanceTimer() {
    if (isNeedClear) timer = 0;
    // A full park holds the ticket office at zero and empties the gauge. Otherwise time counts if
    // staff is hired, the hub has no serve trigger, or the player stands in it. When the player
    // steps away, the timer keeps its value and goes on from there when he returns.
    if (_facilityKey == FacilityKeys::TicketOffice && FacilityManager::Instance().UseAllFacility()) {
        timer = 0;
        if (_staffController) _staffController->ResetGauge();
    } else if (_buildingData->HireStaff || !serveTrigger || IsPlayerServing()) {
        timer += DeltaTime();
        if (_staffController) _staffController->UpdateGauge(timer);
    }
}

bool Building::IsPlayerServing() const { return serveTrigger && serveTrigger->isTriggerCheck(); }

// A hub without a ride is never busy, because the last line is then false.
bool Building::IsRideBusy() const {
    if (_attraction_type1) return !_attraction_type1->entranceOn;
    if (_attraction_type2) return static_cast<bool>(_attraction_type2->StartCol->_visitor);
    if (_attraction_type3) return _attraction_type3->IsMaxVisitor();
    return _attraction_type4 && _attraction_type4->IsMaxVisitor();
}

bool Building::CheckIsCanServe(VisitorUnit& visitor) {
    // These refusals come before any sound or change of mood, so a retry while the hub is blocked
    // leaves no trace.
    if (isUpgrade || isNeedClear || isPlayerTriggerOn || IsRideBusy()) return false;
    // A snack shop is decided by a free table alone; neither staff nor the player's presence is
    // asked for.
    if (_snackShop) return static_cast<bool>(_snackShop->FreeTable());

    const bool isTicketOffice = _facilityKey == FacilityKeys::TicketOffice;
    if (isTicketOffice && FacilityManager::Instance().UseAllFacility()) return false;
    if (_goodsShop && _goodsShop->IsGoodsShopEmpty()) return false;

    VisitorUI& mood = visitor._visitorUI;
    const bool staffed = _buildingData->HireStaff;
    const bool byPlayer = !staffed && IsPlayerServing();
    const bool hasTill = isTicketOffice || _goodsShop || _attraction_type1 || _attraction_type2 || _attraction_type3;
    const bool selfService = _facilityKey == FacilityKeys::MainPlace || _attraction_type4;

    if (_goodsShop) {
        SoundManager::PlaySFXOneShot(SFX::SE_GoodsCashRegister, GetNode().Position());
    } else if ((hasTill && byPlayer) || (isTicketOffice && staffed)) {
        SoundManager::PlaySFXOneShot(SFX::SE_CashRegister_v3, GetNode().Position());
    }
    // The player at a till serves at once and always cheers the visitor up, angry or not.
    if (hasTill && byPlayer) {
        mood.HappyEmotion();
        return true;
    }

    const bool serve = staffed || byPlayer || selfService;
    if (!serve && !hasTill) SetIcon(visitor, IconType::CasherIcon);
    if (mood.currentEmotion == Emotion::Angry) {
        mood.HappyEmotion();
    } else {
        Calm(mood);
    }
    return serve && isBuilt();
}

void Building::SetIcon(VisitorUnit& visitor, IconType icon) {
    // Only the front visitor of a line shows an icon.
    if (visitor.currentWaitingListCount != 0) return;
    visitor._visitorUI->currentEmotion = Emotion::LongTimeWait;
    visitor._visitorUI->SetIcon(icon);
}

void Building::StartPlaying(VisitorUnit& visitor) {
    if (_staffController) _staffController->ResetGauge();
    visitor._visitorUI->currentEmotion = Emotion::Feeling;
    isPlay = true;
    isWaitingVisitor = false;

    ProductionManager& director = ProductionManager::Instance();
    // Three ways on: rides, the snack shop and the photo zone take the visitor in and finish
    // later; the ticket office and goods shops take the money and finish at once; anything else
    // just runs a timer, with no income here.
    if (IsRideKey(_facilityKey) || _facilityKey == FacilityKeys::SnackShop || _facilityKey == FacilityKeys::PhotoZone) {
        // During this tutorial step the arrow is cleared instead of income being made.
        if (director.tutorialOrder == TutorialOrder::Visit_Attraction01) {
            director.TutorialArrow(nullptr);
        } else {
            _moneySpawner->Income();
        }
        LeaveVisitorForAttraction(visitor);
    } else if (_facilityKey == FacilityKeys::TicketOffice || IsGoodsShopKey(_facilityKey)) {
        _moneySpawner->Income();
        director.Tutorial_Building(visitor.visit);
        PlayingDone(visitor);
    } else {
        FacilityUsingTimerIndividual(visitor, attractionUsingTimer);
    }
}

void Building::LeaveVisitorForAttraction(VisitorUnit& visitor) {
    // A type 2 ride ignores a second start for the visitor it took last, until PlayingDone forgets
    // him.
    if (_attraction_type2 && _previousVisit == &visitor) return;
    _previousVisit = visitor;
    visitor.StopMove();

    if (_attraction_type1) {
        _attraction_type1->AttractionType1_ServiceStart(visitor);
    } else if (_attraction_type2) {
        if (_attraction_type2_Lift_anim) _attraction_type2_Lift_anim->Attraction_Type2_LoopStart();
        _attraction_type2->AttractionType2_ServiceStart(visitor);
    } else if (_attraction_type3) {
        _attraction_type3->Attraction_Entrance(visitor);
    } else if (_attraction_type4 && _photoZone) {
        _photoZone->Entrance(visitor);
    } else if (_attraction_type4) {
        _attraction_type4->Attraction_Entrance(visitor);
    } else if (_snackShop) {
        _snackShop->Entrance(visitor);
    }
}

void Building::PlayingDone(VisitorUnit& visitor) {
    // Goes by what the visitor came for, `visitor.visit`, whereas StartPlaying goes by the hub's
    // own key.
    ++visitor.visitLevel;
    // Visitors are pooled, so the same one may well be the next to come.
    if (_previousVisit == &visitor) _previousVisit = nullptr;

    if (visitor.visit == FacilityKeys::TicketOffice) {
        visitor._visitorUI->currentEmotion = Emotion::Null;
        // The visitor keeps his place in line until EnterPark runs, so those behind him do not
        // move up before that.
        visitor.AddToQueue([hub = Ref(this), &visitor] { hub->EnterPark(visitor); }, _enterPos->Position());
    } else if (IsRideKey(visitor.visit)) {
        EndRide(visitor);
    } else if (visitor.visit == FacilityKeys::SnackShop) {
        visitor.NextOrder();
    } else if (visitor.visit == FacilityKeys::PhotoZone) {
        _photoZone->Exit(visitor);
    } else if (IsGoodsShopKey(visitor.visit)) {
        _goodsShop->ExitGoodsShop(visitor);
    } else {
        visitor.LeaveOrder();
    }
}

void Building::EnterPark(VisitorUnit& visitor) {
    // Must come first: it finds the line through `currentWaitingListNum`, which JoinLine
    // overwrites at the next hub.
    LeaveVisitor(visitor);
    visitor.TakeParkPlace();
    visitor.SetVisit();
}

void Building::EndRide(VisitorUnit& visitor) {
    if (_attraction_type4) {
        ProductionManager::Instance().TutorialDataCheck(TutorialOrder::Visit_Attraction01);
        // The way out starts from the front slot of the line in which the visitor queued.
        _attraction_type4->Attraction_Exit(visitor, Slot(visitor.currentWaitingListNum, 0));
    } else if (_attraction_type1 || _attraction_type2 || _attraction_type3) {
        Rider(visitor).StandUp();
        // The agent is switched on and released before NextOrder, so that the visitor can walk to
        // his next goal.
        visitor.navMeshAgent->SetEnabled(true);
        visitor.navMeshAgent->isStopped = false;
        visitor.NextOrder();
    }
}

Routine Building::FacilityUsingTimerIndividual(Ref<VisitorUnit> visitor, float usingTime) {
    // The visitor is held by value, as the routine outlives the call that started it. A time of 0
    // skips the delay.
    if (usingTime > 0) co_await Delay(usingTime);
    PlayingDone(visitor);
}

Routine Building::FacilityUsingTimerTogether(float usingTime, const VisitorList* visitors) {
    if (usingTime > 0) co_await Delay(usingTime);
    // Finishes the group one by one, half a second apart. It takes the front each time and so
    // relies on PlayingDone leading to that visitor's removal from the list. The list belongs to
    // the caller and must outlive the routine; with none given, only the delay runs.
    while (visitors && !visitors->empty()) {
        PlayingDone(visitors->front());
        // The list must not be looked at again: by then it may hold the next group.
        if (visitors->empty()) break;
        co_await Delay(0.5f);
    }
}

} // namespace VELMODEV
