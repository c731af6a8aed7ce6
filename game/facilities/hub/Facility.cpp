/*
 * Ties a hub to its save record and decides which of its models is on view. The create step
 * registers the hub, makes sure that a record exists and builds the set controller on it; the
 * start step then reports missing parts and loads. Models form a tree of levels and variants, and
 * the active flags of those nodes are themselves the state that the queries read back. During an
 * upgrade the models run ahead of the record: Preview shows the next level, and ConfirmUpgrade
 * raises the record to match, saves, and then waits for the camera.
 */
#include "game/facilities/hub/Facility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/tween/Tween.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/core/Vibration.h"
#include "game/core/save/DataInitializer.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/StageData.h"
#include "game/core/save/User.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/BuildingSetController.h"
#include "game/facilities/hub/DynamicViewpoint.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/settings/SnsPopUp.h"

using namespace engine;

namespace VELMODEV {

Facility::Facility() = default;
Facility::~Facility() = default;

void Facility::OnCreate() {
    // Without a hub no set controller is made, and OnStart takes its absence as the sign to do
    // nothing.
    if (!_building) return LogError("Facility {} has no Building.", NameOf(_FacilityKey));

    facilityBehindSys = Sibling<FacilityBehindSystem>();
    if (facilityBehindSys) facilityBehindSys->Init(*this);
    // The emplace keeps the first hub under a key. A second facility with that key stops here,
    // before it can get a controller on the same record.
    if (!FacilityManager::Instance()._buildingDic.emplace(_FacilityKey, _building).second) {
        return LogError("Facility {} is in the stage twice.", NameOf(_FacilityKey));
    }
    _maintenanceSystem = Sibling<MaintenanceSystem>();
    _dynamicViewpoint = Sibling<DynamicViewpoint>();

    auto& records = DataManager::stageData().buildingDatas;
    // A record that is already in the save stays untouched; the initial data counts only for a
    // facility that has none yet.
    records.try_emplace(_FacilityKey, DataInitializer::InitBuildingData(_FacilityKey));
    _buildingParentTransform = _building->GetNode();
    // The controller holds the record by reference, so the entry must be in the map before this
    // line.
    _buildingSetController = std::make_unique<BuildingSetController>(*this, records.at(_FacilityKey));
    _building->Init(*this);
}

void Facility::OnStart() {
    if (!_buildingSetController) return;
    ReportMissingParts();
    _buildingSetController->OnLoad();
}

// Logs each missing piece and carries on, so that one run lists everything a facility lacks.
// Loading goes ahead afterwards either way.
void Facility::ReportMissingParts() const {
    const Building& hub = _building;
    const FacilityKeys key = _FacilityKey;
    const auto need = [key](bool present, const char* piece) {
        if (!present) LogError("Facility {} lacks {}.", NameOf(key), piece);
    };

    // The child count is tested first, because VariantCount(0) reaches for the node of the first
    // level.
    need(_buildingParentTransform->ChildCount() > 0 && VariantCount(0) > 0, "a model");
    need(static_cast<bool>(hub._moneySpawner), "a money pile");
    need(!hub._staffController || hub.serveTrigger, "a serve pad");
    need(!_maintenanceSystem || _maintenanceSystem->_CleanTrigger, "a repair pad");
    // Each line needs at least one point, but a hub with no lines at all passes.
    need(std::ranges::none_of(hub.LinePos, &std::vector<Vec3>::empty), "a waiting line");
    if (key != FacilityKeys::MainPlace) {
        need(GameInfo::GetInComeMoney(key, BuildingProductType::Normal) != nullptr, "a row in the facility table");
    }

    if (key == FacilityKeys::TicketOffice) need(hub._enterPos && hub._leavePos, "its points of entry and exit");
    if (key == FacilityKeys::SnackShop) need(static_cast<bool>(hub._snackShop), "a SnackShop");
    if (key == FacilityKeys::PhotoZone) {
        need(hub._photoZone && hub._attraction_type4 && hub.serveTrigger, "a PhotoZone with its seat and serve pad");
    }
    if (IsRideKey(key)) {
        // A ride of the second type counts only together with its lift animation; for the other
        // types the part alone is enough.
        const bool lift = hub._attraction_type2 && hub._attraction_type2_Lift_anim;
        need(hub._attraction_type1 || lift || hub._attraction_type3 || hub._attraction_type4, "a ride part");
    }
    if (IsGoodsShopKey(key)) {
        need(static_cast<bool>(hub._goodsShop), "a GoodsShop");
        need(static_cast<bool>(StaffRoom::Instance().goodsStorageTrigger), "a staff room");
    }
}

int Facility::VariantCount(int level) const { return _buildingParentTransform->Child(level).ChildCount(); }

Node& Facility::Model(ModelId model) const { return _buildingParentTransform->Child(model.level).Child(model.index); }

// Reads each variant's own flag, so a hidden level still gives its chosen variant. With three
// variants, of which only the last is active, the result is 2; with none active it is 3, which is
// no valid index for Model.
int Facility::GetCurrentModelingIndex(int level) const {
    int index = 0;
    while (index < VariantCount(level) && !Model({level, index}).IsActiveSelf()) ++index;
    return index;
}

ModelId Facility::SavedModel() const {
    return {_building->_buildingData->Level, _building->_buildingData->ModelingIndex};
}

// Scans upwards from level 0, so the lowest active level wins. When no level is active the record
// answers instead, which means level -1 for a locked facility.
ModelId Facility::ShownModel() const {
    for (int level = 0; level < _buildingParentTransform->ChildCount(); ++level) {
        if (_buildingParentTransform->Child(level).IsActiveSelf()) return {level, GetCurrentModelingIndex(level)};
    }
    return SavedModel();
}

ModelId Facility::SwitchingModel(bool preview) const {
    // The clamp keeps the level usable as a child index. A locked facility, at -1, gives 0 with or
    // without the preview, and a preview at the top level stays there.
    const int level = std::clamp(SavedModel().level + (preview ? 1 : 0), 0, BuildingData::kTopLevel);
    return {level, GetCurrentModelingIndex(level)};
}

void Facility::LookAtModel(ModelId model) {
    // The field goes in by reference and comes back as the chosen node. A facility without
    // viewpoints per model keeps the one it has.
    if (_dynamicViewpoint) _dynamicViewpoint->DynamicViewPointChange(model.level, model.index, _buildingViewPoint);
}

// Width is 1 at both ends of the tween, so the model springs up from half height only. The default
// curve overshoots full height before it settles.
void Facility::PopIn(Node& node) const {
    node.SetLocalScale(startSize);
    tween::Scale(node, endSize, 0.4f).SetEase(Previewcurve);
}

void Facility::Activate_SelectedBuildingWithAnimation(int level, int index, bool isPreView) {
    // The variants first, so that showing the level does not bring one to life that is about to go.
    for (int other = 0; other < VariantCount(level); ++other) {
        if (other != index) Model({level, other}).SetActive(false);
    }
    Node& model = Model({level, index});
    model.SetActive(true);
    _buildingParentTransform->Child(level).SetActive(true);

    if (_building->_buildingAnimController) _building->_buildingAnimController->Upgrade(index, isPreView);
    // Closes the bracket that Preview and ConfirmUpgrade open with BringVisitor before they come
    // here. The new model has to be active by now, since the riders are put on it.
    _buildingSetController->ReturnVisitor(isPreView);
    PopIn(model);
}

// The record is read but not changed, so each further preview still aims at the same next level,
// whichever variant is tried.
void Facility::Preview(int index) {
    const ModelId model{SavedModel().level + 1, index};
    _buildingSetController->BringVisitor(true);
    Activate_SelectedBuildingWithAnimation(model.level, model.index, true);
    LookAtModel(model);
}

// There is no suspension before the camera move, so the level, the model, the capacity, the income
// and the save change in one go. What follows the wait is for the player to see.
Task Facility::ConfirmUpgrade(int index, int getexp) {
    Building& hub = _building;
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade);
    Vibration::Vibrate();
    // The record is still one level behind the model being chosen, hence the preview flag. After
    // LevelUp the same level is the saved one, and the switch below passes false.
    _buildingSetController->BringVisitor(true);
    hub._buildingData->LevelUp(index);
    // Read after LevelUp, so that the model, the capacity and the animation all get the new level.
    const int level = hub._buildingData->Level;
    Activate_SelectedBuildingWithAnimation(level, index, false);
    GrowCapacity(level);

