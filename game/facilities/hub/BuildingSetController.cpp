/*
 * Brings a facility's models, staff and shop into line with its saved record, on load, when it is
 * built and when it is upgraded. The record's Level and ModelingIndex decide which model shows and
 * what the facility earns, so much of the order here depends on when the record changes. Loading
 * and building both show the model the record names, open the shop and place the staff. An upgrade
 * first has the rides and the snack shop take care of their visitors, then switches the model, and
 * either commits the new level at once or leaves the choice to the upgrade screen.
 */
#include "game/facilities/hub/BuildingSetController.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/storage/FileStore.h"
#include "game/characters/AnimStates.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/StageData.h"
#include "game/core/save/TutorialData.h"
#include "game/core/sound/BGMPlayer.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/hub/StaffController.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/StaffRoom.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/settings/SnsPopUp.h"

using namespace engine;

namespace VELMODEV {

namespace {

void GrantStarsAndSave(Node& from, int getexp) {
    ProductionManager::Instance()._status->StarPointProduction(from, getexp);
    // Has to be a named object: it lives to the end of the function, so both saves fall within its
    // scope. An unnamed one would be gone before the first save.
    const SaveGroup together;
    DataManager::SaveUser_Data(true);
    DataManager::SaveStage_Data();
}

bool HoldsVisitors(FacilityKeys key) { return key != FacilityKeys::TicketOffice && key != FacilityKeys::MainPlace; }

} // namespace

BuildingSetController::BuildingSetController(Facility& facility, BuildingData& record)
    : _facility(facility), _facilityKey(facility._FacilityKey), _building(facility._building), _buildingDatas(record) {}

// Starts from a state with no level and no variant on, whatever the scene had switched on, so that
// Restore adds just the saved model. The serve trigger of a facility with a staff post is set even
// if it is not built yet.
void BuildingSetController::OnLoad() {
    for (Node& level : _building.GetNode().Children()) {
        level.SetActive(false);
        for (Node& variant : level.Children()) variant.SetActive(false);
    }
    _facility.Model({0, 0}).SetActive(true);

    _staff = _building._staffController;
    if (_staff) _building.serveTrigger->TriggerSet();
    if (_building.isBuilt()) Restore();
}

// Adds this facility's share to the park's visitor limit without resetting it, so a second run for
// the same facility would count it twice.
void BuildingSetController::Restore() {
    ShowSavedModel();
    int& capacity = FacilityManager::Instance().maximumUserCount;
    if (HoldsVisitors(_facilityKey) && _facilityKey != FacilityKeys::Office) capacity += _building._maxWaitingVisitor;
    // A snack shop at level 2 adds kDinersPerLevel twice, and at level 0 it adds nothing for its
    // tables.
    if (_facilityKey == FacilityKeys::SnackShop) capacity += kDinersPerLevel * _buildingDatas.Level;
    OpenShop();

    // No stars and no camera scene on load. If the record has no staff hired, the call just sets
    // the serve trigger.
    if (_staff) HireStaff(_staff, 0, false);
    if (_facility.facilityBehindSys) _facility.facilityBehindSys->ColSizeUp();
    if (const Ref<BuildingAnimController> animation = _building._buildingAnimController) {
        animation->SetLevel(_buildingDatas.Level);
        animation->SetAnim(BuildingAnimState::Idle);
    }
    BGMPlayer::Instance().SetBGM();
}

void BuildingSetController::ShowSavedModel() {
    // A record may name a model that this stage does not have.
    _buildingDatas.Level = std::min(_buildingDatas.Level, _building.GetNode().ChildCount() - 1);
    // Comes after the level is corrected, because the number of variants depends on the level. A
    // saved index of 2 on a level with 2 variants falls back to 0.
    if (_buildingDatas.ModelingIndex >= _facility.VariantCount(_buildingDatas.Level)) UseVariant(0);

    _facility.Model(_facility.SavedModel()).SetActive(true);
    // The level and the variant are separate nodes and OnLoad switched off both, so both have to
    // be switched on.
    _building.GetNode().Child(_buildingDatas.Level).SetActive(true);
}

// Change the variant through here: the index also decides between normal and premium income, and
// setting it alone would leave the spawner on the old rate.
void BuildingSetController::UseVariant(int index) {
    _buildingDatas.ModelingIndex = index;
    _building._moneySpawner->IncomeSetting(index);
}

// Until its lesson is done, the snack shop gets the tutorial instead of a normal start. The first
// goods shop is different: it is set up and its storage started in either case, and the tutorial
// comes on top.
void BuildingSetController::OpenShop() {
    ProductionManager& director = ProductionManager::Instance();
    const TutorialData& lessons = DataManager::tutorialData();
    if (_facilityKey == FacilityKeys::SnackShop) {
        if (lessons.SnackShopTutorial) {
            _building._snackShop->StartSnackShop(_building);
        } else {
            director.SnackShop_Tutorial();
        }
    }
    if (IsGoodsShopKey(_facilityKey)) _building._goodsShop->Init();
    if (_facilityKey == FacilityKeys::GoodsShop_01) {
        StaffRoom::Instance().goodsStorageTrigger->StartGoodsShop();
        if (!lessons.GoodsShopTutorial) director.GoodsShop_Tutorial(_facilityKey);
    }
}

void BuildingSetController::UnLock(int getexp) {
    // Keeps a second call from granting the stars and raising the visitor limit again.
    if (!_buildingDatas.Islocked()) return;
    // Set before the model is shown, since ShowSavedModel goes by the record.
    _buildingDatas.Level = 0;
    ShowSavedModel();

    if (_facilityKey == FacilityKeys::TicketOffice) {
        SoundManager::PlaySFXOneShot(SFX::SE_GrandOpening);
        BGMPlayer::Instance().SetBGM();
    } else {
        SoundManager::PlaySFXOneShot(SFX::SE_Build);
        // Has to be set before HireStaff runs below, which places nobody without it, and before
        // the save, so that the worker is there again after a restart. The ticket office and the
        // photo zone do not get one this way.
        if (_facilityKey != FacilityKeys::PhotoZone) _buildingDatas.HireStaff = true;
    }
    if (_facilityKey == FacilityKeys::GoodsShop_01) ProductionManager::Instance().GoodsShopCameraMovingStart();
    OpenShop();

    if (const Ref<BuildingAnimController> animation = _building._buildingAnimController) {
        animation->SetAnim(BuildingAnimState::Birth);
        animation->SetLevel(0);
        // SetAnim returns early for Birth and leaves the parameter as it was, so it is put to 0,
        // the value of Birth, by hand.
        if (_building._attraction_type4) animation->anim->SetFloat("State", 0);
    }
    GrantStarsAndSave(_building.GetNode(), getexp);
    if (_staff) HireStaff(_staff, 0, false);

    FacilityManager& park = FacilityManager::Instance();
    if (HoldsVisitors(_facilityKey)) {
        const bool seated = _building._attraction_type3 || _building._attraction_type4;
        // Where riders leave the line as they sit down, as many again can wait behind them. Such a
        // ride with 4 places counts for 8.
        park.maximumUserCount += _building._maxWaitingVisitor * (seated && _building.RidersLeaveTheLine() ? 2 : 1);
    }
    park.BuildingSort();
}

// Shows the next level but does not write it to the record. ApplyAtOnce does that when the level
// has no more than one variant; otherwise the record stays on the old level while the player
// chooses. isUpgrade stays set until the upgrade is settled.
void BuildingSetController::Upgrade(int getexp, std::function<void()> callback) {
    _building.isUpgrade = true;
    onBuildingLvChanged = std::move(callback);

    const int level = std::clamp(_buildingDatas.Level + 1, 0, BuildingData::kTopLevel);
    const int variants = _facility.VariantCount(level);
    // Keeps the current variant if the next level has it. Index 1 stays 1 among 2 variants but
    // becomes 0 if there is just one.
    const int index = _buildingDatas.ModelingIndex < variants ? _buildingDatas.ModelingIndex : 0;
    // Has to happen while the old level is still switched on and still the one in the record.
    BringVisitor(false);
    _building.GetNode().Child(_buildingDatas.Level).SetActive(false);
    _facility.Activate_SelectedBuildingWithAnimation(level, index, true);

    if (_building._Chair) _building._Chair->ChairDirtyClear();
    if (const Ref<MaintenanceSystem> upkeep = _facility._maintenanceSystem) {
        upkeep->Off_CleanObj();
        upkeep->MaintenanceClear();
    }

    // A single variant leaves nothing to choose, so the upgrade screen is skipped.
    if (variants > 1) {
        _facility.LookAtModel({level, index});
        ShowUpgradeSelector(getexp);
    } else {
        ApplyAtOnce(level, index, getexp);
    }
}

void BuildingSetController::ApplyAtOnce(int level, int index, int getexp) {
    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade);
    _building.isUpgrade = false;
    _buildingDatas.Level = level;
    UseVariant(index);
    // These two go by the record, which has only now caught up with the model.
    if (_building._snackShop) _building._snackShop->ReturnVisitor(false);
    if (_building._attraction_type2_Lift_anim) _building._attraction_type2_Lift_anim->Attraction_Type2_LoopStart();

