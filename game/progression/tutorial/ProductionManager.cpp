/*
 * Drives the script that leads a new player from pad to pad, and once it has ended passes newly
 * opened pads straight to the camera or arrow. An opened pad enters through Production_EventStart,
 * which keeps its action and place, advances if the current step was waiting for a pad, and stages
 * the step from its table row. Counted steps instead gather events through TutorialDataCheck until
 * EndStepAfter moves on. AdvanceStep saves the step number, from which OnCreate resumes.
 */
#include "game/progression/tutorial/ProductionManager.h"

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/FileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/UI_MapBTN.h"

// The tutorial's script. Its camera and arrow work is in Productions.cpp, the shops' lessons in ShopTutorials.cpp.
namespace VELMODEV {

using namespace engine;
using enum TutorialOrder;

namespace {

// The first two are in seconds but the delay is in milliseconds, as Production takes them.
struct CameraPace {
    float staySeconds;
    float moveSeconds;
    int delayMs;
};

constexpr CameraPace kPadPace{0.5f, 1.5f, 1500};
constexpr CameraPace kStepPace{0.25f, 0.75f, 750};
/// After a step that the player had to work for.
constexpr int kQuickDelayMs = 500;
/// Long enough to watch the first riders.
constexpr float kRideStaySeconds = 7.5f;
constexpr float kRideMoveSeconds = 0.5f;

} // namespace

Building& ProductionManager::BuildingOf(FacilityKeys key) { return FacilityManager::Instance()._buildingDic.at(key); }

void ProductionManager::OnCreate() {
    Singleton::OnCreate();
    tutorialOrder = static_cast<TutorialOrder>(DataManager::tutorialData().TutorialCount);
    stage = DataManager::user().SelectedStage;
}

// The label must be taken before TutorialGuideText, which uses it at once.
void ProductionManager::ProductionAwake() {
    const UIIndicator& hud = UIIndicator::Instance();
    _tutorialText = hud._tutoraltext;
    _status = hud._status;
    Arrow2DObj = hud._arrow2DObj;
    TutorialGuideText(std::nullopt);
    FollowTheWalkToPads();
}

void ProductionManager::OnDisable() {
    TutorialSequence.Kill();
    StopAllTasks();
}

// Runs on pausing and resuming alike, but not in the middle of a variant choice.
void ProductionManager::OnPause(bool /*paused*/) {
    if (isBuildingChoise) TriggerManager::Instance().SaveProgress();
}

void ProductionManager::Production_EventStart(PadAction nextTriggerOn, Ref<Node> nextTriggerTransform, bool OnlyArrow) {
    // Empty arguments leave the remembered pad in place, so a call that only moves the script on
    // does not lose it.
    if (nextTriggerOn) SaveAction = nextTriggerOn;
    if (nextTriggerTransform) SaveTransform = nextTriggerTransform;

    if (tutorialOrder >= TutorialEnd) {
        Production(std::move(nextTriggerOn), std::move(nextTriggerTransform), OnlyArrow, std::nullopt,
                   kPadPace.staySeconds, kPadPace.moveSeconds, 0, kPadPace.delayMs);
        return;
    }
    // The flag is cleared before the step changes; TutorialEvent sets it afresh for the new step,
    // so one pad ends one step.
    if (std::exchange(isTriggerActionReady, false)) AdvanceStep();
    TutorialEvent();
}

void ProductionManager::TutorialEvent() {
    if (!GameInfo::TutorialData().contains(tutorialOrder)) return;
    const TutorialInfoData& row = GameInfo::TutorialData().at(tutorialOrder);

    CameraPace pace = kStepPace;
    const auto served = EnumNamed<FacilityKeys>(row.serviceTrigger);
    Ref<Node> target = served ? Ref<Node>(BuildingOf(*served).serveTrigger->GetNode()) : SaveTransform;

    // A step with nothing to count shows the pad that has been held back, and lasts until the next one opens.
    const bool counted = row.request != kNothingToCount;
    // An uncounted step right after a counted one waits 500 ms instead of 750; a second uncounted
    // one in a row waits 750 again.
    if (!counted && fastCamMove) pace.delayMs = kQuickDelayMs;
    fastCamMove = counted;
    isTriggerActionReady = !counted;

    switch (tutorialOrder) {
        case Build_TicketOffice:
            // Nothing is staged here: the flag just set makes this nested call advance and stage
            // the following step.
            if (!counted) Production_EventStart({}, nullptr, false);
            return;
        case Visit_Attraction01:
            target = BuildingOf(FacilityKeys::KidsRide01)._facility->GetNode();
            pace.staySeconds = kRideStaySeconds;
            pace.moveSeconds = kRideMoveSeconds;
            break;
        case Maintenance_Attraction01:
            BreakFirstRide();
            // Without a target, Production neither moves the camera nor replaces the arrow that
            // BreakFirstRide has placed.
            target = nullptr;
            break;
        // Advancing first makes Production record the following step, while `row` still supplies
        // this step's caption.
        case TutorialEnd_Trigger: AdvanceStep(); break;
        default: break;
    }
    // A counted step gets an empty action, so a pad opened meanwhile stays in SaveAction until an
    // uncounted step runs it.
    Production(counted ? PadAction{} : SaveAction, target, row.isOnlyArrow, row.tutorialGuideText, pace.staySeconds,
               pace.moveSeconds, row.request, pace.delayMs);
}

void ProductionManager::BreakFirstRide() {
    constexpr int kWornOut = 30;
    Building& ride = BuildingOf(FacilityKeys::KidsRide01);
    ride._facility->_maintenanceSystem->_rodeCount = kWornOut;
    ride._facility->MaintenanceSystem_Start();
    // The caption asks the player to stand on the repair pad, so the arrow stands over that.
    const Ref<MaintenanceTrigger> repair = ride._facility->_maintenanceSystem->_CleanTrigger;
    TutorialArrow(repair ? Ref<Node>(repair->GetNode()) : ride._attraction_type4->CurrentSeat().at(0));
    ride._moneySpawner->Income();
}

void ProductionManager::AdvanceStep() {
    // Relies on the steps having consecutive values in playing order; the same numbers are stored
    // in the save.
    tutorialOrder = static_cast<TutorialOrder>(IntOf(tutorialOrder) + 1);
    SaveTutorial();
}

void ProductionManager::SaveTutorial() const {
    DataManager::tutorialData().TutorialCount = IntOf(tutorialOrder);
    DataManager::SaveTutorial();
}

void ProductionManager::OrderCheck() {
    // A ride visit falls back to the park visit, and that to building the ride if it is not yet
    // bought. Other steps stay as they were loaded.
    if (tutorialOrder == Visit_Attraction01) tutorialOrder = Visit_Themepark01;
    if (tutorialOrder != Visit_Themepark01) return;
    if (!HasBought(FacilityKeys::KidsRide01, TriggerType::_Unlock)) tutorialOrder = Build_Attraction01;
    SaveTutorial();
}

void ProductionManager::Tutorial_Building(FacilityKeys buildingtype) {
    if (stage != Stage::Stage1) return;
    if (buildingtype == FacilityKeys::KidsRide01) TutorialDataCheck(Visit_Attraction01);
    if (buildingtype == FacilityKeys::TicketOffice) {
        // Only the call that matches the current step counts, so one visitor never counts for both
        // steps.
        TutorialDataCheck(Visit_Themepark01);
        TutorialDataCheck(Visit_Themepark02);
    }
}

void ProductionManager::TutorialDataCheck(TutorialOrder order) {
    if (order == tutorialOrder) ++_currentNum;
}

void ProductionManager::TutorialSkipBtn() {
    const SaveGroup together;
    if (tutorialOrder < TutorialEnd) {
        // Set before anything else, so that productions still waiting on the old step see the
        // change and stop without advancing it.
        tutorialOrder = TutorialEnd;
        // Opens the pad held back for a later step, which will no longer be staged.
        if (SaveAction) SaveAction();
        TutorialGuideText(std::nullopt);
        TutorialArrow(nullptr);
    }
    const UIIndicator& hud = UIIndicator::Instance();
    hud.cheat->TutorialSkipBtn->GetNode().SetActive(false);
    hud._mapBtn->GetNode().SetActive(true);
    DataManager::tutorialData().GoodsShopTutorial = true;
    DataManager::tutorialData().SnackShopTutorial = true;
    SaveTutorial();
}

} // namespace VELMODEV
