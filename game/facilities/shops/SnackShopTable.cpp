/*
 * Runs one table from reservation to clearing up. A visitor waits in `expected` while walking and
 * moves to _visitors on arrival; their index there is also that of their chair, their food and its
 * place on the table. When maxCount diners sit, a routine waits for as many foods, times the meal
 * and sends the diners off, leaving litter that keeps the table dirty until the last piece is
 * collected. The player and the workers serve through separate tasks that share Place. In an
 * upgrade the old table's TableClean must come before the new table's TakeOver.
 */
#include "game/facilities/shops/SnackShopTable.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/characters/AnimStates.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/TutorialData.h"
#include "game/core/save/User.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/BuildingOperatingTimer.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr int kServingPauseMs = 120;

// Finds points by a part of their name and sorts them by name, so tablePoint and chairPoint nodes
// that are numbered alike get the same index. The order is that of text, which puts 10 before 2.
std::vector<Ref<Node>> PointsNamed(const Node& table, std::string_view part) {
    std::vector<Ref<Node>> points = table.Descendants();
    std::erase_if(points, [part](const Node& node) { return node.name.find(part) == std::string::npos; });
    std::ranges::stable_sort(points, {}, [](const Node& node) { return node.name; });
    return points;
}

// An item without Trashes passes as food; only a known other type ends the serving.
bool IsFood(const Node& item) {
    const Ref<Trashes> carriable = item.Get<Trashes>();
    return !carriable || carriable->_trashType == TrashType::Food;
}

void PutOnChair(const VisitorUnit& diner, const Node& chair) {
    // Only the level part of the chair's direction is used, so the diner sits upright even on a
    // tilted point.
    diner.GetNode().SetPosition(chair.Position()).SetRotation(LookRotation(Flat(chair.Forward()))).SetLocalScale(1);
}

void StopLookingHungry(const VisitorUnit& diner) {
    diner._visitorUI->currentEmotion = Emotion::Null;
    // The bubble now says that the food has come, for as long as it does.
    if (!diner._visitorUI->ShowsServed()) diner._visitorUI->IconOnOff(false);
}

} // namespace

void SnackShopTable::OnCreate() {
    // OnEnable uses the shop without a check, so the table has to be placed somewhere below a
    // SnackShop.
    snackShop = GetNode().GetInParents<SnackShop>();
    animator = Sibling<Animator>();
    putFoodOnTablePoints = PointsNamed(GetNode(), "tablePoint");
    putVisitorOnTablePoints = PointsNamed(GetNode(), "chairPoint");
    WorkerManager::Instance().snackShopTables.emplace_back(this);
}

void SnackShopTable::OnEnable() { snackShop->tableList.emplace_back(this); }

// Being in tableList is what makes a table available to visitors. Leaving it also lowers the
// shop's FoodLimit.
void SnackShopTable::OnDisable() {
    if (snackShop) std::erase(snackShop->tableList, this);
}

// Counts those still walking: with a maxCount of 2, one seated diner and one on the way fill the
// table.
bool SnackShopTable::IsTableNotFullOfVisitors() const { return _visitors.size() + expected.size() < maxCount; }

bool SnackShopTable::IsTableFullOfFoods() const { return _foods.size() >= maxCount; }

// More than a query: when there is food at this index, it also ends the diner's hungry look. A
// negative index, one past the foods or an empty entry gives false and changes nothing.
bool SnackShopTable::IsHaveFood(int index) {
    if (index < 0 || index >= std::ssize(_foods) || !_foods[index]) return false;
    StopLookingHungry(_visitors.at(index));
    return true;
}

bool SnackShopTable::Expects(const VisitorUnit& visitor) const {
    return std::ranges::any_of(expected, [&visitor](const Ref<VisitorUnit>& other) { return other == &visitor; });
}

void SnackShopTable::SnackShopTable_Visitor_Entrance(VisitorUnit& visitor) {
    // This seat only sets where the visitor walks to. Chairs are given out in order of arrival: if
    // the visitor sent to chair 1 arrives before the one sent to chair 0, they get chair 0.
    const std::size_t seat = _visitors.size() + expected.size();
    if (seat >= putVisitorOnTablePoints.size()) {
        return LogError("Visitor count exceeds the number of available table points.");
    }
    expected.emplace_back(visitor);
    visitor.navMeshAgent->SetEnabled(true);
    // Arrival goes through the shop and not straight to this table, because an upgrade may have
    // moved the reservation to another one. The visitor is captured by reference and must still
    // exist by then.
    visitor.AddToQueue([shop = snackShop, &visitor] { shop->Seat(visitor); },
                       putVisitorOnTablePoints[seat]->Position());
}

