#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Qorn {

/// The popup of a new star level. The plain reward is in the wallet before it opens; tickets or a video triple it.
class LevelUp : public engine::Component {
public:
    /// The part that pops in.
    engine::Ref<engine::Node> popup;
    engine::Ref<engine::Node> _countinueButton;
    engine::Ref<engine::Node> _adsButton;
    engine::Ref<engine::Node> passTicketButton;
    engine::Ref<engine::ui::Label> _level_txt;
    engine::Ref<engine::ui::Label> _reword_txt;
    engine::Ref<engine::ui::Label> passTicketText;
    engine::Ref<engine::ui::Label> _continueText;
    engine::Ref<engine::ui::Image> nextAttractionImg;
    engine::Ref<engine::ui::Image> moneyimg;
    engine::Ref<engine::ui::Image> passTicketBTNImg;
    engine::Ref<engine::ui::Image> passTicketIconImg;
    engine::Ref<engine::Node> RewardTextObject;
    engine::Ref<engine::Node> RewardObject;

    /// Pays the plain reward of the level that the stage has just reached. It is in the wallet at once, so that it
    /// outlives a kill while the popup is up, but the money counter counts it only once the player has chosen how to
    /// take it.
    static void PayPlainReward();
    /// What of the wallet the player has not yet chosen how to take: the counter leaves it out.
    static float Unclaimed();

    void Init();
    void CountinueButton_click();
    void Pass_Click();
    void AD_Click();
    void AdComplete(bool result);
    void MultiplyReward();
    void Close();
    /// Whether the reward had been claimed. It is afterwards.
    bool CheckIsClaimed();
    /// Flies the coins, then closes.
    engine::Task MoneyMoveAction(int getmoney);

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetButtonsInteractable(bool on);
    /// Shows the three ways to take the reward, or, once one is chosen, none.
    void Offer(bool open);

    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> adsButton;
    engine::Ref<engine::ui::Button> ticketsButton;
    int _reward = 0;
    int _level = 0;
    int passticketCost = 0;
    bool isClaimed = false;
    std::string continueCaption;
    std::string rewardCaption;
};

} // namespace VELMODEV::Qorn
