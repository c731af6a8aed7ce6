#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// One row of the office popup: a stat, its level, and the two ways to raise it.
class UpgradeContent : public engine::Component {
public:
    Enums::Upgrade upgradeType = Enums::Upgrade::None;
    engine::Ref<engine::ui::Image> upgradeImage;
    engine::Ref<engine::ui::Label> titleText;
    /// Holds the level cells and nothing else.
    engine::Ref<engine::Node> levelState;
    engine::Ref<engine::ui::Label> upgradeCostText;
    engine::Ref<engine::ui::Label> adCostText;
    engine::Ref<engine::ui::Button> moneyUpgradeButton;
    engine::Ref<engine::ui::Button> adsUpgradeButton;
    engine::Sprite _enableMoneyBg, _enableMoneyIcon;
    engine::Sprite _disMoneyBg, _disMoneyIcon;
    engine::Sprite _enableAdBg, _enableAdIcon;
    engine::Sprite _disAdBg, _disAdIcon;
    engine::Ref<engine::ui::Image> _moneyBg;
    engine::Ref<engine::ui::Image> _moneyIcon;
    engine::Ref<engine::ui::Image> _adBg;
    engine::Ref<engine::ui::Image> _adIcon;
    /// A level cell that is reached, and one that is not.
    engine::Sprite onSprite, offSprite;

    void Initialize(UpgradeUI& owner);
    void DisplayLevelState(int curLevel, int topLevel);
    void InitImage();
    void InitTexts();
    /// The price of the next level; 0 at the top.
    int GetRequiredCost() const;
    void ChangeButtonState();
    void AdButtonStateChange();
    void LevelChanged(Enums::Upgrade upgraded);
    void MoneyChaned();

    void OnClickUpgradeButton();
    void OnClickAdButton();

    bool IsEnoughMoney() const { return isEnoughMoney; }
    void IsEnoughMoney(bool enough);
    bool IsMax() const { return isMax; }
    void IsMax(bool max);
    /// Whether the money button can be used.
    bool ButtonEnable() const { return checkMoney && checkLevel && isEnoughMoney && !isMax; }

private:
    void RaiseLevel();
    void ShowPrice();

    engine::Ref<UpgradeUI> upgradeUI;
    /// Entry n is the price of leaving level n.
    std::vector<int> upgradeCost;
    int level = 0;
    int maxLevel = 5;
    bool checkMoney = false;
    bool checkLevel = false;
    bool isEnoughMoney = false;
    bool isMax = false;
};

} // namespace VELMODEV
