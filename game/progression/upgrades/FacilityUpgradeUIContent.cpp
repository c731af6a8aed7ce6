/*
 * Fills one card of the chooser and carries its choice through payment to the upgrade. Init stores
 * the facility and variant and draws the card; previews can then be repeated until a confirm
 * handler calls LockChoice. A normal card goes straight to Complete, a ticket payment does so
 * after paying, and a video comes back through AdComplete, which either completes or unlocks. The
 * isSelect flag is shared by the cards, so a choice pending on one blocks the others.
 */
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/hub/Facility.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"

namespace VELMODEV::Component::UI {

using namespace engine;

void FacilityUpgradeUIContent::Init(Facility& facility, FacilityUpgradeUI& upgradeUI, int index, int getexp,
                                    UISelector selector) {
    // Set first because Record, used below, looks up the building through _facility.
    _facility = facility;
    chooser = upgradeUI;
    _selector = std::move(selector);
    _index = index;
    _getexp = getexp;
    _selector.SelectUI(Record().ModelingIndex);

    const bool premium = producttype == BuildingProductType::Premium;
    moneyImage->sprite =
        ResourcesPoolingManager::Instance().GetSprite(premium ? premiumBoxImageName : normalBoxImageName);
    adimg->GetNode().SetActive(premium);
    passticketBTNTrf->SetActive(premium);
    if (premium) {
        passCost = RewardOffer::TicketPrice(PassTicketCostType::FacilityUp);
        RewardOffer::DressTicketButton(passCost, passticketText, passTicketBTNImg, passTicketIconImg);
    }
    // Both numbers are one above the stored ones: Level 1 and index 0 give a key ending in
    // "_Lv02_1".
    _previewSpriteKey =
        fmt::format("UpgradeSelect_{}_Lv0{}_{}", NameOf(facility._FacilityKey), Record().Level + 1, index + 1);
    SelectSetting(_previewSpriteKey);
    upgradeUI.EnableButtonsOn(true);
}

void FacilityUpgradeUIContent::SelectSetting(const std::string& preViewKey) {
    const FacilityKeys key = _facility->_FacilityKey;
    const int nextLevel = Record().Level + 1;
    previewImage->sprite = ResourcesPoolingManager::Instance().GetSprite(preViewKey);

    const std::vector<int>* income = GameInfo::GetInComeMoney(key, producttype);
    // The income table is indexed by level, so three entries cover levels 0 to 2; a next level of
    // 3, or no table, leaves the text blank.
    const bool known = income && nextLevel < std::ssize(*income);
    increasedMoneyText->SetText(known ? std::to_string(income->at(static_cast<std::size_t>(nextLevel))) : "");

    const auto pad = TriggerManager::Instance().FindPad(fmt::format("{}_Lv{}", NameOf(key), nextLevel));
    // The pad for the next level supplies the number where one is found; otherwise the value given
    // to Init is shown.
    starPointText->SetText(std::to_string(pad ? pad->_getexp : _getexp));
}

void FacilityUpgradeUIContent::OnclickPreviewButton() {
    if (FacilityUpgradeUI::isSelect()) return;
    SoundManager::PlaySFXOneShot(SFX::SE_UpgradePreviewSelect);
    _facility->Preview(_index);
    _selector.SelectUI(_index);
    // A brief lock only: isSelect stays false, so another card can still be previewed or this one
    // confirmed.
    chooser->EnableButtonsAfterDelay();
}

void FacilityUpgradeUIContent::OnclickConfirmButton() {
    if (!FacilityUpgradeUI::Instance()) return LogError("FacilityUpgradeUI.Instance이 null입니다.");
    if (FacilityUpgradeUI::isSelect()) return;
    // Locked before the video starts, so that a second click while it runs returns early.
    LockChoice();
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    if (producttype == BuildingProductType::Normal) {
        Complete();
    } else {
        RewardOffer::ShowVideo(*this, RewardOffer::Placement::Premium_Building,
                               [this](bool earned) { AdComplete(earned); });
    }
}

void FacilityUpgradeUIContent::OnClickConfirmBTNPassTicket() {
    if (!RewardOffer::CanPayTickets(passCost) || FacilityUpgradeUI::isSelect()) return;
    // Locking comes before paying, so a repeated click cannot pay twice.
    LockChoice();
    RewardOffer::PayTickets(passCost);
    Complete();
}

void FacilityUpgradeUIContent::AdComplete(bool result) {
    // The chooser may have closed while the video ran, which clears Instance; the result is then
    // dropped.
    if (FacilityUpgradeUI::Instance() != chooser) return;
    if (result) {
        Complete();
    } else {
        FacilityUpgradeUI::isSelect() = false;
        chooser->EnableButtonsOn(true);
    }
}

// The upgrade is applied before UpgradeAction so that the callback finds it done, and progress is
// saved last, after whatever the callback changed.
void FacilityUpgradeUIContent::Complete() {
    const SaveGroup together;
    chooser->Dismiss();
    _facility->ConfirmUpgrade(_index, _getexp);
    chooser->UpgradeAction();
    TriggerManager::Instance().SaveProgress();
}

// Looked up again at each call, so the level read is the current one. Needs _facility to be set.
const BuildingData& FacilityUpgradeUIContent::Record() const {
    return DataManager::stageData().buildingDatas.at(_facility->_FacilityKey);
}

void FacilityUpgradeUIContent::LockChoice() {
    FacilityUpgradeUI::isSelect() = true;
    _selector.SelectUI(_index);
    // Also cancels the timed unlock that a preview may have left running.
    chooser->EnableButtonsOn(false);
}

} // namespace VELMODEV::Component::UI
