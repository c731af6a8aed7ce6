/*
 * Picks the next errand by asking for one kind at a time, most urgent first, and taking the
 * nearest place of the first kind that offers one. The listing functions read the live game state
 * afresh and keep nothing, and what the player carries decides much of what they offer. Each
 * errand takes along a `done` test that reads that state again, so it can be asked repeatedly
 * while the errand runs. Only the put-off places and the time of the next treat last between
 * calls, both in game time.
 */
#include "tools/playtest/bot/Chores.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/TrashType.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/rewards/TriggerMoney.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;
using namespace VELMODEV;

// Each function lists the errands of one kind that are there to be done.
namespace playtest {
namespace {

using Errands = std::vector<Errand>;

// A thing without a collider gives an errand without a place, which Nearest drops.
Ref<Collider> VolumeOf(const engine::Component& thing) { return thing.GetNode().GetInChildren<Collider>(); }

int Carried() { return Player::Instance().GetObjectCount(); }

bool Carries(TrashType kind) { return Carried() > 0 && Player::Instance().GetTransportableObjectType() == kind; }

bool HandsAreEmpty() { return Carried() == 0; }

float Wallet() { return DataManager::user().StageMoney(); }

/// Whether the job is left to a worker. A shop's lesson has to be done by hand.
bool IsHired(WorkType job) {
    return !ProductionManager::Instance().isTutorial &&
           std::ranges::any_of(DataManager::stageData().workerDatas, [job](const auto& slot) {
               return slot.first.workType == job && slot.second.HireWorker;
           });
}

std::vector<Ref<Building>> BuiltHubs() {
    std::vector<Ref<Building>> hubs;
    for (const auto& [key, hub] : FacilityManager::Instance()._buildingDic) {
        if (hub->isBuilt()) hubs.push_back(hub);
    }
    return hubs;
}

/// The pads on show that this much money would pay off.
Errands Payments(float money) {
    Errands errands;
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
        const float price = pad->_moneyAnimation->_currentprise;
        // The money has to cover the whole price: with 100, a pad at 100 is listed and one at 101
        // is not. With no money nothing is listed, not even a pad priced at 0.
        if (!pad->IsLive() || key == kEndTriggerKey || money <= 0 || price > money) continue;
        // An emptied wallet ends the errand too, since standing on the pad then pays nothing more.
        const auto done = [pad] { return !pad->IsLive() || Wallet() <= 0; };
        errands.push_back({.name = "pay " + key, .place = VolumeOf(pad), .done = done, .freshEntry = true});
    }
    return errands;
}

int MoneyInPiles() {
    int total = 0;
    for (const Building& hub : BuiltHubs()) total += hub._moneySpawner ? hub._moneySpawner->Money : 0;
    return total;
}

/// The piles that are worth the walk: half as rich as the richest, or more.
Errands Piles() {
    // Starting at 1 rather than 0 rules out empty piles when all are empty, as 0 * 2 < 1. With a
    // richest pile of 100, one of 50 is kept and one of 49 is not.
    int richest = 1;
    for (const Building& hub : BuiltHubs())
        richest = std::max(richest, hub._moneySpawner ? hub._moneySpawner->Money : 0);

    Errands errands;
    for (const Building& hub : BuiltHubs()) {
        const Ref<BuildingMoneySpawner> pile = hub._moneySpawner;
        if (!pile || pile->Money * 2 < richest) continue;
        errands.push_back({"collect", VolumeOf(pile), [pile] { return pile->Money == 0; }});
    }
    return errands;
}

Errands Tips() {
    Errands errands;
    for (const Ref<TriggerMoney>& tip : CurrentScene().Root().GetAllInChildren<TriggerMoney>()) {
        if (tip->Money > 0) errands.push_back({"collect a tip", VolumeOf(tip), [tip] { return tip->Money == 0; }});
    }
    return errands;
}

Errands Repairs() {
    Errands errands;
    for (const Building& hub : BuiltHubs()) {
        const Ref<MaintenanceSystem> upkeep = hub._facility->_maintenanceSystem;
        const Ref<MaintenanceTrigger> pad = upkeep ? upkeep->_CleanTrigger : nullptr;
        // Standing here gets 8 seconds of patience, twice the default of an errand.
        if (pad && pad->IsLive()) errands.push_back({"repair", VolumeOf(pad), [pad] { return !pad->IsLive(); }, 8});
    }
    return errands;
}

/// With `blocking`, only what keeps a ride or a table from being used.
Errands Litter(bool blocking) {
    PlayerObjectTransportation& hands = *Player::Instance()._transportation;
    Errands errands;
    for (const Ref<Trashes>& item : CurrentScene().FindAll<Trashes>()) {
        // Shared by the filter and the errand, so an item that is taken or switched off by anyone
        // while the player walks there ends the trip.
        const auto gone = [item] { return !item->IsLoose() || !item->_collider->IsLive(); };
        if (gone() || (blocking && !item->attraction_Type4 && !item->snackShopTable)) continue;
        // Empty hands may take any kind. Otherwise the item has to match what is carried and there
        // must be space for it, so hands at MaxCount find no litter at all.
        if (!HandsAreEmpty() && (!Carries(item->_trashType) || Carried() >= hands.MaxCount)) continue;
        errands.push_back(
            {.name = "pick up litter", .place = item->_collider, .done = gone, .patience = 1, .freshEntry = true});
    }
    return errands;
}

Errands Bins() {
    Errands errands;
    for (const TrashBox& bin : TrashManager::Instance().trashBoxes) {
        if (!bin.GetNode().IsActive()) continue;
        errands.push_back({.name = "empty hands", .place = VolumeOf(bin), .done = HandsAreEmpty, .freshEntry = true});
    }
    return errands;
}

// Three visitors with two foods are hungry, three with three are not. A dirty table does not count
// until it is cleaned, however many sit there.
bool IsHungry(const SnackShopTable& table) { return !table.isDirty && table._foods.size() < table._visitors.size(); }

Errands HungryTables() {
    Errands errands;
    for (const Ref<SnackShopTable>& table : WorkerManager::Instance().snackShopTables) {
        if (!table->IsLive() || !IsHungry(table)) continue;
        // With empty hands this holds at once, so the list is then good only for counting tables,
        // as FetchFood uses it.
        const auto done = [table] { return HandsAreEmpty() || !IsHungry(table); };
        errands.push_back(
            {.name = "serve food", .place = VolumeOf(table), .done = done, .patience = 1, .freshEntry = true});
    }
    return errands;
}

Errands FetchFood() {
    const int tables = static_cast<int>(HungryTables().size());
    if (tables == 0) return {};
    const Ref<SnackShop> shop = FacilityManager::Instance().Find(FacilityKeys::SnackShop)->_snackShop;
    if (shop->storageStack.empty()) return {};
    // `wanted` is an upper bound, a full serving for each hungry table, not the number of foods
    // missing. It ignores how much the hands can hold, so running out of patience may be what ends
    // the errand, hence `openEnded`. Holding something other than food also ends it, as no food is
    // going to be added to that.
    const auto done = [shop, wanted = tables * SnackShopTable::maxCount] {
        return Carried() >= wanted || shop->storageStack.empty() || (!HandsAreEmpty() && !Carries(TrashType::Food));
    };
    return {{.name = "fetch food", .place = shop->Sibling<Collider>(), .done = done, .openEnded = true}};
}

/// With `soldOut`, only those that have no box left to unpack.
Errands ShopsWithRoom(bool soldOut) {
    Errands errands;
    for (const Building& hub : BuiltHubs()) {
        const Ref<GoodsShop> shop = hub._goodsShop;
        const auto full = [shop] { return std::ssize(shop->storageStack) >= shop->MaxGoodsBoxCount; };
        // The test for a shop has to come first, because `full` reads through it. A shop counts as
        // sold out with nothing in storage and at most one item on display.
        if (!shop || full() || (soldOut && (!shop->storageStack.empty() || shop->displayStack.size() > 1))) continue;
        const auto done = [full] { return HandsAreEmpty() || full(); };
        errands.push_back({.name = "restock", .place = shop->Sibling<Collider>(), .done = done, .freshEntry = true});
    }
    return errands;
}

// Boxes are fetched only once a shop is sold out, though PutDown then takes them to any shop with
// room. An active conveyor is the place to stand; otherwise it is the storage itself.
Errands FetchBoxes() {
    if (ShopsWithRoom(true).empty()) return {};
    const Ref<GoodsStorageTrigger> storage = StaffRoom::Instance().goodsStorageTrigger;
    if (storage->storageStack.empty()) return {};
    const Ref<GoodsAnimatorTrigger> conveyor = CurrentScene().FindActive<GoodsAnimatorTrigger>();
    const auto done = [storage] {
        return Carried() >= storage->maxStackSize || storage->storageStack.empty() ||
               (!HandsAreEmpty() && !Carries(TrashType::GoodsBox));
    };
    return {{"fetch boxes", conveyor ? VolumeOf(conveyor) : VolumeOf(storage), done}};
}

// Expects something in the hands. Boxes go to a shop with room or back to the storage pad, not to
// a bin. Food goes to a hungry table, and to a bin if there is none, as does everything else.
Errands PutDown() {
    if (Carries(TrashType::GoodsBox)) {
        if (Errands shops = ShopsWithRoom(false); !shops.empty()) return shops;
        const Ref<StorageRetrun> pad = CurrentScene().FindActive<StorageRetrun>();
        return {{.name = "return boxes", .place = VolumeOf(pad), .done = HandsAreEmpty, .freshEntry = true}};
    }
    if (Errands tables = HungryTables(); Carries(TrashType::Food) && !tables.empty()) return tables;
    return Bins();
}

Errands Counters() {
    // New visitors can keep a counter busy without end, so a shift is cut at 6 seconds and counts
    // as a usual ending, which lets more urgent errands come up.
    constexpr float kShiftSeconds = 6;
    Errands errands;
    for (const Ref<Building>& hub : BuiltHubs()) {
        const auto idle = [hub] {
            const bool parkIsFull =
                hub->_facilityKey == FacilityKeys::TicketOffice && FacilityManager::Instance().UseAllFacility();
            return !hub->serveTrigger->IsLive() || hub->visitorList.empty() || parkIsFull;
        };
        // `idle` reads through the serve trigger, so a hub without one has to be skipped before it
        // is called.
        if (!hub->serveTrigger || idle()) continue;
        errands.push_back({"serve", VolumeOf(hub->serveTrigger), idle, kShiftSeconds, true});
    }
    return errands;
}

} // namespace