    // The callback may be empty, and calling an empty std::function throws.
    if (onBuildingLvChanged) onBuildingLvChanged();
    if (_facility.facilityBehindSys) _facility.facilityBehindSys->ColSizeUp();
    if (_facilityKey == FacilityKeys::TicketOffice) {
        ProductionManager::Instance().mainCamera->CameraWork(1, 1.5f, false, false, {_building.GetNode()});
        ShowSpeedUpEffect();
    }
    GrantStarsAndSave(_facility.Model({level, index}), getexp);
}

void BuildingSetController::ShowSpeedUpEffect() {
    const Vec3 position = _building.GetNode().Position();
    ShowEffect(effectKey, position + kUp * 1.5f).SetLocalScale(0.8f);
    SoundManager::PlaySFXOneShot(SFX::CleaningCompleteSE, position);
}

// Upgrade does not wait for this, so it returns while the camera is still moving. The stage is
// saved before the choice, with the record still on the old level. The player's movement and the
// map button are still off when this ends.
Task BuildingSetController::ShowUpgradeSelector(int getexp) {
    ProductionManager& director = ProductionManager::Instance();
    DataManager::SaveStage_Data();
    Player::Instance().PlayerMove(false);
    UIIndicator::Instance().MapBtn_OnOff(false);
    SnsPopUp::Instance().isSnsPopupwait = false;
    director.isBuildingChoise = false;

    co_await director.mainCamera->TargetCameraWork(_facility._buildingViewPoint);
    // Opens once the camera has arrived. The callback is handed on and not called here, since the
    // level has not been settled yet.
    FacilityUpgradeUI::Show(_facility, getexp, onBuildingLvChanged);
}

