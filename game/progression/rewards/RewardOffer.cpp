/*
 * Handles both payments for a reward: it puts a rewarded video in front of the asker and relays
 * the result, or it prices, checks and takes pass tickets. The button's look rests on the same
 * `CanPayTickets` test that callers make before paying.
 */
#include "game/progression/rewards/RewardOffer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/ui/hud/MoneyUI.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"
#include "services/app/ads/AdManager.h"

namespace VELMODEV::RewardOffer {

using namespace engine;
using Video = Tamberlo::AdsHelper::RewardedVideo;

void ShowVideo(const Object& owner, Placement placement, std::function<void(bool)> done, const std::string& detail) {
    // One video at a time; a second asker still hears a refusal, so that nothing waits for an answer for ever.
    if (Video::IsShowing()) {
        // The refusal arrives before `ShowVideo` returns, so a caller has to set its own state
        // first, as `LevelUp::AD_Click` does by withdrawing its offer.
        done(false);
        return;
    }
    if (!Tamberlo::AdManager::IsRewardedAdReady()) {
        UIMessege::ShowNoVideo();
        done(false);
        return;
    }

    // The sound reset comes before the owner check, so it follows an earned video even when the
    // asker has gone.
    auto answer = [asker = Ref<const Object>(owner), done = std::move(done)](bool earned) {
        if (earned) SoundManager::ResetAudios();
        if (asker) done(earned);
    };
    if (detail.empty()) {
        Video::Show(placement, std::move(answer));
    } else {
        Video::ShowWithExt(placement, detail, std::move(answer));
    }
}

int TicketPrice(PassTicketCostType type) { return GameInfo::PassTicketCostInfo().at(type).cost; }

bool CanPayTickets(int price) { return MoneyUI::Instance().CheckToBuyPassTickets(price); }

void PayTickets(int price) {
    User& user = DataManager::user();
    SoundManager::PlaySFXOneShot(SFX::SE_GoodsCashRegister);
    user.PassTicket(user.PassTicket() - static_cast<float>(price));
}

void DressTicketButton(int price, ui::Label& label, ui::Image& background, ui::Image& icon) {
    const UIIndicator& hud = UIIndicator::Instance();
    // Tested once per call: a balance that changes later shows only when the button is dressed
    // again.
    const bool affordable = CanPayTickets(price);
    label.SetText(ExtensionMethods::Convert(price));
    background.sprite = affordable ? hud.purpleBTNSpr : hud.grayBTNSpr;
    icon.sprite = affordable ? hud.pupleIconSpr : hud.grayIconSpr;
}

} // namespace VELMODEV::RewardOffer