// Tries the snack counter first and then the storage. At both, the hands must be empty or hold the
// same kind with space left.
bool Chores::HandedHereOnStopping() {
    const Player& player = Player::Instance();
    if (const Ref<Building> snacks = FacilityManager::Instance().Find(FacilityKeys::SnackShop);
        snacks && snacks->isBuilt() && snacks->_snackShop) {
        const SnackShop& shop = snacks->_snackShop;
        // The most food worth holding: what the hands can take or what all tables together can
        // use, whichever is less.
        const int most = std::min(player._transportation->MaxCount,
                                  SnackShopTable::maxCount * static_cast<int>(shop.tableList.size()));
        // Only for diners who wait for it, more of them than the hands hold food for.
        std::size_t waiting = 0;
        // IsHungry also guards the subtraction: these sizes are unsigned, and more foods than
        // visitors would wrap round to a huge number. Four visitors with one food add 3.
        for (const Ref<SnackShopTable>& table : WorkerManager::Instance().snackShopTables)
            if (table->IsLive() && IsHungry(table)) waiting += table->_visitors.size() - table->_foods.size();
        if (!shop.storageStack.empty() && std::cmp_greater(waiting, Carried()) &&
            (HandsAreEmpty() || (Carries(TrashType::Food) && Carried() < most)) &&
            Player::StandsIn(*shop.Sibling<Collider>()))
            return true;
    }
    const Ref<StaffRoom> room = StaffRoom::Existing();
    if (!room || !room->goodsStorageTrigger) return false;
    const GoodsStorageTrigger& storage = room->goodsStorageTrigger;
    const Ref<GoodsAnimatorTrigger> conveyor = CurrentScene().FindActive<GoodsAnimatorTrigger>();
    const Ref<Collider> volume = conveyor ? conveyor->Sibling<Collider>() : storage.Sibling<Collider>();
    // Any shop with room is enough here, whereas FetchBoxes waits for one that is sold out. The
    // volume is tested before it is dereferenced.
    return !storage.storageStack.empty() && !ShopsWithRoom(false).empty() &&
           (HandsAreEmpty() || (Carries(storage.trashType) && Carried() < storage.maxStackSize)) && volume &&
           Player::StandsIn(*volume);
}