// Goes before a change of model, with ReturnVisitor as its counterpart afterwards. Both pass the
// call to whichever of the four parts this hub has, so a new part that holds visitors on its model
// has to be added to both.
void BuildingSetController::BringVisitor(bool preview) {
    if (_building._attraction_type2_Lift_anim) _building._attraction_type2_Lift_anim->BringVisitor(preview);
    if (_building._attraction_type3) _building._attraction_type3->BringVisitor(preview);
    if (_building._attraction_type4) _building._attraction_type4->BringVisitor(preview);
    if (_building._snackShop) _building._snackShop->BringVisitor(preview);
}

void BuildingSetController::ReturnVisitor(bool preview) {
    if (_building._attraction_type2_Lift_anim) _building._attraction_type2_Lift_anim->ReturnVisitor(preview);
    if (_building._attraction_type3) _building._attraction_type3->ReturnVisitor(preview);
    if (_building._attraction_type4) _building._attraction_type4->ReturnVisitor(preview);
    if (_building._snackShop) _building._snackShop->ReturnVisitor(preview);
}

// Takes the reference by value, because with the camera scene the routine waits and can outlive
// the caller's variable. Without the scene the worker is shown at once and nothing is waited for.
Task BuildingSetController::HireStaff(Ref<StaffController> staffController, int getexp, bool cammove) {
    if (_buildingDatas.HireStaff) {
        const Ref<WorkerStaff> staff = PlaceStaff(staffController);
        Node& body = staff->GetNode();
        if (cammove) {
            co_await WorkerManager::Instance().StaffWorkerProduction(staff, true, getexp, _facilityKey);
        } else {
            body.SetActive(true);
            staff->Init();
        }

        const bool isCashier = _facilityKey == FacilityKeys::TicketOffice;
        staff->SetAnim(isCashier ? WorkerAnimState::isTyping : WorkerAnimState::isGuide);
        // Comes after the scene, so the booth is put where the worker stands by then. The ticket
        // office gets none.
        if (const Ref<Node> booth = staffController->miniOffice; booth && !isCashier) {
            booth->SetPosition(body.Position()).SetActive(true);
            _facility.PopIn(booth);
        }
    }
    // Runs with or without a hired worker, and last, so that the trigger is set with the worker
    // already in place.
    _building.serveTrigger->TriggerSet();
}

// Each call takes another body from the pool and adds it to allStaff, so call it once for each
// worker wanted.
WorkerStaff& BuildingSetController::PlaceStaff(const StaffController& post) {
    Node& body = ObjectPool::Instance().GetObjectFromPool("Worker");
    // Out of the pool's holder, or it could be handed out again while it is still hidden.
    body.SetParent(_facility.GetNode());
    // A posted worker neither collides nor steers. Either component may be absent.
    if (const Ref<Collider> collider = body.Get<Collider>()) collider->SetEnabled(false);
    if (const Ref<NavAgent> agent = body.Get<NavAgent>()) agent->SetEnabled(false);

    const Vec3 hub = _building.GetNode().Position();
    // Both offsets count from the hub: with the hub at (10, 0, 4) and an offset of (2, 0, -1), the
    // post is looked for at (12, 0, 3). The position goes through the navigation lookup, while the
    // point to face is used as it is.
    body.SetPosition(_building.TargetNavigationPosition(hub + post._staffPos));
    body.FaceTowards(hub + post._staffLookAtPos);

    WorkerStaff& staff = body.Get<WorkerStaff>();
    // A body from the pool may still carry the work set of its last use.
    staff.workset = nullptr;
    WorkerManager::Instance().allStaff.emplace_back(staff);
    return staff;
}

} // namespace VELMODEV