void SnackShopTable::Seat(VisitorUnit& visitor) {
    const int seat = static_cast<int>(_visitors.size());
    // Moving from one list to the other leaves their sum unchanged, so no seat appears free in
    // between.
    std::erase(expected, &visitor);
    _visitors.emplace_back(visitor);

    // Navigation is switched off before the diner is put on the chair. Visitor_Exit reverses these
    // three settings.
    visitor.navmodifier->AddAreaToMask(Areas::NotWalkable);
    visitor.navMeshAgent->isStopped = true;
    visitor.navMeshAgent->SetEnabled(false);
    PutOnChair(visitor, putVisitorOnTablePoints.at(seat));
    visitor.visitorAnimCont->SetAnim(VisitorAnimState::isSitRideTalk, snackShop->building);
    visitor._visitorUI->HungryEmotion(this, seat);
    snackShop->building->LeaveVisitor(visitor);
    EatWhenFull();
}

// Called after each seating and after a takeover. The meal routine starts only at exactly maxCount
// diners, and not on a table that is out of view.
void SnackShopTable::EatWhenFull() {
    if (_visitors.size() == maxCount && GetNode().IsActive()) FacilityUsingTimerTogether();
}

Routine SnackShopTable::FacilityUsingTimerTogether() {
    // The diners may sit here for any length of time: the meal begins only when maxCount foods are
    // on the table.
    co_await Until([this] { return IsTableFullOfFoods(); });

    const float mealSeconds = snackShop->building->attractionUsingTimer;
    if (buildingOperating) buildingOperating->SetOperatingTimer(true);
    for (float eaten = 0; eaten < mealSeconds; eaten += DeltaTime()) {
        // The dial runs from full to empty: 3 seconds into a meal of 12 it shows 1 - 3 / 12 =
        // 0.75.
        if (buildingOperating) buildingOperating->fillImage->fillAmount = 1 - eaten / mealSeconds;
        co_await NextFrame();
    }
    if (buildingOperating) buildingOperating->SetOperatingTimer(false);
    Visitor_Exit();
}

void SnackShopTable::Visitor_Exit() {
    // Comes before the seats are emptied, because FreeTable offers any table that has a free seat
    // and is not dirty.
    DirtyCheck(true);
    // The list is emptied first, so whatever PlayingDone sets off already finds the table without
    // diners.
    for (VisitorUnit& diner : std::exchange(_visitors, {})) {
        // One call for each diner turns one food into litter, from the last to the first: with two
        // foods, place 1 and then place 0.
        LeaveFoodTrash();
        // A diner who has been switched off gets no navigation back but is still reported as done
        // to the building.
        if (diner.GetNode().IsActiveSelf()) {
            diner.navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
            diner.navMeshAgent->SetEnabled(true);
            diner.navMeshAgent->isStopped = false;
        }
        snackShop->building->PlayingDone(diner);
    }
}

void SnackShopTable::LeaveFoodTrash() {
    if (_foods.empty() || _foods.size() > putFoodOnTablePoints.size()) return;

    Node& node = TakeFromPool(SnackShop::key);
    // The litter takes the place of the last food, so the index has to be read before that food is
    // popped below.
    PlaceIn(node.SetLocalScale(1), putFoodOnTablePoints[_foods.size() - 1]);
    Trashes& leftovers = node.Get<Trashes>();
    leftovers.dirtySnackShopTrash.at(IntOf(DataManager::user().SelectedStage))->SetActive(true);
    SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow, GetNode().Position());
    leftovers._trashType = TrashType::FoodTrash;
    leftovers.ResetTrash(nullptr, nullptr, this);
    leftovers.Init();
    _foodsTrashs.emplace_back(leftovers);

    ObjectPool::Instance().ReturnObjectToPool(_foods.back());
    _foods.pop_back();
}

void SnackShopTable::GetTrash(Trashes& towel) {
    // Of two pieces the first one collected leaves the table dirty and the second cleans it.
    // Litter that is not from this table erases nothing and so cannot trigger the cleaning.
    if (std::erase(_foodsTrashs, &towel) > 0 && _foodsTrashs.empty()) DirtyCheck(false);
}

Task SnackShopTable::DirtyCheck(bool dirty) {
    if (!animator) {
        LogError("Animator없다 + {}<이름, {}<존재함?", GetNode().name, GetNode().IsActiveSelf() ? "True" : "False");
        co_return;
    }
    animator->SetBool("Dirt", dirty);
    // Dirt counts at once, while a cleaned table stays closed to visitors and food for another
    // half second after the animator has been told.
    if (!dirty) co_await DelayMs(500);
    isDirty = dirty;
}

void SnackShopTable::OnTriggerEnter(Collider& other) {
    if (other.GetNode().layer != LayerNamed(player)) return;
    isStop = false;
    ServeWhatIsCarried();
}

void SnackShopTable::OnTriggerStay(Collider& other) {
    if (other.GetNode().layer != LayerNamed(player)) return;
    const Player& carrier = Player::Instance();
    // True when a seated diner has no food yet and the table is clean, for example with two diners
    // and one food.
    const bool waiting = !IsTableFullOfFoods() && !isDirty && _foods.size() < _visitors.size();
    const bool litter = carrier.GetTransportableObjectType() != TrashType::GoodsBox;
    // Speaks only to hands that hold something other than food: goods boxes get kBringFood, any
    // other load kLitterThenFood. In every other case null is passed.
    refusal.Tell(waiting && carrier._isCarriage && !carrier.objShaker->isFoods ? (litter ? kLitterThenFood : kBringFood)
                                                                               : nullptr);
    // A player who waits here with food serves it once the table is cleared or a diner sits down.
    if (waiting) ServeWhatIsCarried();
}

