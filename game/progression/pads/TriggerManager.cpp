/*
 * Runs a stage's unlock graph from loading to leaving. Pads register by key; SceneAwake then hides
 * them, reads and repairs their save, links each pad to the ones it needs, and hooks ads, pickups
 * and parts of the interface onto particular pads. SceneStart shows the pads on offer with what is
 * left to pay, so it must come after SceneAwake, and TriggerAllStop cuts the links. The state they
 * share is _triggerSaveData, which the pads and their animations also change as money is paid.
 */
#include "game/progression/pads/TriggerManager.h"

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/core/analytics/FunnelEvent.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/PadRecovery.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/UI_MapBTN.h"
#include "game/ui/settings/SnsPopUp.h"
#include "services/analytics/device/DeviceInstallationInfo.h"
#include "services/analytics/session/SessionTimeTracker.h"

namespace VELMODEV::Qorn {

using namespace engine;

namespace {

constexpr int kAdDelaySeconds = 120;
/// After the pad that ends the first stage's ad-free start.
constexpr int kFirstAdDelaySeconds = 15;

bool OnFirstStage() { return DataManager::user().SelectedStage == Stage::Stage1; }

void ReportStageOpened() {
    using Tamberlo::DeviceInstallationInfo;
    using Tamberlo::SessionTimeTracker;
    const auto send = [](const std::string& name, auto value) {
        FunnelEvent::SendCustomFunnelEvent("stage_open", name, fmt::format("{}", value));
    };
    const UpgradeOfficeData& office = DataManager::stageData().upgradeOfficeData;
    // The session figures are read only once the tracker has started; until then 0 is sent in
    // their place.
    const bool tracking = SessionTimeTracker::IsInitialized();

    send("stageLv", DataManager::user().StarLevel);
    send("speedLV", office.Speed);
    send("stackingLV", office.Power);
    send("currency", DataManager::user().StageMoney());
    send("cohort", DeviceInstallationInfo::GetDaysSinceInstallation());
    send("cohort_play", DeviceInstallationInfo::GetActiveDaysCount());
    send("totalplaytime", tracking ? SessionTimeTracker::GetTotalPlayTimeSeconds() : 0);
    send("session count", tracking ? SessionTimeTracker::GetSessionCount() : 0);
}

} // namespace

void TriggerManager::TriggerDict_Add(const std::string& key, MoneyTrigger& triggercode) {
    if (!_ref_triggerDict.try_emplace(key, triggercode).second) LogError("The stage has two pads named {}", key);
}

Ref<MoneyTrigger> TriggerManager::FindPad(const std::string& key) const {
    return _ref_triggerDict.contains(key) ? _ref_triggerDict.at(key) : nullptr;
}

MoneyTrigger& TriggerManager::Pad(const std::string& key) const {
    const Ref<MoneyTrigger> pad = FindPad(key);
    if (!pad) throw std::runtime_error("The stage has no pad named " + key);
    return *pad;
}

const TriggerManager::TriggerTable& TriggerManager::TriggerSettingDic() {
    return GameInfo::SelectedStageSetting().TriggerInfo;
}

void TriggerManager::SceneAwake() {
    // The pads start hidden because the save that says which are on offer has not been read yet;
    // SceneStart brings those back.
    for (const auto& [key, pad] : _ref_triggerDict) pad->GetNode().SetActive(false);
    Trigger_DataLoad();
    Trigger_Init();
    for (const Ref<LockTrigger>& sign : lockTriggers) sign->LockTriggerStart();
    ADSetting();
    RvItemSetting();
    EssentialUIOpen_Init();
    ReviewEventSetting_And_BannelAD();
}

void TriggerManager::SceneStart() {
    ProductionManager& director = ProductionManager::Instance();
    director.OrderCheck();

    // Goes through a copy, so a change to the saved pads on the way cannot upset the loop.
    for (const auto& [key, remaining] : tsl::ordered_map(_triggerSaveData._savetriggerdata)) {
        MoneyTrigger& pad = Pad(key);
        // The first pad shows at once, even if its row asks for a camera move or an arrow.
        if (key == kFirstTriggerKey) {
            pad.GetNode().SetActive(true);
            WhenPaid(key, [] { ProductionManager::Instance().DancingStart(); });
        } else if (pad.isCamMove || pad.isOnlyArrow) {
            director.Production_EventStart(pad.ShowAction(), pad.GetNode(), pad.isOnlyArrow);
        } else {
            pad.GetNode().SetActive(true);
        }
        // Replaces the full price that Trigger_Init has set: a saved 80 on a price of 200 shows
        // the gauge at 1 - 80 / 200 = 0.6.
        pad._currentprise = remaining;
        pad.SaveDataSetCost();
    }

    // Until the ticket office is built the visitors wait for its pad; on a later load the stage
    // record lets them in at once.
    if (HasBought(FacilityKeys::TicketOffice, TriggerType::_Unlock)) {
        director._visitorSpawner->StartSpawn();
    } else {
        WhenPaid(kFirstTriggerKey, [] {
            ProductionManager::Instance()._visitorSpawner->StartSpawn();
            ProductionManager::Instance().Production_EventStart({}, nullptr, false);
        });
    }

    // The game may have been left with stars still in the air.
    UIIndicator::Instance()._status->CatchUp();
}

Task TriggerManager::TriggerAllStop() {
    for (const auto& [key, pad] : _ref_triggerDict) {
        // Subscribers go before the pad is disabled, so nothing raised on the way out can reach
        // them.
        pad->_triggeronFullFilled.Clear();
        pad->SetEnabled(false);
    }
    // An empty table lets pads with the same keys register again.
    _ref_triggerDict.clear();
    co_await NextFrame();
}

void TriggerManager::SaveTriggerData() const {
    // Before a load there is no file to write to. Using the selected stage instead would, during
    // travel, put this stage's pads into another stage's file.
    if (loadedStage) _triggerSaveData.Write(*loadedStage);
}

void TriggerManager::Trigger_DataLoad() {
    loadedStage = DataManager::user().SelectedStage;
    if (auto saved = TriggerSaveData::Read(*loadedStage)) {
        Log("<color=#ff8855>Load Trigger Data </color>: {}", saved->ToJson());
        _triggerSaveData = std::move(*saved);
    } else {
        Log("<color=#ff8855>No Trigger Data </color>");
    }
}

void TriggerManager::SaveProgress() const {
    // The group needs a name: a temporary would end with this line, before the first write.
    const SaveGroup together;
    DataManager::SaveUser_Data(false);
    DataManager::SaveStage_Data();
    SaveTriggerData();
}

void TriggerManager::TriggerOn(bool isOn) const {
    for (const auto& [key, remaining] : _triggerSaveData._savetriggerdata) {
        // A saved key without a pad in the scene is passed over here, where Pad would throw.
        if (const Ref<MoneyTrigger> pad = FindPad(key)) pad->GetNode().SetActive(isOn);
    }
}

void TriggerManager::LockTrigger_Check() const {
    for (const Ref<LockTrigger>& sign : lockTriggers) sign->LockOff();
}

void TriggerManager::Sns_Setting() const { SnsPopUp::Instance().SnsPopUpSetting(); }

FacilityKeys TriggerManager::GetMoneyRVTarget() {
    switch (DataManager::user().SelectedStage) {
        case Stage::Stage1: return FacilityKeys::KidsDropTower01;
        case Stage::Stage2:
        case Stage::Stage3: return FacilityKeys::KidsRide02;
        case Stage::Stage5: return FacilityKeys::KidsRide03;
        default: return FacilityKeys::TicketOffice;
    }
}

// Makes the loaded save usable, then sets up each pad of the stage's table from its row and links
// it to its prerequisites. The repair comes first, because the pads take their paid prerequisites
// from the save.
void TriggerManager::Trigger_Init() {
    const SaveGroup together;
    DropUnknownPads();
    if (_triggerSaveData._savetriggerdata.empty()) {
        // An empty list can mean a first visit or a lost pad file, and the ticket office tells
        // them apart: once it is built, the other saves hold progress to rebuild from.
        if (HasBought(FacilityKeys::TicketOffice, TriggerType::_Unlock)) {
            RebuildFromRecords();
        } else {
            BeginFirstVisit();
        }
    }

    for (const auto& [key, row] : TriggerSettingDic()) {
        MoneyTrigger& pad = Pad(key);
        if (_triggerSaveData._remainingtriggerkeydata.contains(key)) {
            const auto& paid = _triggerSaveData._remainingtriggerkeydata.at(key);
            // Gives back the prerequisites paid in earlier sessions. A pad that needs A and B,
            // with A saved, then comes on offer as soon as B is paid.
            pad._currentkeys = {paid.begin(), paid.end()};
        }
        // The End pad takes no price, points or camera settings from its row, but it waits for its
        // prerequisites like the others.
        if (key != kEndTriggerKey) {
            pad._prise = row.cost;
            pad._getexp = row.exp;
            pad.SetCost();
            pad.isCamMove = row.isCamMove;
            pad.isOnlyArrow = row.isOnlyArrow;
            // Reads isCamMove, so it has to follow the assignment above.
            pad.SetCamMove();
        }
        pad._needkeys = row.needkey;
        for (const std::string& needed : row.needkey) {
            // A prerequisite without a pad throws here, so a mismatch between table and scene
            // shows up on loading. As pad is a reference, the lambda leads to the pad itself and
            // not to a variable of this loop.
            Pad(needed)._triggeronFullFilled.Subscribe(
                pad, [&pad](const std::string& paid) { pad.TriggerOnFullFilledEvent(paid); });
        }
    }
    SaveTriggerData();
}

void TriggerManager::DropUnknownPads() {
    // Erasing from the map that is being walked would spoil the iterators, so the loop runs over a
    // copy.
    for (const auto& [key, remaining] : tsl::ordered_map(_triggerSaveData._savetriggerdata)) {
        if (FindPad(key) && TriggerSettingDic().contains(key)) continue;
        LogWarning("The saved pad {} is not in this stage", key);
        _triggerSaveData._savetriggerdata.erase(key);
    }
    // A pad is paid down from its price to 0; any other sum is one that it never asked, and it asks its price again.
    for (auto pad = _triggerSaveData._savetriggerdata.begin(); pad != _triggerSaveData._savetriggerdata.end(); ++pad) {
        // Keys without a row were dropped above, so at finds each one. With a price of 200, a
        // saved 0 or 200 stays, while -5 or 350 becomes 200.
        const int price = TriggerSettingDic().at(pad.key()).cost;
        if (pad->second >= 0 && pad->second <= price) continue;
        LogWarning("The saved price of the pad {} was {}, which is out of range; it is now {}.", pad.key(), pad->second,
                   price);
        // The iterator of a tsl map gives its values as const; value() is the way to write one.
        pad.value() = price;
    }
}

void TriggerManager::BeginFirstVisit() {
    User& user = DataManager::user();
    // True only the first time the player gets this far: going from Stage1 to Stage2 raises
    // progressStage and reports the opening, and a second load of Stage2 finds them equal.
    if (user.progressStage < user.SelectedStage) {
        user.progressStage = user.SelectedStage;
        DataManager::stageFirstTime() = true;
        DataManager::SaveUser_Data(false);
        ReportStageOpened();
    }
    FunnelEvent::EventLogAdd("Start");
    _triggerSaveData._savetriggerdata = {{kFirstTriggerKey, TriggerSettingDic().at(kFirstTriggerKey).cost}};
}

// Each pad answers for itself through the virtual IsBought, which relies on the facility or worker
// that FindSubject has stored.
void TriggerManager::RebuildFromRecords() {
    _triggerSaveData = RecoverPadState(GameInfo::SelectedStageSetting(), DataManager::user().StagePoint(),
                                       [this](const std::string& key) { return Pad(key).IsBought(); });
}

void TriggerManager::ADSetting() {
    const auto showShop = [] { UIIndicator::Instance().uiSkinShop->SetActive(true); };
    // Hidden first, so that on the first stage the shop stays away until the upgrade is bought.
    UIIndicator::Instance().uiSkinShop->SetActive(false);
    if (OnFirstStage()) {
        OnceBought(FacilityKeys::KidsDropTower02, TriggerType::_Lv1, showShop);
    } else {
        showShop();
    }

    // On the first stage the loop waits for the Rail01 pad and then starts with the short delay; a
    // later load finds the rail built and uses the long one.
    if (!OnFirstStage() || HasBought(FacilityKeys::Rail01, TriggerType::_Unlock)) {
        InterstitialAd::Instance().StartInterstitialAdLoop(kAdDelaySeconds);
    } else {
        WhenPaid(TriggerKeyOf(FacilityKeys::Rail01, TriggerType::_Unlock),
                 [] { InterstitialAd::Instance().StartInterstitialAdLoop(kFirstAdDelaySeconds); });
    }
}

void TriggerManager::RvItemSetting() {
    // The kind is captured by copy, because the action may run long after loopOf has returned.
    const auto loopOf = [this](RVItemType kind) { return [this, kind] { rvCreatPoint->CreateRVItemLoop(kind); }; };
    OnceBought(GetMoneyRVTarget(), TriggerType::_Unlock, loopOf(RVItemType::Money));
    OnceBought(GetMoneyRVTarget(), TriggerType::_Unlock, loopOf(RVItemType::Speed));
    OnceBought(FacilityKeys::TicketOffice, TriggerType::_Lv1, loopOf(RVItemType::Mascot));
}

void TriggerManager::EssentialUIOpen_Init() {
    const FacilityKeys gate = OnFirstStage() ? FacilityKeys::KidsDropTower01 : FacilityKeys::TicketOffice;
    // With the gate built, the map button is left as it is and nothing is subscribed.
    if (HasBought(gate, TriggerType::_Unlock)) return;
    UIIndicator::Instance()._mapBtn->GetNode().SetActive(false);
    WhenPaid(TriggerKeyOf(gate, TriggerType::_Unlock),
             [] { UIIndicator::Instance()._mapBtn->GetNode().SetActive(true); });
}

void TriggerManager::ReviewEventSetting_And_BannelAD() {
    InterstitialAd::Instance().BannerADStart();
    if (!OnFirstStage()) return;
    // This is WhenPaid and not OnceBought, so the request comes with the payment and is not
    // repeated on later loads.
    WhenPaid(TriggerKeyOf(WorkerSlot{WorkType::Repair, WorkCount::Worker01}, TriggerType::Worker_Unlock),
             [] { InterstitialAd::AppReviewEvent(); });
}

void TriggerManager::WhenPaid(const std::string& key, std::function<void()> action) {
    if (const Ref<MoneyTrigger> pad = FindPad(key)) {
        // The event hands over the pad's key, which the action does not need. TriggerAllStop drops
        // this subscription with the pad's others.
        pad->_triggeronFullFilled.Subscribe(*this, [action = std::move(action)](const std::string&) { action(); });
    }
}

// A pad paid in an earlier session does not raise its event again, so a feature hooked on with
// WhenPaid alone would stay off after a reload.
void TriggerManager::OnceBought(FacilityKeys facility, TriggerType step, std::function<void()> action) {
    if (HasBought(facility, step)) {
        action();
    } else {
        WhenPaid(TriggerKeyOf(facility, step), std::move(action));
    }
}

} // namespace VELMODEV::Qorn
