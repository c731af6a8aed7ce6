/*
 * Declares a card that shows one variant of a facility's next level and takes the player's preview
 * or confirmation. Init must run before the click handlers, since they rely on the facility,
 * chooser and index it stores.
 */
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/progression/upgrades/UISelector.h"

namespace VELMODEV::Component::UI {

/// One card of the variant chooser. A normal variant is free; a premium one costs a video or tickets.
class FacilityUpgradeUIContent : public engine::Component {
public:
    engine::Ref<engine::ui::Image> previewImage;
    engine::Ref<engine::ui::Image> moneyImage;
    engine::Ref<engine::ui::Label> increasedMoneyText;
    engine::Ref<engine::ui::Label> starPointText;
    // Decides the box sprite, whether the video and ticket widgets show, and whether confirming
    // completes at once or plays a video first.
    BuildingProductType producttype = BuildingProductType::Normal;
    engine::Ref<engine::ui::Label> passticketText;
    engine::Ref<engine::Node> passticketBTNTrf;
    engine::Ref<engine::ui::Image> adimg;
    engine::Ref<engine::ui::Image> passTicketBTNImg;
    engine::Ref<engine::ui::Image> passTicketIconImg;
    std::string premiumBoxImageName = "UpgradeSelect_Coin_Box_Purple";
    std::string normalBoxImageName = "UpgradeSelect_Coin_Box_Blue";

    void Init(Facility& facility, FacilityUpgradeUI& upgradeUI, int index, int getexp, UISelector selector);
    void SelectSetting(const std::string& preViewKey);

    void OnclickPreviewButton();
    void OnclickConfirmButton();
    void OnClickConfirmBTNPassTicket();
    void AdComplete(bool result);
    /// Closes the chooser and applies this card's variant.
    void Complete();

private:
    const BuildingData& Record() const;
    void LockChoice();

    engine::Ref<Facility> _facility;
    engine::Ref<FacilityUpgradeUI> chooser;
    // The card's own copy, though its references lead to the same images as the other cards'
    // copies.
    UISelector _selector;
    std::string _previewSpriteKey;
    // Counts from 0, and is -1 until Init.
    int _index = -1;
    int _getexp = 0;
    // Set by Init for premium cards only.
    int passCost = 0;
};

} // namespace VELMODEV::Component::UI
