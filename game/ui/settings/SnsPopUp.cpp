/*
 * Pays the player once for each social page opened, and keeps the HUD's button and red dot in step
 * with what is left to earn. Two kinds of instance share the class: the singleton holds the HUD
 * button, the dot and the offer's wait, while the pooled popup holds the panels. The popup shows
 * either the list of networks or a single offer, and both lead to AllSnsPopUpClick_Btn. The follow
 * flags live in the user's save, so both instances see the same state. BtnInit must run before
 * SnsPopUpSetting, which uses the button.
 */
#include "game/ui/settings/SnsPopUp.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/UserSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/settings/SnsBtn.h"

using namespace engine;

namespace VELMODEV {

namespace {

using SnsType = SnsPopUp::SnsType;

bool& Followed(SnsType network) {
    // The table follows the order of SnsType, as does the one in AddressOf. The result refers into
    // the user data, so assigning to it changes what the next save writes.
    constexpr SnsPopUp::PerNetwork<bool User::*> kFlags{&User::YoutubeClick, &User::TikTokClick, &User::InstagramClick};
    return DataManager::user().*kFlags.at(IntOf(network));
}

std::string AddressOf(SnsType network) {
    constexpr SnsPopUp::PerNetwork<const char*> kSettings{"youtube_url", "tiktok_url", "instagram_url"};
    // Instagram has a separate setting for iOS; the other networks use one address on every
    // system.
    const bool iPhonePage = network == SnsType::Instagram && Use<Device>().System() == OperatingSystem::IOS;
    return PerRun<UserSettings>().Address(iPhonePage ? "instagram_ios_url" : kSettings.at(IntOf(network)));
}

/// There is a page to open for a reward.
bool IsOffered(SnsType network) { return SnsPopUp::HasPage(network) && !Followed(network); }

// Inactive children are searched too, so the picture is found even when its line is hidden.
ui::Image& PictureOf(const ui::Button& button) { return *button.GetNode().GetInChildren<ui::Image>(Include::Inactive); }

bool IsFirstRideUpgraded() {
    const auto& records = DataManager::stageDataDic().at(Stage::Stage1).buildingDatas;
    // No record and level 0 both mean not upgraded. The stage's own entry must exist, since at()
    // throws without it.
    return records.contains(FacilityKeys::KidsRide01) && records.at(FacilityKeys::KidsRide01).Level > 0;
}

} // namespace

// The pooled popup outlives every stage, and must never become the singleton.
void SnsPopUp::OnCreate() {
    if (!allSnsPopupUI) Singleton::OnCreate();
}

SnsPopUp::PerNetwork<bool> SnsPopUp::followClickBool() {
    return {Followed(SnsType::Youtube), Followed(SnsType::Tiktok), Followed(SnsType::Instagram)};
}

bool SnsPopUp::AllFollowBoolCheck() { return std::ranges::all_of(kNetworks, Followed); }

bool SnsPopUp::HasPage(SnsType network) { return !AddressOf(network).empty(); }

bool SnsPopUp::AnyRewardLeft() { return std::ranges::any_of(kNetworks, IsOffered); }

void SnsPopUp::ShowIfItHasAPage(SnsType network, const ui::Button& button) {
    // Each button stands on a line of its own, with the network's name and reward.
    const Ref<Node> line = button.GetNode().Parent();
    (line ? *line : button.GetNode()).SetActive(HasPage(network));
}

void SnsPopUp::BtnInit(SnsBtn& snsbtn, Node& reddoticon) {
    snsBtn = snsbtn;
    reddotIcon = reddoticon;
    RefreshDot();
}

void SnsPopUp::RefreshDot() const {
    // This only ever hides the dot. It stays while at least one network has a page that is not yet
    // followed.
    if (reddotIcon && !AnyRewardLeft()) reddotIcon->SetActive(false);
}

void SnsPopUp::SnsPopUpSetting() {
    // Without a page the button would offer rewards that nothing can pay.
    if (std::ranges::none_of(kNetworks, HasPage)) {
        snsBtn->GetNode().SetActive(false);
        return;
    }
    if (AnyRewardLeft()) snsBtn->SetSpawnSnsUI();
    if (IsFirstRideUpgraded()) return;

    // Until the first ride is upgraded the button stays hidden, and filling that ride's pad brings
    // it back. Where the pad is not found, the button is left as it is, as nothing would show it
    // again.
    const Ref<MoneyTrigger> gate =
        TriggerManager::Instance().FindPad(TriggerKeyOf(FacilityKeys::KidsRide01, TriggerType::_Lv1));
    if (!gate) return;
    gate->_triggeronFullFilled.Subscribe(*this, [this](const std::string&) { snsBtn->GetNode().SetActive(true); });
    snsBtn->GetNode().SetActive(false);
}

void SnsPopUp::ShowPanel(Node& panel) {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    // Exactly one of the two panels is left active, which CloseBtn relies on to know which one to
    // close.
    allSnsPopupUI->SetActive(allSnsPopupUI == &panel);
    setSnsPopupUI->SetActive(setSnsPopupUI == &panel);
    GetNode().SetActive(true);
}

void SnsPopUp::AllSnsPopupUI_Init() {
    ShowPanel(*allSnsPopupUI);
    for (const SnsType network : kNetworks) {
        const ui::Button& button = *followBtn.at(IntOf(network));
        ShowIfItHasAPage(network, button);
        // The picture needs no way back, since nothing here clears a follow flag.
        if (Followed(network)) PictureOf(button).sprite = complateLink_sprite;
    }
}

void SnsPopUp::SetSnsPopupUI_Init() {
    ShowPanel(*setSnsPopupUI);
    // The popup is pooled and keeps its handlers between openings. Without clearing them, one
    // press would also run those of earlier offers. It comes before the search, so with nothing to
    // offer the button does nothing.
    setSnsPopupUI_Btn->onClick.Clear();
    UIIndicator::PopUpUI_Open(*setSnsPopupUI);

    // Takes the first network in kNetworks order that has a page and is not followed; with the
    // first one followed, the offer moves on to the next that qualifies.
    const auto offered = std::ranges::find_if(kNetworks, IsOffered);
    if (offered == kNetworks.end()) return;
    // The network is captured by value because the iterator is gone when the press comes.
    setSnsPopupUI_Btn->onClick.Subscribe(*this, [this, network = *offered] {
        AllSnsPopUpClick_Btn(network, setSnsPopupUI_Btn, true);
        CloseBtn();
    });
    setSnsPopupUI_bg_Image->sprite = setSnsPopupUI_bg_Sprite.at(IntOf(*offered));
    setSnsPopupUI_title_Image->sprite = setSnsPopupUI_title_Sprite.at(IntOf(*offered));
}

void SnsPopUp::SNSPopUpUIBTNPush(SnsType type) { AllSnsPopUpClick_Btn(type, followBtn.at(IntOf(type)), false); }

Task SnsPopUp::AllSnsPopUpClick_Btn(SnsType type, Ref<ui::Button> targetBTN, bool forciblySNSPopup) {
    // A page that fails to open pays nothing and leaves the flag unset, so the player can try
    // again.
    if (!URL_Move(type)) co_return;
    if (!Followed(type)) {
        // Flag, money and save all come before the wait for the flying coins, so closing the popup
        // during the animation cannot lose the reward. A later press finds the flag set and just
        // opens the page.
        Followed(type) = true;
        DataManager::user().AddMoney(getmoney);
        DataManager::SaveUser_Data(false);
        co_await UIIndicator::Instance().MoneyMoveToUI(getmoney, targetBTN->GetNode());
        // The single offer's button is shared by all networks, so it keeps its picture; only a
        // line of the list is marked as done.
        if (!forciblySNSPopup) PictureOf(*targetBTN).sprite = complateLink_sprite;
    }
    // The popup that runs this may be the pooled one, which has no dot of its own; BtnInit gave it
    // to the singleton.
    Instance().RefreshDot();
}

bool SnsPopUp::URL_Move(SnsType snsType) {
    const std::string address = AddressOf(snsType);
    // No panel offers such a page, but a follow may have been asked for before the address went.
    if (address.empty()) return false;
    if (Use<Device>().OpenUrl(address)) return true;
    LogError("Error opening URL: {}", address);
    return false;
}

void SnsPopUp::CloseBtn() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    UIIndicator::PopUpUI_CloseToReturn(GetNode(), allSnsPopupUI->IsActiveSelf() ? *allSnsPopupUI : *setSnsPopupUI);
}

} // namespace VELMODEV
