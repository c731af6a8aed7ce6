#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/characters/AnimStates.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The popup that sells a pickup's reward for a video or for tickets.
class ConfirmUI : public engine::Component {
public:
    engine::Ref<engine::Node> popup;
    engine::Ref<engine::ui::Label> titleTxt;
    engine::Ref<engine::ui::Label> titleShadowTxt;
    engine::Ref<engine::ui::Label> moneyValueText;
    engine::Ref<engine::ui::Label> speedValueText;
    engine::Ref<engine::ui::Label> passTicketText;
    engine::Ref<engine::ui::Image> valueImg;
    engine::Ref<engine::ui::Image> frameImg;
    engine::Ref<engine::ui::Image> durationImg;
    engine::Ref<engine::Node> moneyTrf;
    engine::Ref<engine::Node> speedTrf;
    engine::Ref<engine::Node> dollTrf;
    engine::Ref<engine::ui::Button> cancelBTN;
    engine::Ref<engine::ui::Button> confirmBTN;
    engine::Ref<engine::ui::Button> passTicketBTN;
    engine::Ref<engine::ui::Image> passTicketBTNImg;
    engine::Ref<engine::ui::Image> passTicketIconImg;
    std::string blueFrameKey = "Rv_Popup_Bg_Blue";
    std::string skyFrameKey = "Rv_Popup_Bg_Sky";
    engine::Ref<RVItem> RvItem;

    /// Fills and shows the popup. `delegate` gives the reward.
    void Init(std::function<void()> delegate, RVItem& rvItem, const RvItemSettingData& val, int getMoney, int ridetype);
    void Confirm();
    void ConfirmPassTicket();
    void Cancel();
    void ReturnPoolUI();

private:
    void OnDisable() override;
    bool CanClaim() const;
    void GiveReward();
    /// A claimed offer's buttons go, from the tap until the popup has gone: in sight, one would take a press that does
    /// nothing while the video answers, and the popup would then close as if that press had closed it.
    void ShowClaimed(bool claimed);

    std::function<void()> buttonAction;
    RVItemType rvItemType = RVItemType::None;
    RideState rideType = RideState::None;
    int passticketCost = 0;
    bool closing = false;
};

} // namespace VELMODEV
