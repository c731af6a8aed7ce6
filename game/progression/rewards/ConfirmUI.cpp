/*
 * Offers one pickup's reward in a popup, in exchange for a video or for tickets. Init dresses the
 * popup for the pickup's type and stores the delegate; Confirm and ConfirmPassTicket both mark the
 * pickup as claimed first and meet in GiveReward, which runs the delegate and closes the popup.
 * The marks isOffered and isClaimed sit on the pickup, where the spawning loop also reads them to
 * keep it in place.
 */
#include "game/progression/rewards/ConfirmUI.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/TableRows.h"
#include "game/core/text/TextRebuilder.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/ui/hud/UIIndicator.h"

namespace VELMODEV {

using namespace engine;

void ConfirmUI::Init(std::function<void()> delegate, RVItem& rvItem, const RvItemSettingData& val, int getMoney,
                     int ridetype) {
    rvItemType = rvItem.rvItemType;
    const bool money = rvItemType == RVItemType::Money;
    const bool speed = rvItemType == RVItemType::Speed;
    const bool mascot = rvItemType == RVItemType::Mascot;

    RvItem = rvItem;
    rvItem.isOffered = true;
    buttonAction = std::move(delegate);
    rideType = money ? RideState::None : static_cast<RideState>(ridetype);
    closing = false;
    ShowClaimed(false);

    auto& sprites = ResourcesPoolingManager::Instance();
    const int stageNumber = IntOf(DataManager::user().SelectedStage) + 1;
    titleTxt->SetText(val.uiTitle);
    if (titleShadowTxt) titleShadowTxt->SetText(val.uiTitle);
    valueImg->sprite = sprites.GetSprite(money ? fmt::format("{}_st{}", val.icon, stageNumber) : val.icon);
    frameImg->sprite = sprites.GetSprite(mascot ? skyFrameKey : blueFrameKey);
    durationImg->GetNode().SetActive(speed);
    moneyTrf->SetActive(money);
    speedTrf->SetActive(speed);
    dollTrf->SetActive(mascot);
    if (money) moneyValueText->SetText("+" + ExtensionMethods::Convert(getMoney));
    // Rounding comes before truncation because the product can fall just short of a whole number:
    // a multiplier of 1.15 gives a little under 15, which must show as +15% and not +14%.
    if (speed) speedValueText->SetText(fmt::format("+{}%", Truncate(std::nearbyint((val.Speedmultiplier - 1) * 100))));

    passticketCost = RewardOffer::TicketPrice(PassTicketCostType::RV);
    RewardOffer::DressTicketButton(passticketCost, passTicketText, passTicketBTNImg, passTicketIconImg);
    GetNode().SetActive(true);
    TextRebuilder::LayoutRootRebuild(GetNode());
}

void ConfirmUI::OnDisable() {
    if (RvItem) RvItem->isOffered = false;
}

bool ConfirmUI::CanClaim() const { return !closing && !RvItem->isClaimed; }

void ConfirmUI::Confirm() {
    if (!CanClaim()) return;
    // Claiming before the video starts makes a second press fail CanClaim and keeps the spawning
    // loop from timing the pickup out while the video runs.
    RvItem->isClaimed = true;
    ShowClaimed(true);
    const auto answer = [this, pickup = RvItem](bool earned) {
        // While the video played, the popup may have moved on to another pickup, or the spawner taken this one back.
        if (earned && pickup == RvItem && pickup->GetNode().IsActive()) {
            GiveReward();
        } else {
            // Undoing the claim allows another try. The buttons return only if the popup still
            // shows this pickup and is not closing.
            pickup->isClaimed = false;
            if (pickup == RvItem && !closing) ShowClaimed(false);
        }
    };
    const std::string reward = rvItemType == RVItemType::Speed ? NameOf(rideType) : NameOf(rvItemType);
    RewardOffer::ShowVideo(*this, RewardOffer::Placement::RVItem, answer, "RvItem_" + reward);
}

void ConfirmUI::ConfirmPassTicket() {
    // Both checks come before any change, so a refused press costs no tickets and leaves the
    // pickup unclaimed.
    if (!RewardOffer::CanPayTickets(passticketCost) || !CanClaim()) return;
    RvItem->isClaimed = true;
    RewardOffer::PayTickets(passticketCost);
    GiveReward();
}

// The ticket path arrives with its buttons still showing, so they are hidden here. If the popup is
// already closing, the delegate still runs and Cancel then does nothing.
void ConfirmUI::GiveReward() {
    ShowClaimed(true);
    buttonAction();
    Cancel();
}

void ConfirmUI::ShowClaimed(bool claimed) {
    for (const Ref<ui::Button>& button : {cancelBTN, confirmBTN, passTicketBTN}) {
        if (!button) continue;
        button->interactable = !claimed;
        button->GetNode().SetActive(!claimed);
    }
}

void ConfirmUI::Cancel() {
    // Already closing: a second tap during the closing tween makes no second click.
    if (closing) return;
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    ReturnPoolUI();
}

void ConfirmUI::ReturnPoolUI() {
    closing = true;
    UIIndicator::PopUpUI_CloseToReturn(GetNode(), popup);
}

} // namespace VELMODEV
