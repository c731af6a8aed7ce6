#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/core/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::UI {

/// One skin's card in the shop.
class UIShopContents : public engine::Component {
public:
    /// Tickets taken off the price for each video watched.
    int passTicketCost = 3;
    engine::Ref<UIShop> shop;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Label> requireText;
    std::string skinLayerName = "Player";
    std::string shopLayerName = "3DCam";
    /// The skin's id.
    int num = 0;

    // Shown while the skin is locked.
    engine::Ref<engine::Node> lockTextTrf;
    engine::Ref<engine::Node> lockMaskTrf;
    engine::Ref<engine::Node> lockIconTrf;
    engine::Ref<engine::Node> buyBTNTrf;
    // Shown once it is owned.
    engine::Ref<engine::Node> emptyTrf;
    engine::Ref<engine::Node> selectBTNTrf;
    // Shown while it is worn.
    engine::Ref<engine::Node> selectIcon;
    engine::Ref<engine::Node> selectedTooTrf;
    engine::Ref<engine::Node> checkTrf;

    /// Optional: a card need not offer the skin for money.
    engine::Ref<engine::ui::Button> buyMoneyBTN;
    engine::Ref<engine::Node> passTicketBTNTrf;
    engine::Ref<engine::ui::Button> buyDiaBTN;
    engine::Ref<engine::ui::Image> buyPassTicketBTNImg;
    engine::Ref<engine::ui::Image> costPassTicketBTNImg;
    engine::Ref<engine::ui::Label> costPassTicketBTNText;
    engine::Ref<engine::Node> videoBTNTrf;
    engine::Ref<engine::ui::Button> buyVideoBTN;
    engine::Ref<engine::ui::Image> buyVideoBTNImg;
    engine::Ref<engine::ui::Image> costVideoBTNImg;
    engine::Ref<engine::ui::Label> costVideoBTNText;
    engine::Sprite selectCanBuy_Video;
    engine::Sprite selectCantBuy_Gray;
    engine::Sprite selectCanBuy_PassTicket;

    void Initialize(int key, UIShop& owner);
    void Refresh();
    void AllContentsListRefresh();

    void PushBuyOnMoney();
    void PushBuyOnDiamond();
    void PushBuyOnVideo();
    /// Wears the skin if it is owned, and otherwise only shows it.
    void PushSelectBTN();
    /// A tap on the card only browses.
    void PushContentMainUIBTN();
    void Unlock();
    /// Makes the skin owned, without putting it on.
    void BuyReflesh();
    /// When this is not the centred card, scrolls to it and answers false.
    bool IsCenterBtn();

    void ChangePlayerSkin();
    void RefreshSkinInShop();

    /// Never below 0: more videos than the price asks for would otherwise add tickets.
    int TicketPrice() const;

private:
    bool IsOwned() const;
    bool IsWorn() const;
    bool IsStageLocked() const;
    bool CanBuyNow();
    void CountVideo();
    void TakeSelection();
    void RefreshPrices();

    const PlayerSkinData* skinData = nullptr;
};

} // namespace VELMODEV::UI
