#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"
#include "game/progression/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// The heads-up display of a stage, and the service through which the rest of the game uses it.
class UIIndicator : public Singleton<UIIndicator> {
public:
    /// The buttons that grey out together while a pad is being paid or the camera is away.
    std::vector<engine::Ref<UITriggeringActive>> uiBTNs;
    /// The column of the timers of running boosts, from its top. Each timer keeps its place in it for as long as it
    /// runs, `buffStep` below the one before: one that ends leaves a gap rather than moving those below it up, and the
    /// plaza's rest takes the place of its boost, a ride the place of the ride it replaces.
    engine::Ref<engine::Node> buffUITrf;
    float buffStep = 0;
    /// Parent of the flying coins.
    engine::Ref<engine::Node> moneyUITrf;
    engine::Ref<PopUpJoyStick> JoyStick;
    engine::Ref<UI_MapBTN> _mapBtn;
    engine::Ref<UIHireWorkerPopUp> _staff_Btn;
    engine::Ref<OfficePopUp> officePopUp;
    /// Starts disabled; enabling it gives the HUD its input.
    engine::Ref<engine::ui::EventSystem> eventSystem;
    engine::Ref<engine::ui::Label> _tutoraltext;
    engine::Ref<Status> _status;
    engine::Ref<UI2DArrow> _arrow2DObj;
    /// Where the coins fly to.
    engine::Ref<engine::Node> moneyBarUITrf;
    /// The ride-camera button.
    engine::Ref<engine::Node> CamChange;
    std::vector<engine::Sprite> buffIconSprs;
    std::map<std::string, engine::Sprite> buffIconDic;
    engine::Ref<Cheat> cheat;
    /// The skin-shop button.
    engine::Ref<engine::Node> uiSkinShop;
    engine::Sprite purpleBTNSpr;
    engine::Sprite grayBTNSpr;
    engine::Sprite grayIconSpr;
    engine::Sprite pupleIconSpr;
    engine::Ref<engine::Node> prevPopUpUI;
    engine::Ref<ConfirmUI> confirmUI;
    std::map<std::string, engine::Ref<UIBuff>> timerDictionary;
    std::string buffKey = "Buff";
    /// True when the user has *muted* the effects.
    bool isSFXOn = false;
    /// True when the user has *muted* the music.
    bool isBGMOn = false;
    int minMoneyObj = 2;
    int maxMoneyObj = 12;
    engine::Ref<UIShop> uiShop;

    /// Pops a popup in from nothing, and ends a closing animation that it may still be playing.
    static void PopUpUI_Open(engine::Node& popup);
    /// Shrinks `popup`, whose buttons stop answering at once, then returns `object` to the pool.
    static void PopUpUI_CloseToReturn(engine::Node& object, engine::Node& popup);
    void PopUpConfirmUI(std::function<void()> action, RVItem& rvItem, const RvItemSettingData& data, int money,
                        int rideType);

    /// Shows the timer of a boost and applies its effect. `name` is a key of the rewarded-item table.
    void CreateBuff(const std::string& name, MainPlaceRvList mainplace);
    /// The timer shown for a boost, or for the plaza's boost in that phase; none when it is not running.
    engine::Ref<UIBuff> RunningBuff(const std::string& name, MainPlaceRvList mainplace) const;
    /// Removes the timer and undoes the effect. Nothing happens when the boost is not running.
    void RemoveBuff(const RvItemSettingData& data);
    static int FindBuffValue(const RvItemSettingData& data);
    static int FindBuffValue_DollStaff(const RvItemSettingData& data);

    /// Sends coins from a widget to the money bar, and ends when the last has left. It credits nothing. Money that
    /// belongs to another stage shows that stage's coins and flies to `destination` instead.
    engine::Task MoneyMoveToUI(int moneyAmount, engine::Ref<engine::Node> targetPos,
                               engine::Ref<engine::Node> destination = {}, std::string sprite = {});

    /// False closes an open stage map; true does nothing.
    void MapBtn_OnOff(bool on);
    void MapBtn_AnimStart();
    void UIMoneyInit() {}
    static void SetJoyStick(PopUpJoyStick& joyStick);
    /// Ends a temporary mute of the effects, unless the user has muted them.
    void RestoreEffects() const;

    /// Takes the screen behind a HUD button from the pool. None while another is open or the stage is being left, so
    /// that two taps never open two.
    engine::Ref<engine::Node> TakeScreen(const std::string& templateName);
    void PushSettingBTN();
    void PushSNSPopUpBTN();
    void PushCamChangeBtn();
    void PushUIShopBTN();
    void PushWorkerOffice() {}

private:
    void OnCreate() override;
    void OnStart() override;

    void StopBuff(const std::string& key);
    /// The place in the column for a new timer of that row: the one of the timer it replaces, else the first free.
    std::size_t PlaceOfBuff(const std::string& key, const RvItemSettingData& row) const;
    void StopRideBoosts();
    void LaunchCoin(engine::Vec3 from, engine::Ref<engine::Node> destination, const std::string& sprite);
    static void CreatEffect();

    /// Seconds since the last coin left; overlapping flights share it.
    float timer = 0;
    engine::Ref<engine::Node> openScreen;
    /// The plaza's boost that is ending, whose place its rest takes.
    engine::Ref<UIBuff> passingOn;
};

} // namespace VELMODEV::Component::UI