void SnackShopTable::ServeWhatIsCarried() {
    // This runs on entry and again on each stay, so the check for a running task keeps two of them
    // from emptying the same hands.
    if (IsTableFullOfFoods() || isDirty || serving.IsRunning()) return;
    Player& carrier = Player::Instance();
    if (carrier._isCarriage && carrier.objShaker->isFoods) serving = PutFoodOnTable(carrier);
}

void SnackShopTable::OnTriggerExit(Collider& other) {
    if (other.GetNode().layer != LayerNamed(player)) return;
    // Read by MayHandOver before each food: one already put down stays, and the next is not taken
    // from the hands.
    isStop = true;
    refusal.Forget();
}

// Foods are given out from index 0 up, so fewer foods than diners means that the diner at index
// _foods.size() is still waiting. Place relies on this.
bool SnackShopTable::WantsFood() const { return !IsTableFullOfFoods() && _foods.size() < _visitors.size(); }

// A diner waits on whether the player is at the table or not; the hand-over stops once they leave it.
bool SnackShopTable::MayHandOver() const { return !isStop && WantsFood(); }

Task SnackShopTable::PutFoodOnTable(Player& carrier) {
    PlayerObjectTransportation& hands = *carrier._transportation;
    isStop = false;
    // Each condition is tested again after the pause, as the player may have left or the last
    // diner been served. Serving ends at the first item on top that is not food, and Empty guards
    // the Peek after it.
    while (MayHandOver() && !hands._objStack.Empty() && IsFood(hands._objStack.Peek())) {
        Place(hands._objStack.Pop());
        hands.UpdateQueue();
        carrier.SetAnimState();
        DataManager::tutorialData().SnackShopTutorial = true;
        co_await DelayMs(kServingPauseMs);
    }
}

Task SnackShopTable::PutFoodOnTable(Ref<MoveWorker> worker) {
    // The player's last exit may have left this set, and MayHandOver would then turn the worker
    // away.
    isStop = false;
    while (MayHandOver() && !worker->trashStack.empty() && IsFood(worker->trashStack.back())) {
        // Placed before it is popped, because back() refers to the entry that pop_back removes.
        Place(worker->trashStack.back());
        worker->trashStack.pop_back();
        co_await DelayMs(kServingPauseMs);
    }
}

void SnackShopTable::Place(Node& food) {
    // Read before the food is added: with one food on the table the next goes to diner 1 and place
    // 1. Without a diner there, at() throws, so callers check MayHandOver first.
    const std::size_t seat = _foods.size();
    SoundManager::PlaySFXOneShot(SFX::SE_CollectTube);
    const VisitorUnit& diner = _visitors.at(seat);
    // Strikes the diner off the queue, so that GetServeTable moves on to the next one waiting.
    snackShop->ServeListChecker(diner);
    _foods.emplace_back(food);
    StopLookingHungry(diner);
    diner._visitorUI->ServedEmotion();
    Node& place = putFoodOnTablePoints.at(seat);
    ExtensionMethods::MoveObject(food, place.Position(), place, false, false, true, kZero, true);
}

void SnackShopTable::TableClean() {
    // Detached so that the food does not share the fate of the old model's nodes. _foods and
    // _visitors keep their entries for TakeOver.
    for (Node& food : _foods) food.SetParent(nullptr);
    ReturnAllToPool(_foodsTrashs);
    // Ends a meal under way. The new table starts its own routine, so that meal begins again with
    // its full time.
    StopAllRoutines();
    if (buildingOperating) buildingOperating->SetOperatingTimer(false);
    for (const VisitorUnit& diner : _visitors) {
        diner._visitorUI->Cancel();
        StopLookingHungry(diner);
    }
}

void SnackShopTable::TakeOver(SnackShopTable& old) {
    // The exchange leaves the old table empty, so no visitor or food belongs to two tables.
    // `expected` moves too, which lets visitors still walking be seated here when they arrive.
    _visitors = std::exchange(old._visitors, {});
    _foods = std::exchange(old._foods, {});
    expected = std::exchange(old.expected, {});

    for (std::size_t seat = 0; seat < _visitors.size(); ++seat) {
        // The index carries over, so each diner keeps their number and with it their food. at()
        // throws if this table has fewer chairs.
        PutOnChair(_visitors[seat], putVisitorOnTablePoints.at(seat));
    }
    for (std::size_t seat = 0; seat < _foods.size(); ++seat) {
        const Ref<Trashes> food = _foods[seat]->Get<Trashes>();
        if (!food) return LogError("Error : Trashes not founded");
        SetFoodParent(food->GetNode(), seat);
        snackShop->InitFood(food);
    }
    // The old table's routine was stopped in TableClean, so a full table needs a new one from
    // here.
    EatWhenFull();
}

void SnackShopTable::SetFoodParent(Node& food, std::size_t seat) {
    PlaceIn(food.SetLocalScale(1), putFoodOnTablePoints.at(seat));
}

} // namespace VELMODEV
