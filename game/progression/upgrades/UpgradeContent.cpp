/*
 * Runs one upgrade row: it reads the stat's level and prices, draws the level cells, the price and
 * the two buttons, and carries out a purchase by stage money or by rewarded video. Level and
 * wallet are tested separately, by LevelChanged and MoneyChaned, and each stores its result before
 * the buttons are redrawn. Both purchases end in RaiseLevel, which raises the player's stat, reads
 * the level back and has the owning popup test the wallet again. Initialize has to run first,
 * since it supplies the owner, the top level and the prices.
 */
#include "game/progression/upgrades/UpgradeContent.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EnumNames.h"
#include "engine/storage/FileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/progression/upgrades/UpgradeUI.h"
#include "game/ui/hud/OfficePopUp.h"
#include "game/ui/hud/UIIndicator.h"

namespace VELMODEV {

using namespace engine;

void UpgradeContent::Initialize(UpgradeUI& owner) {
    upgradeUI = owner;
    maxLevel = GameInfo::GetUpgradeOfficeMaxLevel(upgradeType);
    upgradeCost = GameInfo::GetUpgradeOfficeCost(upgradeType);
    _enableMoneyIcon = ResourcesPoolingManager::Instance().GetSprite("Upgrade_MoneyIcon");
    // The level comes before the money, because MoneyChaned looks up the price by `level` and does
    // nothing once isMax is set.
    LevelChanged(upgradeType);
    MoneyChaned();
    InitTexts();
    InitImage();
}

void UpgradeContent::DisplayLevelState(int curLevel, int topLevel) {
    ExtensionMethods::ReturnChilds(levelState);
    for (int i = 0; i < topLevel; ++i) {
        Node& cell = ObjectPool::Instance().GetObjectFromPool("OfficeCell");
        cell.SetParent(levelState);
        cell.SetLocalScale(1).SetActive(true);
        // Cells 0 to curLevel - 1 are lit: level 2 of 5 gives two onSprite cells, then three
        // offSprite ones.
        cell.Get<ui::Image>()->sprite = i < curLevel ? onSprite : offSprite;
    }
}

void UpgradeContent::InitImage() {
    upgradeImage->sprite = ResourcesPoolingManager::Instance().GetSprite("Upgrade_" + NameOf(upgradeType) + "Image");
    upgradeUI->CheckAllReady();
}

void UpgradeContent::InitTexts() {
    std::string title = NameOf(upgradeType);
    // std::toupper is undefined for negative values other than EOF, so each character goes in as
    // unsigned.
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    titleText->SetText(std::move(title));
    ShowPrice();
}

void UpgradeContent::ShowPrice() {
    const int cost = GetRequiredCost();
    // isMax is tested first because the cost past the end of the price list is 0, which would read
    // as FREE at the top level.
    upgradeCostText->SetText(isMax ? "MAX" : cost == 0 ? "FREE" : ExtensionMethods::Convert(cost));
}

int UpgradeContent::GetRequiredCost() const {
    // With three prices, levels 0 to 2 pick entries 0 to 2, and level 3 costs 0.
    return level < std::ssize(upgradeCost) ? upgradeCost.at(static_cast<std::size_t>(level)) : 0;
}

void UpgradeContent::ChangeButtonState() {
    const bool usable = ButtonEnable();
    moneyUpgradeButton->interactable = usable;
    _moneyBg->sprite = usable ? _enableMoneyBg : _disMoneyBg;
    _moneyIcon->sprite = usable ? _enableMoneyIcon : _disMoneyIcon;
    AdButtonStateChange();
}

void UpgradeContent::AdButtonStateChange() {
    adsUpgradeButton->interactable = !isMax;
    _adBg->sprite = isMax ? _disAdBg : _enableAdBg;
    _adIcon->sprite = isMax ? _disAdIcon : _enableAdIcon;
    adCostText->SetText(isMax ? "MAX" : "FREE");
}

void UpgradeContent::LevelChanged(Upgrade upgraded) {
    if (upgraded != upgradeType) return;
    level = DataManager::stageData().upgradeOfficeData.GetLevel(upgradeType);
    // Sets isMax before ShowPrice reads it.
    IsMax(level >= maxLevel);
    DisplayLevelState(level, maxLevel);
    ShowPrice();
}

void UpgradeContent::MoneyChaned() {
    if (!isMax) IsEnoughMoney(DataManager::user().StageMoney() >= static_cast<float>(GetRequiredCost()));
}

void UpgradeContent::IsEnoughMoney(bool enough) {
    isEnoughMoney = enough;
    // Until the wallet and the level have each been tested once, ButtonEnable is false and the
    // money button is drawn disabled.
    checkMoney = true;
    ChangeButtonState();
}

void UpgradeContent::IsMax(bool max) {
    isMax = max;
    checkLevel = true;
    ChangeButtonState();
}

void UpgradeContent::OnClickUpgradeButton() {
    // A pad under the player may have drained the wallet since the button was lit.
    MoneyChaned();
    if (!ButtonEnable()) return;

    const SaveGroup together;
    SoundManager::PlaySFXOneShot(SFX::SE_UpgradeSuccess);
    // Pays before RaiseLevel moves `level` on. With prices 100 and 200 at level 0 this takes 100;
    // afterwards it would take 200.
    DataManager::user().UseMoney(GetRequiredCost());
    RaiseLevel();
    Player& player = Player::Instance();
    player._transportation->SetMaxIcon(player.GetObjectCount());
    DataManager::SaveUser_Data(false);
}

void UpgradeContent::OnClickAdButton() {
    using enum RewardOffer::Placement;
    SoundManager::PlaySFXOneShot(SFX::SE_UpgradeSuccess);
    const auto placement = upgradeType == Upgrade::Power ? Player_Power_Upgrade : Player_Speed_Upgrade;
    RewardOffer::ShowVideo(*this, placement, [this](bool earned) {
        // isMax is read when the result arrives, not at the click, so a row that is at its top by
        // then gains no level.
        if (!earned || isMax) return;
        RaiseLevel();
        UIIndicator::Instance().officePopUp->UpgradeAnimatorController();
    });
}

void UpgradeContent::RaiseLevel() {
    Player::Instance().PlayerStateLevelUp(upgradeType);
    LevelChanged(upgradeType);
    // The wallet and this row's price may both have changed, so the rows are tested again.
    upgradeUI->MoneyCheck();
}

} // namespace VELMODEV
