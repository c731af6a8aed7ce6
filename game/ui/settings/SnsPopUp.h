#pragma once

#include <array>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Fwd.h"
#include "game/core/Singleton.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// Pays once for opening each of the maker's social pages. A page whose address is not set is offered nowhere.
///
/// The class has two roles. The stage's singleton keeps the daily wait and the HUD button; the pooled "UI_SNSPopUp"
/// carries the two panels.
class SnsPopUp : public Singleton<SnsPopUp> {
public:
    enum class SnsType { Youtube, Tiktok, Instagram };
    static constexpr std::array kNetworks{SnsType::Youtube, SnsType::Tiktok, SnsType::Instagram};
    static constexpr int kReward = 300;
    template <class T>
    using PerNetwork = std::array<T, kNetworks.size()>;

    /// Whether the daily popup may appear now.
    bool isSnsPopupwait = true;
    engine::CancelSource SnsPopUpcancellationtoken;
    int getmoney = kReward;
    engine::Ref<engine::Node> allSnsPopupUI;
    PerNetwork<engine::Ref<engine::ui::Button>> followBtn;
    engine::Sprite complateLink_sprite;
    /// The daily panel, which offers one network.
    engine::Ref<engine::Node> setSnsPopupUI;
    engine::Ref<engine::ui::Button> setSnsPopupUI_Btn;
    engine::Ref<engine::ui::Image> setSnsPopupUI_bg_Image;
    engine::Ref<engine::ui::Image> setSnsPopupUI_title_Image;
    PerNetwork<engine::Sprite> setSnsPopupUI_bg_Sprite;
    PerNetwork<engine::Sprite> setSnsPopupUI_title_Sprite;
    engine::Ref<engine::Node> reddotIcon;
    engine::Ref<SnsBtn> snsBtn;

    static PerNetwork<bool> followClickBool();
    static bool AllFollowBoolCheck();
    static bool HasPage(SnsType network);
    /// Whether some page can still be opened for a reward.
    static bool AnyRewardLeft();
    /// Shows a network's line in a panel only where its page can be opened.
    static void ShowIfItHasAPage(SnsType network, const engine::ui::Button& button);

    void BtnInit(SnsBtn& snsbtn, engine::Node& reddoticon);
    /// At stage start: begins the daily wait, and hides the HUD button until the first ride has been upgraded, or for
    /// good when no page can be opened.
    void SnsPopUpSetting();
    void StopPopupWaiting() { SnsPopUpcancellationtoken.Renew(); }
    void SnsPopUpBoolChange(bool issnspopup) { isSnsPopupwait = issnspopup; }
    bool SnsPopUpBoolCheck() const { return isSnsPopupwait; }

    void AllSnsPopupUI_Init();
    void SetSnsPopupUI_Init();
    void SNSPopUpUIBTNPush(SnsType type);
    /// Opens the page and, the first time, pays. `forciblySNSPopup` leaves the button's picture alone.
    engine::Task AllSnsPopUpClick_Btn(SnsType type, engine::Ref<engine::ui::Button> targetBTN, bool forciblySNSPopup);
    /// False when the page could not be handed to a browser.
    static bool URL_Move(SnsType snsType);
    void CloseBtn();

private:
    void OnCreate() override;

    void ShowPanel(engine::Node& panel);
    void RefreshDot() const;
};

} // namespace VELMODEV
