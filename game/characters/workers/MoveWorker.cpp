/*
 * Runs the cycle that the worker kinds share: a delayed search calls Finding, which starts a walk
 * with an action for its end or stands by, and both lead back to another search. The cancel source
 * governs searches and pick-up pauses, while walks and the trip home are held in routines of their
 * own. This lets a worker rest at home and go on searching at the same time. Init must run after
 * OnCreate, where a kind names its searchLayer, because the layer mask is built from that name.
 */
#include "game/characters/workers/MoveWorker.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Queries.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/workers/WorkerAttribute.h"
#include "game/characters/workers/WorkerLevels.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/ui/shop/UserSkinStat.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr std::size_t kMostSearchResults = 1000;
constexpr float kHomeDistance = 0.2f;

struct Bonus {
    float power = 0;
    /// In hundredths of a unit a second.
    float speed = 0;
};

/// What the player's skin does for one kind of worker.
Bonus KindBonus(WorkType type, int skin) {
    using Stat = UserSkinStat;
    switch (type) {
        case WorkType::Clean: return {Stat::GetCleanWorkerPowerUp(skin), Stat::GetCleanWorkerSpeedUp(skin)};
        case WorkType::Repair:
            return {Stat::GetMaintenanceWorkerPowerUp(skin), Stat::GetMaintenanceWorkerSpeedUp(skin)};
        case WorkType::Delivery: return {Stat::GetDeleveryWorkerPowerUp(skin), Stat::GetDeleveryWorkerSpeedUp(skin)};
        // Other kinds get no bonus from their own type, but still get the one for all workers.
        default: return {};
    }
}

float ValueAt(const std::vector<int>& values, int level) {
    return static_cast<float>(values.at(static_cast<std::size_t>(ClampLevel(level, values))));
}

} // namespace

void MoveWorker::Init(WorkerSet& _set) {
    slot = _set;
    positions = _set.positionSet;
    workType = _set.workType;
    workCount = _set.workCount;
    objHolder = attribute->objHolder;
    if (!searchLayer.empty()) layerMask = LayerMask::Of({searchLayer});
    _isCarriage = false;
    isBack = false;
    trashStack.clear();
    InitailizeAnim();
    SetAnim(WorkerAnimState::isIdle);
    // Both updates read slot and workType, so they come after those are set.
    UpdatePower();
    UpdateSpeed();

    navMeshAgent->SetEnabled(true);
    navMeshAgent->Warp(positions.originPos);
    GetNode().FaceTowards(positions.lookPos);
    Sibling<Collider>()->SetEnabled(true);

    DressSoon();
    WorkerManager::Instance().moveWorkers.emplace_back(this);
    TargetFindingStart();
}

void MoveWorker::OnDisable() {
    navMeshAgent->SetEnabled(false);
    CancellToken();
}

Routine MoveWorker::DressSoon() {
    co_await Delay(0.1f);
    attribute->InitClothes(Wear(ModelNameOf(TableRowOf(workType))));
}

float MoveWorker::totalPowerValue() const {
    const int skin = DataManager::user().currentSkinNum;
    return KindBonus(workType, skin).power + ValueAt(UpgradesOf(workType).powerValue, slot->workerData().PowerLevel) +
           UserSkinStat::GetAllWorkerPowerUp(skin);
}

// The three parts are each in hundredths: a bonus of 20, a table value of 150 and 10 for all
// workers give 0.2 + 1.5 + 0.1 = 1.8 units a second.
float MoveWorker::totalSpeedValue() const {
    const int skin = DataManager::user().currentSkinNum;
    return KindBonus(workType, skin).speed / 100 +
           ValueAt(UpgradesOf(workType).speedValue, slot->workerData().SpeedLevel) / 100 +
           UserSkinStat::GetAllWorkerSpeedUp(skin) / 100;
}

// The total is stored, so a new level or skin has no effect on HasRoom until this is called again.
void MoveWorker::UpdatePower() { actualPower = totalPowerValue(); }

void MoveWorker::UpdateSpeed() { navMeshAgent->speed = actualSpeed = totalSpeedValue(); }

// Renewing the token first drops a search that is still pending, so repeated calls push the search
// back and do not add a second one.
void MoveWorker::TargetFindingStart() {
    CancellToken();
    SearchSoon();
}

Routine MoveWorker::SearchSoon() {
    co_await Delay(detectionInterval, cancel.Token());
    Finding();
}

std::vector<Ref<Collider>> MoveWorker::TargetSearchingInArea() const {
    return OverlapSphere(positions.workingPos, positions.workingRadius, layerMask, kMostSearchResults);
}

Ref<Trashes> MoveWorker::FindItem(std::initializer_list<TrashType> kinds) const {
    for (const Ref<Collider>& collider : TargetSearchingInArea()) {
        const Ref<Trashes> item = collider->Sibling<Trashes>();
        // The first match is taken in the order of the overlap, which need not be the nearest.
        if (item && std::ranges::count(kinds, item->_trashType) > 0) return item;
    }
    return nullptr;
}

