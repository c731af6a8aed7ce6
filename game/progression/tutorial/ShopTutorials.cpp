#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Label.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/TrashType.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"

// The one-time lessons of the two shops. The pads are hidden while one runs.
namespace VELMODEV {

using namespace engine;

namespace {

/// Hands full of something else cannot take what a lesson asks for.
bool CarriesOtherThan(TrashType kind) {
    return Player::Instance().GetObjectCount() > 0 && Player::Instance().GetTransportableObjectType() != kind;
}

std::vector<Ref<Node>> OpenBins() { return TrashManager::Instance().OpenBins(); }

/// The same words wherever the arrows point.
std::function<std::string(const Ref<Node>&)> Saying(std::string words) {
    return [words = std::move(words)](const Ref<Node>&) { return words; };
}

/// The food court's tables where a diner waits for food; with `orAny`, every table while none does.
std::vector<Ref<Node>> TablesWaitingForFood(bool orAny) {
    std::vector<Ref<Node>> waiting;
    std::vector<Ref<Node>> open;
    const auto& buildings = FacilityManager::Instance()._buildingDic;
    if (!buildings.contains(FacilityKeys::SnackShop) || !buildings.at(FacilityKeys::SnackShop)->_snackShop) return {};
    for (const Ref<SnackShopTable>& table : buildings.at(FacilityKeys::SnackShop)->_snackShop->tableList) {
        if (!table || !table->GetNode().IsActive()) continue;
        open.emplace_back(table->GetNode());
        if (table->WantsFood()) waiting.emplace_back(table->GetNode());
    }
    return waiting.empty() && orAny ? open : waiting;
}

/// What the caption says of food that no diner waits for. Waiting brings a diner while a table is clean or somebody is
/// at work to clear the dirty ones; hands that hold food cannot pick up what the diners left.
std::string NoDinerWaitsWords() {
    const auto& buildings = FacilityManager::Instance()._buildingDic;
    if (!buildings.contains(FacilityKeys::SnackShop) || !buildings.at(FacilityKeys::SnackShop)->_snackShop)
        return kNoDinerWaits;
    bool anyTable = false;
    for (const Ref<SnackShopTable>& table : buildings.at(FacilityKeys::SnackShop)->_snackShop->tableList) {
        if (!table || !table->GetNode().IsActive()) continue;
        if (!table->isDirty) return kNoDinerWaits;
        anyTable = true;
    }
    const bool clearing = std::ranges::any_of(WorkerManager::Instance().moveWorkers, [](const Ref<MoveWorker>& worker) {
        return worker && worker->GetNode().IsActive() && worker->workType == WorkType::Serve;
    });
    return anyTable && !clearing ? kTablesToClear : kNoDinerWaits;
}

/// Where the player stands to hand a shop what it takes, or to take what it gives: the plate drawn on the ground there,
/// which the arrows stand over, not the shelf or the counter behind it.
Ref<Node> WhereToStand(const PadShadow& part, Ref<Node> otherwise) { return part.shadow ? part.shadow : otherwise; }

/// The pads of the goods shops that take more boxes; while none does, every goods shop's.
std::vector<Ref<Node>> GoodsShopsWithRoom() {
    std::vector<Ref<Node>> withRoom;
    std::vector<Ref<Node>> open;
    for (const auto& [key, building] : FacilityManager::Instance()._buildingDic) {
        if (!building || !building->_goodsShop || !building->GetNode().IsActive()) continue;
        const GoodsShop& shop = building->_goodsShop;
        const Ref<Node> pad = WhereToStand(shop, shop.stroageStackTf);
        if (!pad) continue;
        open.push_back(pad);
        if (std::ssize(shop.storageStack) < shop.MaxGoodsBoxCount) withRoom.push_back(pad);
    }
    return withRoom.empty() ? open : withRoom;
}

/// What the hands hold, told apart by where it goes.
enum class Load { None, Boxes, Food, Litter };

Load HeldLoad() {
    const Player& player = Player::Instance();
    if (player.GetObjectCount() == 0) return Load::None;
    switch (player.GetTransportableObjectType()) {
        case TrashType::GoodsBox: return Load::Boxes;
        case TrashType::Food: return Load::Food;
        case TrashType::None: return Load::None;
        default: return Load::Litter;
    }
}

/// Whether the player has plainly gone on with other things than the errand of the hands that the arrows show: walked
/// well away from the place they lead to since the player came nearest it, or paid out money, as a pad takes it.
class Errand {
public:
    /// Looks again, with the arrows on `place`.
    bool GoneOn(const Ref<Node>& place) {
        // In metres of walk: more than a step aside or round a table, and a few seconds' walk at most.
        constexpr float kWalkedAway = 5;
        const float walk = WalkFromPlayer(place->Position());
        const float money = DataManager::user().StageMoney();
        // A place that takes the arrows over is measured afresh.
        if (place != last) nearest = walk;
        last = place;
        nearest = std::min(nearest, walk);
        const bool paid = wallet && money < *wallet;
        wallet = money;
        return paid || walk > nearest + kWalkedAway;
    }

private:
    Ref<Node> last;
    float nearest = std::numeric_limits<float>::max();
    std::optional<float> wallet;
};

} // namespace

Task ProductionManager::GoodsShop_Tutorial(FacilityKeys key) {
    BeginShopTutorial();
    co_await Until([this] { return _visitorSpawner->isSpawn; });
    // The shop's tour shows the shop and then the storage.
    co_await UntilTheCameraIsBack();

    for (;;) {
        co_await HandsFreeFor(TrashType::GoodsBox);
        Guide("Pick up goods from a storage", StaffRoom::Instance().goodsBoxPos);
        co_await Until([] { return Player::Instance().GetObjectCount() > 0; });
        if (Player::Instance().GetTransportableObjectType() == TrashType::GoodsBox) break;
    }
    const GoodsShop& shop = BuildingOf(key)._goodsShop;
    Guide("Put the goods on display", *WhereToStand(shop, shop.stroageStackTf));
    co_await Until([] { return DataManager::tutorialData().GoodsShopTutorial; });
    EndShopTutorial();
}

Task ProductionManager::SnackShop_Tutorial() {
    constexpr Vec3 kFirstCustomerOffset{-3, 0, -3};

    co_await Until([this] { return _visitorSpawner->isSpawn; });
    BeginShopTutorial();
    co_await Until([this] { return !mainCamera->MainCameraCanMove(); });

    Building& hub = BuildingOf(FacilityKeys::SnackShop);
    SnackShop& shop = hub._snackShop;
    TutorialArrow(hub.serveTrigger->GetNode());

    VisitorUnit& customer = _visitorSpawner->NoActionVisitorSpawn().Get<VisitorUnit>();
    customer.GetNode().SetPosition(hub.GetNode().Position() + kFirstCustomerOffset).SetActive(true);
    customer.visit = FacilityKeys::SnackShop;
    customer.building = hub;
    customer.navMeshAgent->SetEnabled(true);
    hub.VisitorAccommodate(customer);
    co_await Until([&shop] { return !shop.serveList.empty(); });

    shop.StartSnackShop(hub);
    // Litter, cups and plates picked up on the way leave no room for food.
    do {
        co_await HandsFreeFor(TrashType::Food);
        Guide("Pick up the food", *WhereToStand(shop, shop.createTrf()));
        co_await Until([] { return Player::Instance().GetObjectCount() > 0; });
    } while (CarriesOtherThan(TrashType::Food));
    // The table where the first diner sits, which need not be the first; any other that waits for food will do too.
    co_await GuideToSoonest(
        Saying(kFoodToTheVisitors), [] { return TablesWaitingForFood(true); },
        [] { return DataManager::tutorialData().SnackShopTutorial; });
    EndShopTutorial();
    // The diner paid at the counter, into the pile beside the shop: the words and the arrows lead there until it is
    // taken.
    const Ref<BuildingMoneySpawner> pile = hub._moneySpawner;
    closingWords = SayForAMoment(kFirstDinerServed, [pile]() -> Ref<Node> {
        return pile && pile->Money > 0 && pile->GetNode().IsActive() ? Ref<Node>(pile->GetNode()) : nullptr;
    });
}

void ProductionManager::Guide(const std::string& text, Node& target) {
    TutorialArrow(target);
    TutorialGuideText(text);
}

Task ProductionManager::GuideToSoonest(CaptionOf caption, std::function<std::vector<Ref<Node>>()> places,
                                       std::function<bool()> done) {
    // Often enough to follow a walk, seldom enough that the ways are not searched on every frame.
    constexpr float kLookAgain = 0.25f;

    Ref<Node> pointed;
    std::optional<std::string> said;
    bool first = true;
    while (!done()) {
        // The words wait with the arrows while the camera looks elsewhere, where the arrow at the edge cannot show the
        // way from the player, and come back with them.
        if (mainCamera && mainCamera->MainCameraCanMove()) {
            if (said) TutorialGuideText(std::nullopt);
            said.reset();
            first = true;
            co_await UntilTheCameraIsBack();
            continue;
        }
        const Ref<Node> soonest = SoonestReached(places(), pointed);
        // The words go with the place the arrows show: what was true of the last may not be of this one.
        if (std::string words = caption(soonest); words != said) {
            TutorialGuideText(words);
            said = std::move(words);
        }
        if (first || soonest != pointed) TutorialArrow(soonest);
        pointed = soonest;
        first = false;
        co_await Delay(kLookAgain);
    }
}

Task ProductionManager::HandsFreeFor(TrashType kind) {
    // Bins take all but goods, which no lesson before the goods shop's can find in the hands. Food goes to a diner who
    // waits for it as well, wherever that is sooner reached: the words say which of the two the arrows show.
    const auto places = [] {
        std::vector<Ref<Node>> found =
            HeldLoad() == Load::Food ? TablesWaitingForFood(false) : std::vector<Ref<Node>>{};
        std::ranges::copy(OpenBins(), std::back_inserter(found));
        return found;
    };
    if (!CarriesOtherThan(kind) || Player::Instance().GetTransportableObjectType() == TrashType::GoodsBox ||
        places().empty())
        co_return;
    const auto caption = [](const Ref<Node>& place) -> std::string {
        return place && place->Get<SnackShopTable>() ? kFoodToTheTable : kEmptyHandsFirst;
    };
    co_await GuideToSoonest(caption, places, [] { return Player::Instance().GetObjectCount() == 0; });
}

void ProductionManager::SendToEmptyHands(bool foodToATable) {
    if (tutorialOrder < TutorialOrder::TutorialEnd || isTutorial || (emptyingHands.IsRunning() && !leadingFullHands) ||
        OpenBins().empty())
        return;
    emptyingHands.Stop();
    leadingFullHands = false;
    handsAside = false;
    emptyingHands = EmptyHandsThenOn(foodToATable);
}

Task ProductionManager::EmptyHandsThenOn(bool foodToATable) {
    // Food goes to a table that waits for it, or while none does, like all but goods, in a bin; a diner who sits down
    // meanwhile is worth the walk.
    const auto places = [foodToATable] {
        std::vector<Ref<Node>> found = foodToATable ? TablesWaitingForFood(false) : std::vector<Ref<Node>>{};
        return found.empty() ? OpenBins() : found;
    };
    // What turned the hands away has said why; the caption says what to do at the place the arrows show.
    const auto caption = [foodToATable](const Ref<Node>& place) -> std::string {
        if (place && place->Get<SnackShopTable>()) return kFoodToTheTable;
        return foodToATable ? NoDinerWaitsWords() : kHandsToTheBin;
    };
    co_await GuideToSoonest(caption, places, [this] { return Player::Instance().GetObjectCount() == 0 || isTutorial; });
    // A lesson that has begun meanwhile has the arrows now.
    if (isTutorial) co_return;
    TutorialGuideText(std::nullopt);
    TutorialArrow(nullptr);
    PointAtNearestPadOnOffer();
}

bool ProductionManager::GuideFullHands() {
    if (tutorialOrder < TutorialOrder::TutorialEnd || isTutorial || HeldLoad() == Load::None) return false;
    emptyingHands.Stop();
    leadingFullHands = true;
    handsAside = false;
    emptyingHands = LeadFullHands();
    return true;
}

Task ProductionManager::LeadFullHands() {
    constexpr float kLookAgain = 0.25f;

    Ref<Node> pointed;
    std::optional<std::string> said;
    // Seconds of a free stage that this load of litter has been carried for, since the player last went on with it.
    float carried = 0;
    // The errand of the hands is what to do now until the player plainly goes on with other things, with what they
    // hold: then the words go and the arrows go back to the pads. A diner who asks for food after that brings them
    // back, and so does litter that has been carried so long since that it has been forgotten.
    Errand errand;
    bool wentOn = false;
    // The tables whose diners already waited when the player went on; the food is led to any other that asks.
    std::vector<Ref<Node>> askedBefore;
    bool askedAfresh = false;
    for (Load load = HeldLoad(); load != Load::None && !isTutorial; load = HeldLoad()) {
        const bool free = IsStageFree() && !(mainCamera && mainCamera->MainCameraCanMove());
        if (load == Load::Litter && free) carried += kLookAgain;
        std::vector<Ref<Node>> places;
        if (load == Load::Boxes) places = GoodsShopsWithRoom();
        if (load == Load::Food) places = TablesWaitingForFood(false);
        if (wentOn && load == Load::Food) {
            const auto among = [](const std::vector<Ref<Node>>& tables, const Ref<Node>& table) {
                return std::ranges::find(tables, table) != tables.end();
            };
            std::erase_if(askedBefore, [&](const Ref<Node>& table) { return !among(places, table); });
            std::vector<Ref<Node>> asking = places;
            std::erase_if(asking, [&](const Ref<Node>& table) { return among(askedBefore, table); });
            if (!asking.empty()) {
                wentOn = false;
                askedAfresh = true;
                places = std::move(asking);
            }
        }
        if (wentOn && load == Load::Litter && carried >= kLitterForgottenAfter) wentOn = false;
        const bool toABin = places.empty() && load != Load::Boxes;
        if (toABin) places = OpenBins();
        Ref<Node> soonest = SoonestReached(places, pointed);
        if (!soonest) break;
        if (!wentOn && free && pointed && arrowTarget == pointed && errand.GoneOn(pointed)) {
            wentOn = true;
            carried = 0;
            askedBefore = TablesWaitingForFood(false);
        }
        // Litter is no errand of its own and stands in the way of no pad: the arrows stay with the pad on offer, and a
        // bin takes them over only where it lies on the way there, once the hands are full, or once the load has been
        // carried so long that it has been forgotten. What litter does keep from the player, food and rides, turns the
        // hands to a bin where it is refused. Nor does it take the arrows from a place that they were sent to lead to.
        // Where one does, the words ask for a bin, and the arrows show the one reached soonest.
        const bool litterAside = load == Load::Litter && !HandsFull() &&
                                 (ledTo || (carried < kLitterForgottenAfter && !BinOnTheWay(pointed)));
        handsAside = wentOn || litterAside;
        if (handsAside) {
            if (said) TutorialGuideText(std::nullopt);
            said.reset();
            if (pointed) PointAtNearestPadOnOffer();
            pointed = nullptr;
            handsLedToABin = false;
            co_await Delay(kLookAgain);
            continue;
        }
        handsLedToABin = toABin;
        std::string words = load == Load::Boxes    ? "Put the goods on display"
                            : load == Load::Litter ? kLitterGoesInABin
                            : toABin               ? NoDinerWaitsWords()
                            : askedAfresh          ? kFoodToTheTable
                                                   : kFoodToTheVisitors;
        // A show that ends takes its caption down, and these words with it: once the stage is the player's again, they
        // are said again.
        const bool takenDown = said && !_tutorialText->GetNode().IsActiveSelf() && IsStageFree() &&
                               !(mainCamera && mainCamera->MainCameraCanMove());
        if (words != said || takenDown) {
            TutorialGuideText(words);
            said = std::move(words);
        }
        // The arrows stay with the words: a pad shown meanwhile has them back once the hands are empty.
        if (arrowTarget != soonest) TutorialArrow(soonest);
        pointed = soonest;
        co_await Delay(kLookAgain);
    }
    handsLedToABin = false;
    handsAside = false;
    if (isTutorial) co_return;
    if (said) TutorialGuideText(std::nullopt);
    if (pointed) TutorialArrow(nullptr);
    PointAtNearestPadOnOffer();
}

bool ProductionManager::BinOnTheWay(const Ref<Node>& pointed) {
    // In metres: how much longer the walk to the pad may be by way of a bin for the bin to lie on the way; a bin that
    // has the arrows keeps them for a little more, so that a walk along that edge does not turn them to and fro.
    constexpr float kOnTheWay = 3;
    constexpr float kKeptOnTheWay = 5;
    const std::vector<Ref<Node>> bins = OpenBins();
    const Ref<Node> pad = NearestPadOnOffer(rankedPad);
    if (!pad) return true;
    const Vec3 goal = pad->Position();
    const float toPad = WalkFromPlayer(goal);
    return std::ranges::any_of(bins, [&](const Ref<Node>& bin) {
        if (!bin || !bin->IsActive()) return false;
        const float detour = WalkFromPlayer(bin->Position()) + WalkBetween(bin->Position(), goal) - toPad -
                             (bin == pointed ? kKeptOnTheWay - kOnTheWay : 0);
        return detour <= kOnTheWay;
    });
}

bool ProductionManager::HandsFull() {
    const Player& player = Player::Instance();
    return player.GetObjectCount() >= player._transportation->MaxCount;
}

bool ProductionManager::LeadsHandsToABin() const { return handsLedToABin && emptyingHands.IsRunning(); }

bool ProductionManager::LeadsTheHands() const {
    // The lead that leaves the arrows with the pads says nothing.
    const Ref<UIIndicator> hud = UIIndicator::Existing();
    return emptyingHands.IsRunning() && !handsAside && !isTutorial && hud && hud->_tutoraltext &&
           hud->_tutoraltext->GetNode().IsActive();
}

void ProductionManager::BeginShopTutorial() {
    isTutorial = true;
    TriggerManager::Instance().TriggerOn(false);
}

Task ProductionManager::SayForAMoment(std::string words, std::function<Ref<Node>()> where) {
    TutorialGuideText(words);
    Node& caption = _tutorialText->GetNode();
    Ref<Node> pointed;
    // The arrows go back to the pads once the words have gone, unless something else has taken them meanwhile.
    const auto giveBackTheArrows = [&] {
        if (!pointed || arrowTarget != pointed) return;
        TutorialArrow(nullptr);
        PointAtNearestPadOnOffer();
    };
    // Counted while it is up on a free stage. A show of a pad that opened meanwhile clears the caption and may put up
    // its own: other words end it, and after a show that said nothing it comes back, and so do the arrows to the place
    // that it names. Once that place has nothing more to go to for, the words have been done and go.
    for (float said = 0; said < kClosingCaptionSeconds; co_await NextFrame()) {
        if (_tutorialText->Text() != words) {
            giveBackTheArrows();
            co_return;
        }
        const bool free = IsStageFree() && !(mainCamera && mainCamera->MainCameraCanMove());
        if (!free) continue;
        if (where) {
            const Ref<Node> place = where();
            if (!place) break;
            if (arrowTarget != place) TutorialArrow(place);
            pointed = place;
        }
        if (!caption.IsActiveSelf()) TutorialGuideText(words);
        said += DeltaTime();
    }
    TutorialGuideText(std::nullopt);
    giveBackTheArrows();
}

void ProductionManager::EndShopTutorial() {
    TutorialArrow(nullptr);
    TutorialGuideText(std::nullopt);
    DataManager::SaveTutorial();
    isTutorial = false;
    TriggerManager::Instance().TriggerOn(true);
    TriggerManager::Instance().LockTrigger_Check();
    PointAtPadOnOffer();
}

} // namespace VELMODEV
