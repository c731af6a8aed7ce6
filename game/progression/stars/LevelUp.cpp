#include "game/progression/stars/LevelUp.h"

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/storage/FileStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/analytics/FunnelEvent.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/MoneyUI.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "game/ui/map/UI_MapBTN.h"
#include "game/ui/settings/SnsPopUp.h"

namespace VELMODEV::Qorn {

using namespace engine;

namespace {

constexpr int kMultiplier = 3;
constexpr int kFanfareDelayMs = 280;
/// From the last coin's launch until the first has come down: a coin flies for at most half a second.
constexpr float kCoinsLandSeconds = 0.4f;
/// Over the reward of a park's top level, which is paid into the next park's wallet and not into this one.
constexpr auto kNextParkCaption = "FOR YOUR NEXT PARK";

bool StageIsComplete() { return DataManager::user().StageLevel() >= GameInfo::SelectedStageSetting().MaxLevel; }

bool GameIsComplete() { return StageIsComplete() && DataManager::user().SelectedStage == kStages.back(); }

/// The last level's reward is the next stage's first money.
Stage RewardedStage() {
    return static_cast<Stage>(IntOf(DataManager::user().SelectedStage) + (StageIsComplete() ? 1 : 0));
}

/// The coin of the stage that the reward is paid to.
std::string RewardCoin() { return UIPopUpMoney::SpriteOf(RewardedStage()); }

int Reward() { return GameInfo::SelectedStageSetting().LevelInfo.at(DataManager::user().StageLevel()).RewardMoney; }

/// The plain reward in this stage's wallet while its popup waits for a choice.
struct UnclaimedReward {
    float amount = 0;
};

/// The choice is made: the counter shows the whole wallet.
void Claim() {
    if (std::exchange(PerRun<UnclaimedReward>().amount, 0.0f) == 0) return;
    if (const auto counters = MoneyUI::Existing()) counters->UpdateUIMoney();
}

/// Brings what the player has had of the reward from `paid` up to `total`.
void PayOut(int paid, int total) {
    if (StageIsComplete()) {
        DataManager::user().SetNextStageMoney(RewardedStage(), total);
    } else {
        DataManager::user().AddMoney(total - paid);
    }
}

} // namespace

void LevelUp::PayPlainReward() {
    if (GameIsComplete()) return;
    if (!StageIsComplete()) PerRun<UnclaimedReward>().amount = static_cast<float>(Reward());
    PayOut(0, Reward());
}

float LevelUp::Unclaimed() { return RunStore::Exists() ? PerRun<UnclaimedReward>().amount : 0; }

void LevelUp::OnCreate() {
    continueButton = _countinueButton->Get<ui::Button>();
    adsButton = _adsButton->Get<ui::Button>();
    ticketsButton = passTicketButton->Get<ui::Button>();
    continueCaption = _continueText->Text();
    rewardCaption = RewardTextObject->Get<ui::Label>()->Text();
}

void LevelUp::OnEnable() {
    isClaimed = false;
    _countinueButton->SetActive(true);
    SetButtonsInteractable(true);
}

void LevelUp::Init() {
    auto& sprites = ResourcesPoolingManager::Instance();
    SoundManager::PlaySFXOneShotDelay(SFX::SE_LevelUp, kFanfareDelayMs);
    UIIndicator::PopUpUI_Open(popup);
    _level = DataManager::user().StageLevel();
    _level_txt->SetText(std::to_string(_level));
    nextAttractionImg->sprite = sprites.GetSprite(fmt::format("NextAttraction_Level{}", _level));

    const bool rewarded = !GameIsComplete();
    for (const Ref<Node>& part : {RewardTextObject, RewardObject, _adsButton, passTicketButton})
        part->SetActive(rewarded);
    _continueText->SetText(rewarded ? continueCaption : "OKAY");
    if (!rewarded) return;

    RewardTextObject->Get<ui::Label>()->SetText(StageIsComplete() ? kNextParkCaption : rewardCaption);
    _reward = Reward();
    _reword_txt->SetText(ExtensionMethods::Convert(_reward));
    moneyimg->sprite = sprites.GetSprite(RewardCoin());
    passticketCost = RewardOffer::TicketPrice(PassTicketCostType::LevelUp);
    RewardOffer::DressTicketButton(passticketCost, passTicketText, passTicketBTNImg, passTicketIconImg);
}

bool LevelUp::CheckIsClaimed() { return std::exchange(isClaimed, true); }

void LevelUp::CountinueButton_click() {
    if (CheckIsClaimed()) return;
    if (GameIsComplete()) {
        Close();
        return;
    }
    Offer(false);
    Claim();
    TriggerManager::Instance().LockTrigger_Check();
    MoneyMoveAction(_reward);
}

void LevelUp::Pass_Click() {
    if (!RewardOffer::CanPayTickets(passticketCost) || CheckIsClaimed()) return;
    RewardOffer::PayTickets(passticketCost);
    MultiplyReward();
}

void LevelUp::AD_Click() {
    if (CheckIsClaimed()) return;
    // The card that the video leaves behind offers nothing while it waits for the video's answer; a video that earns
    // nothing gives it back whole.
    Offer(false);
    RewardOffer::ShowVideo(*this, RewardOffer::Placement::Levelup_Reword, [this](bool earned) { AdComplete(earned); });
}

void LevelUp::AdComplete(bool result) {
    if (result) {
        MultiplyReward();
    } else {
        isClaimed = false;
        Offer(true);
    }
}

void LevelUp::MultiplyReward() {
    Offer(false);
    const SaveGroup together;
    Claim();
    PayOut(_reward, kMultiplier * _reward);
    DataManager::SaveUser_Data(false);
    MoneyMoveAction(kMultiplier * _reward);
    TriggerManager::Instance().LockTrigger_Check();
}

Task LevelUp::MoneyMoveAction(int getmoney) {
    UIIndicator& hud = UIIndicator::Instance();
    // The coins fly from what was taken: three times the reward for a video or tickets.
    _reword_txt->SetText(ExtensionMethods::Convert(getmoney));
    // The last level's reward is the next stage's: its coins fly to the map, where that stage opens. No counter here
    // counts that stage's money, so the amount rises from the map as they land.
    if (StageIsComplete()) {
        const Ref<Node> map = hud._mapBtn->GetNode();
        co_await hud.MoneyMoveToUI(getmoney, moneyimg->GetNode(), map, RewardCoin());
        // The card goes now, as it does below the top; the figure waits for the coins on the HUD.
        UIManager& figures = UIManager::Instance();
        tween::DelayedCall(figures, kCoinsLandSeconds, [&figures, map, getmoney, stage = RewardedStage()] {
            if (map) figures.ShowTakings(*map, getmoney, stage);
        });
    } else {
        co_await hud.MoneyMoveToUI(getmoney, moneyimg->GetNode());
    }
    Close();
}

void LevelUp::Close() {
    UI_MapBTN& mapButton = UIIndicator::Instance()._mapBtn;
    ProductionManager& director = ProductionManager::Instance();
    // Should a lock sign have sent the camera to its area's pad meanwhile, that tour frees the player when it is back.
    Player::Instance().PlayerMove(true);
    director.tutorialPlay = true;
    mapButton.MapBtnOnOff(true);
    SnsPopUp::Instance().isSnsPopupwait = false;
    _countinueButton->SetActive(false);
    Claim();
    if (StageIsComplete() && !GameIsComplete()) {
        mapButton.MapAnimStart();
        FunnelEvent::EventLogAdd("LevelMax");
    }
    DataManager::SaveUser_Data(false);
    ObjectPool::Instance().ReturnObjectToPool(GetNode());
}

void LevelUp::SetButtonsInteractable(bool on) {
    continueButton->interactable = adsButton->interactable = ticketsButton->interactable = on;
}

void LevelUp::Offer(bool open) {
    // Once a way is chosen the card stays up, for the video's answer and the coins, with no button left on it: one
    // still in sight would take a press that does nothing, and the card would then go as if the press had closed it.
    for (const Ref<Node>& way : {_countinueButton, _adsButton, passTicketButton}) way->SetActive(open);
    SetButtonsInteractable(open);
}

} // namespace VELMODEV::Qorn