    if (const Ref<BuildingAnimController> animation = hub._buildingAnimController) {
        animation->SetLevel(level);
        if (!hub._attraction_type2) animation->SetAnim(BuildingAnimState::Idle);
        if (hub._attraction_type4) {
            hub._attraction_type4->VsitiorAnimSet();
            animation->UpgradeAfter();
        }
    }
    if (_maintenanceSystem) _maintenanceSystem->MaintenanceClear();
    hub._moneySpawner->IncomeSetting(index);
    if (facilityBehindSys) facilityBehindSys->ColSizeUp();

    {
        // What was paid for reaches the disk now; only the stars wait for the camera.
        const SaveGroup together;
        // Everything saved here sits in the scope of the guard, which closes before the coroutine
        // can suspend.
        DataManager::user().GetStarPoint(getexp);
        DataManager::SaveStage_Data();
        DataManager::SaveUser_Data(false);
    }

    ProductionManager& director = ProductionManager::Instance();
    director.isBuildingChoise = true;
    co_await director.mainCamera->TargetCameraWork(Player::Instance().GetNode());

    // The map button and the player's movement come back only when the camera move has finished.
    UIIndicator::Instance().MapBtn_OnOff(true);
    SnsPopUp::Instance().isSnsPopupwait = true;
    Player::Instance().PlayerMove(true);
    director._status->FlyStars(Model({level, index}), getexp);
    DataManager::SaveUser_Data(true);
    // Cleared last, so the flag covers the whole upgrade, the camera move included.
    hub.isUpgrade = false;
}

// The seat tables hold totals per level, so only the difference is added: with 2, 4 and 7 seats,
// reaching level 2 adds 7 - 4 = 3. The level must be at least 1, as the lookup of the level below
// throws otherwise. A snack shop adds a fixed amount, and a facility of no listed kind adds
// nothing.
void Facility::GrowCapacity(int level) {
    const Building& hub = _building;
    const auto newSeats = [level](const std::vector<int>& seats) { return seats.at(level) - seats.at(level - 1); };
    int& capacity = FacilityManager::Instance().maximumUserCount;
    if (hub._snackShop) {
        capacity += BuildingSetController::kDinersPerLevel;
    } else if (hub._attraction_type3) {
        capacity += newSeats(hub._attraction_type3->_maximumPeople);
    } else if (hub._attraction_type4) {
        capacity += newSeats(hub._attraction_type4->_maximumPeople);
    }
}

void Facility::MaintenanceSystem_Start() {
    if (_maintenanceSystem) _maintenanceSystem->Cleaning(_FacilityKey, _building);
}

} // namespace VELMODEV