std::optional<Errand> Chores::Next() {
    // Takes the list as a function, so that a kind that is not worth it is not searched for.
    const auto when = [](bool worthIt, const std::function<Errands()>& list) { return worthIt ? list() : Errands{}; };
    const auto anyLitter = [] { return Litter(false); };
    const auto blockingLitter = [] { return Litter(true); };
    const bool free = HandsAreEmpty();

    // The order is the priority, and distance counts only within one kind: an affordable pad
    // across the park beats a tip close by. Piles come second only if they would complete a
    // payment: 60 in the wallet and 50 in piles reach a pad at 100. Repairs, blocking litter and
    // fetching appear twice, first for jobs without a hired worker and later without that
    // condition, so the bot helps the workers when little else is left.
    const std::function<Errands()> byUrgency[] = {
        [&] { return Payments(Wallet()); },
        [&] { return when(!Payments(Wallet() + static_cast<float>(MoneyInPiles())).empty(), Piles); },
        [&] { return when(!IsHired(WorkType::Repair), Repairs); },
        [&] { return when(!IsHired(WorkType::Clean), blockingLitter); },
        [&] { return when(!free, PutDown); },
        [&] { return when(free && !IsHired(WorkType::Serve), FetchFood); },
        [&] { return when(free && !IsHired(WorkType::Delivery), FetchBoxes); },
        [&] { return Treats(); },
        Counters,
        Tips,
        Repairs,
        blockingLitter,
        [&] { return when(free, FetchFood); },
        [&] { return when(free, FetchBoxes); },
        anyLitter,
        Piles,
    };
    // Lists are built one by one until one yields an errand. This matters for Treats, which moves
    // its own timer when it is asked. A kind whose places are all put off falls through to the
    // next.
    for (const auto& list : byUrgency) {
        if (auto errand = Nearest(list())) return errand;
    }
    return std::nullopt;
}

