#include "engine/async/Wait.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/TrashType.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"

// The one-time lessons of the two shops. The pads are hidden while one runs.
namespace VELMODEV {

using namespace engine;

namespace {

/// Hands full of something else cannot take what a lesson asks for. A bin takes all of it but goods boxes.
bool CarriesForABinOtherThan(TrashType kind) {
    const TrashType carried = Player::Instance().GetTransportableObjectType();
    return Player::Instance().GetObjectCount() > 0 && carried != kind && carried != TrashType::GoodsBox;
}

/// The bin in an open area nearest to the player.
Ref<TrashBox> NearestBin() {
    const Vec3 player = Player::Instance().GetNode().Position();
    Ref<TrashBox> nearest;
    for (const Ref<TrashBox>& bin : TrashManager::Instance().trashBoxes) {
        if (!bin || !bin->GetNode().IsActive()) continue;
        if (!nearest ||
            glm::distance(bin->GetNode().Position(), player) < glm::distance(nearest->GetNode().Position(), player)) {
            nearest = bin;
        }
    }
    return nearest;
}

} // namespace

Task ProductionManager::GoodsShop_Tutorial(FacilityKeys key) {
    BeginShopTutorial();
    co_await Until([this] { return _visitorSpawner->isSpawn; });
    co_await Until([this] { return !mainCamera->MainCameraCanMove(); });

    co_await PickUpForLesson(TrashType::GoodsBox, "Pick up goods from a storage", StaffRoom::Instance().goodsBoxPos);
    Guide("Put the goods on display", BuildingOf(key)._goodsShop->stroageStackTf);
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
    co_await PickUpForLesson(TrashType::Food, "Pick up the food", shop.createTrf());
    Guide("Please bring food to the visitors", shop.tableList.at(0)->GetNode());
    co_await Until([] { return DataManager::tutorialData().SnackShopTutorial; });
    EndShopTutorial();
}

Task ProductionManager::PickUpForLesson(TrashType kind, std::string text, Ref<Node> source) {
    for (;;) {
        if (const Ref<TrashBox> bin = NearestBin(); bin && CarriesForABinOtherThan(kind)) {
            Guide("Empty your hands in a bin first", bin->GetNode());
            co_await Until([] { return Player::Instance().GetObjectCount() == 0; });
        }
        Guide(text, *source);
        co_await Until([] { return Player::Instance().GetObjectCount() > 0; });
        if (Player::Instance().GetTransportableObjectType() == kind) co_return;
    }
}

void ProductionManager::Guide(const std::string& text, Node& target) {
    TutorialArrow(target);
    TutorialGuideText(text);
}

void ProductionManager::BeginShopTutorial() {
    isTutorial = true;
    TriggerManager::Instance().TriggerOn(false);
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