void MoveWorker::StartWorking(Vec3 targetPos, std::function<void()> action) {
    // Clearing isBack lets the next rest start a new trip home.
    isBack = false;
    goingHome.Stop();
    // An earlier wait left running would carry out its own action on reaching the new target.
    walkArrival.Stop();
    WalkTo(WorkerManager::Instance().TargetNavigationPosition(targetPos));
    walkArrival = WaitForNavMeshArrival(std::move(action));
}

void MoveWorker::WalkTo(Vec3 point) {
    // Somebody who is there already keeps their pose, so that a mechanic does not twitch at every search.
    const bool there = glm::distance(Flat(point), Flat(GetNode().Position())) <= navMeshAgent->stoppingDistance;
    if (!there) SetAnim(WorkerAnimState::isWalking);
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(point);
}

Routine MoveWorker::WaitForNavMeshArrival(std::function<void()> action) {
    bool lost = false;
    do {
        // A frame passes before the first test, so the action never runs inside StartWorking, even
        // for a worker who is already there.
        co_await NextFrame();
        lost = LoseTarget();
    } while (!lost && navMeshAgent->RemainingDistance() > navMeshAgent->stoppingDistance);

    navMeshAgent->isStopped = true;
    // Only the walking pose is replaced, which leaves a repair pose untouched when the worker is
    // sent to the same pad again.
    if (currentAnimState == WorkerAnimState::isWalking) SetAnim(WorkerAnimState::isIdle);
    // Losing the target outweighs arriving in the same frame, and the action is then dropped.
    if (lost) {
        StandBy();
    } else {
        action();
    }
}

void MoveWorker::StandBy() {
    // A loaded worker waits where it stands, and only an empty-handed one goes home; both search
    // again.
    _isCarriage = Load() > 0;
    if (_isCarriage) {
        SetAnim(WorkerAnimState::isIdle);
    } else {
        InitState();
    }
    TargetFindingStart();
}

void MoveWorker::InitState() {
    _isCarriage = Load() > 0;
    // Searches that find nothing come back here each second, and the exchange keeps them from
    // restarting the trip.
    if (!std::exchange(isBack, true)) goingHome = GoBackAndSleep();
}

// One trip home per rest, stopped by a new walk: a resting worker stays asleep, a busy one never dozes off.
Routine MoveWorker::GoBackAndSleep() {
    WalkTo(positions.originPos);
    // The larger distance counts: with a stoppingDistance of 0.5 the agent may halt there and
    // never come within 0.2.
    while (navMeshAgent->RemainingDistance() > std::max(kHomeDistance, navMeshAgent->stoppingDistance)) {
        if (ExtensionMethods::isCancel()) co_return;
        co_await NextFrame();
    }
    navMeshAgent->isStopped = true;
    GetNode().FaceTowards(positions.lookPos);
    SetAnim(WorkerAnimState::isIdle);
    // This wait takes no token, because the searches renew it every second and would cut three
    // seconds short. A new walk ends it by stopping goingHome.
    co_await Delay(sleepCount);
    SetAnim(WorkerAnimState::isSleeping);
}

// An item that no longer exists counts as taken.
bool MoveWorker::IsTaken(const Ref<Trashes>& item) { return !item || !item->IsLoose(); }

Task MoveWorker::Carry(Trashes& item, float trashGap) {
    item.MarkPickedUp();
    _isCarriage = true;
    SetAnim(WorkerAnimState::isIdle);
    const Vec3 holder = objHolder->Position();
    // The height uses the load before this item is added: with a gap of 0.25 the first lies at 0,
    // the second at 0.25 and the third at 0.5.
    const Vec3 place{holder.x, trashGap * static_cast<float>(Load()), holder.z};
    trashStack.emplace_back(item.GetNode());
    return ExtensionMethods::MoveObject(item.GetNode(), place, objHolder);
}

void MoveWorker::CollectLitter(const Ref<Trashes>& item, float trashGap) {
    // If someone else was quicker, nothing is picked up and the worker simply carries on. The
    // flight of the item is not awaited, so the next search is timed from now.
    if (!IsTaken(item)) Carry(*item, trashGap);
    if (HasRoom()) {
        TargetFindingStart();
    } else {
        GoToReturnPoint();
    }
}

Ref<TrashBox> MoveWorker::NearestBin() const {
    const std::vector<Ref<TrashBox>>& bins = TrashManager::Instance().trashBoxes;
    const Ref<TrashBox> nearest = NearestActive(bins);
    // Without an active bin the first in the list serves; an empty list gives null.
    return nearest || bins.empty() ? nearest : bins.front();
}

Routine MoveWorker::EmptyInto(Ref<TrashBox> bin) {
    // StandBy judges by the load, so it has to wait until the bin has finished with it.
    co_await bin->ClearAllTowel(objHolder, *this);
    StandBy();
}

} // namespace VELMODEV