Chores::Errands Chores::Treats() {
    if (GameTime() < nextTreat || ProductionManager::Instance().tutorialOrder < TutorialOrder::TutorialEnd) return {};
    // Set before anything is found, so a look that finds nothing also costs 40 to 80 seconds. The
    // early return above leaves it alone, so the first treat can come as soon as the tutorial is
    // over.
    nextTreat = GameTime() + random.Range(40.0f, 80.0f);

    Errands errands;
    for (const Ref<RVItem>& pickup : TriggerManager::Instance().rvCreatPoint->moneyRVs) {
        const auto done = [pickup] { return pickup->isOffered || !pickup->IsLive(); };
        errands.push_back({.name = "look at a pickup", .place = VolumeOf(pickup), .done = done, .freshEntry = true});
    }
    const Ref<MainPlaceRv> plaza = MainPlaceRv::Existing();
    const auto boosted = [] { return AdBuff::Instance().IsBuffActive; };
    if (plaza && plaza->trigger->IsLive() && !boosted()) {
        errands.push_back({"boost income", VolumeOf(plaza->trigger), boosted, 3, true, true});
    }
    // One treat is drawn at random here, or Nearest would favour the closest. If the one drawn is
    // put off, there is no treat this time.
    return errands.empty() ? errands : Errands{random.Pick(errands)};
}

void Chores::PutOff(const Ref<Collider>& place, double seconds) {
    // Dropping expired entries here keeps the map from growing, since Nearest is const and can
    // only skip them.
    std::erase_if(putOffUntil, [](const auto& entry) { return entry.second < GameTime(); });
    // Replaces an earlier entry, so the wait counts from now: 30 seconds given at time 100 last
    // until 130.
    putOffUntil[place] = GameTime() + seconds;
}

std::optional<Errand> Chores::Nearest(Errands errands) const {
    std::erase_if(errands, [this](const Errand& errand) {
        return !errand.place || (putOffUntil.contains(errand.place) && putOffUntil.at(errand.place) > GameTime());
    });
    // std::ranges::min needs at least one element, so an empty list has to leave before it.
    if (errands.empty()) return std::nullopt;
    const Vec3 player = Player::Instance().GetNode().Position();
    // Measured in a straight line to the middle of the volume, not along the way that would be
    // walked.
    return std::ranges::min(errands, {}, [player](const Errand& errand) {
        return glm::distance(errand.place->WorldBounds().Center(), player);
    });
}

} // namespace playtest
