/*
 * Runs the HUD's boost timers, popups, button screens and flying coins. A boost goes in through
 * CreateBuff, which chooses its place in the column, stops what it replaces, applies its effect
 * and files its widget in timerDictionary; RemoveBuff takes that entry out again and undoes the
 * effect. Widgets, cards, coins and dust come from the object pool, so state left by an earlier
 * use has to be reset. Popups share one open and close animation, in which the canvas group's
 * blocksPointer also tells whether a card is already closing. The button screens pass through
 * TakeScreen, which remembers the last one in openScreen.
 */
#include "game/ui/hud/UIIndicator.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/TextRebuilder.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/rewards/ConfirmUI.h"
#include "game/progression/rewards/RVItem.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/UIPopUpMoney.h"
#include "game/ui/map/StageTravel.h"
#include "game/ui/map/UI_MapBTN.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/settings/UISetting.h"
#include "game/ui/shop/UIShop.h"
#include "game/ui/widgets/PopUpJoyStick.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

constexpr float kCoinSpacingSeconds = 0.02f;
constexpr float kCoinScale = 1.25f;
constexpr float kDustHeight = 0.3f;
constexpr float kDustSeconds = 1.5f;

// The phase is part of the key, so the paying and the cooling-down timer of one boost are separate
// entries; phase None leaves the bare name.
std::string KeyOfBuff(const std::string& name, MainPlaceRvList phase) {
    return phase == MainPlaceRvList::None ? name : fmt::format("{}_{}", name, NameOf(phase));
}

/// The group that lets taps pass through a popup while it closes.
ui::CanvasGroup& GroupOf(Node& popup) {
    const Ref<ui::CanvasGroup> group = popup.Get<ui::CanvasGroup>();
    return group ? *group : popup.Add<ui::CanvasGroup>();
}

// With no parent, the local scale of 1 is also the scale in the scene, whatever the pooled node
// hung under before.
void PlaceInScene(Node& node, Vec3 position) {
    node.SetParent(nullptr);
    node.SetPosition(position).SetLocalScale(1);
}

} // namespace

void UIIndicator::OnCreate() {
    Singleton::OnCreate();
    const auto& sprites = ResourcesPoolingManager::Instance();
    purpleBTNSpr = sprites.GetSprite("Purple_Btn");
    grayBTNSpr = sprites.GetSprite("Gray_Btn");
    grayIconSpr = sprites.GetSprite("Ticket_Icon_Gray");
    pupleIconSpr = sprites.GetSprite("Ticket_Icon");
    // The sound service outlives the stage, but the switches start on again.
    RestoreEffects();
    cheat->CheatInit();
}

void UIIndicator::OnStart() {
    // Where two icons share a name, emplace keeps the first.
    for (const Sprite& icon : buffIconSprs) buffIconDic.emplace(icon.Name(), icon);
    CamChange->SetActive(false);
    AdBuff::Instance().InitBuff();
    timerDictionary.clear();
}

void UIIndicator::PopUpUI_Open(Node& popup) {
    tween::KillAll(popup);
    // A close that was cut short has left this false; unless it is set again,
    // PopUpUI_CloseToReturn would take the card for one already closing and do nothing.
    GroupOf(popup).blocksPointer = true;
    popup.SetLocalScale(0);
    // A card whose buttons are still moving is easy to miss: it grows in as quickly in a window whose frames come
    // slowly, and its buttons answer a tap while it grows, as the player aims at the card they see coming up.
    ui::GrowingIn::Begin(popup, kOne);
    // Overshoots to 1.15 and settles at 1, 0.45 seconds in all.
    tween::Sequence(popup)
        .Append(tween::Scale(popup, 1.15f, 0.25f))
        .Append(tween::Scale(popup, 1, 0.2f))
        .OnComplete([card = Ref(popup)] { ui::GrowingIn::End(*card); })
        .InWallTime();
}

void UIIndicator::PopUpUI_CloseToReturn(Node& object, Node& popup) {
    ui::CanvasGroup& group = GroupOf(popup);
    // False means a close is under way, so a second call neither restarts the animation nor
    // returns the object twice.
    if (!group.blocksPointer) return;
    group.blocksPointer = false;
    tween::KillAll(popup);
    // The opening sequence ends this only when it completes, so a card closed while still growing
    // needs it ended here.
    ui::GrowingIn::End(popup);
    tween::Sequence(popup)
        .Append(tween::Scale(popup, 1.2f, 0.1f))
        .Append(tween::Scale(popup, 0, 0.2f))
        .OnComplete([object = Ref(object), group = Ref(group)] {
            // Restored before the object goes back, as the pool may hand the same card out again.
            group->blocksPointer = true;
            ObjectPool::Instance().ReturnObjectToPool(*object);
        });
}

void UIIndicator::PopUpConfirmUI(std::function<void()> action, RVItem& rvItem, const RvItemSettingData& data, int money,
                                 int rideType) {
    ObjectPool& pool = ObjectPool::Instance();
    if (prevPopUpUI) pool.ReturnObjectToPool(*prevPopUpUI);
    prevPopUpUI = pool.GetObjectFromPool("UI_RVPopUp");
    confirmUI = pool.FindComponent<ConfirmUI>(prevPopUpUI);
    confirmUI->Init(std::move(action), rvItem, data, money, rideType);
    PopUpUI_Open(*confirmUI->popup);
}

// A timer with the same key, or another ride when the row is a ride, gives up its place to the new
// one; otherwise the lowest free place is taken. The caller must ask before it stops the old
// timer, whose entry holds the place.
std::size_t UIIndicator::PlaceOfBuff(const std::string& key, const RvItemSettingData& row) const {
    // The ending timer has already left timerDictionary, so its place can only be learned from
    // passingOn. Rows are compared by address, which works because both sides refer to the row in
    // the table itself.
    if (passingOn && passingOn->data == &row) return passingOn->place;
    std::vector<bool> taken;
    const auto take = [&taken](std::size_t place) {
        taken.resize(std::max(taken.size(), place + 1));
        taken[place] = true;
    };
    for (const auto& [running, widget] : timerDictionary) {
        if (!widget || !widget->data) continue;
        const bool bothRides = row.rvType == RVItemType::Speed && widget->data->rvType == RVItemType::Speed;
        if (running == key || bothRides) return widget->place;
        take(widget->place);
    }
    if (passingOn) take(passingOn->place);
    // With places 0 and 2 taken this gives 1; with 0 and 1 taken the search runs off the end and
    // gives 2; with none taken it gives 0.
    return static_cast<std::size_t>(std::ranges::find(taken, false) - taken.begin());
}

void UIIndicator::CreateBuff(const std::string& name, MainPlaceRvList mainplace) {
    RvItemSettingData& row = GameInfo::RvItemSetting().at(name);
    // Read before the stops below, which remove the entry that the place is taken from.
    const std::size_t place = PlaceOfBuff(KeyOfBuff(name, mainplace), row);
    StopBuff(KeyOfBuff(name, mainplace));
    // Earlier rides end before the new effect is applied: RemoveBuff puts itemSpeed back to 1 and
    // would otherwise wipe out the new speed.
    if (row.rvType == RVItemType::Speed) StopRideBoosts();

    Node& widget = ObjectPool::Instance().GetObjectFromPool(buffKey);
    widget.SetParent(buffUITrf);
    widget.ResetLocalPose().SetActive(true);
    if (const Ref<ui::RectTransform> rect = widget.Get<ui::RectTransform>(); rect && buffStep > 0) {
        // Place 2 with a step of 50 lies at -100 from the top of the column.
        rect->Place(ui::At(ui::kTop, {0, -static_cast<float>(place) * buffStep}, rect->SizeDelta()));
    }
    // A timer that gave way the last time it was shown starts whole.
    if (const Ref<ui::CanvasGroup> group = widget.Get<ui::CanvasGroup>()) {
        group->alpha = 1;
        group->blocksPointer = true;
    }

    // Kept on the shared table row because RemoveBuff, which is given only the row, reads the
    // phase from it to rebuild the key.
    if (mainplace != MainPlaceRvList::None) row.mainPlaceKey = mainplace;
    if (row.rvType == RVItemType::MainPlaceRV && mainplace == MainPlaceRvList::Dollars) {
        AdBuff::Instance().ApplyUpgradeIncome();
    } else if (row.rvType == RVItemType::Speed) {
        CreatEffect();
        Player::Instance().itemSpeed = row.Speedmultiplier;
        Player::Instance().PlayerSpeedSetting();
    }

    if (const Ref<UIBuff> countdown = widget.Get<UIBuff>()) {
        countdown->place = place;
        // Filed under the row's nameKey, as RemoveBuff looks it up, while RunningBuff searches by
        // the caller's name; the table key and nameKey must therefore agree.
        timerDictionary[KeyOfBuff(row.nameKey, mainplace)] = countdown;
        countdown->Init(row);
    }
    TextRebuilder::LayoutRootRebuild(*buffUITrf);
}

Ref<UIBuff> UIIndicator::RunningBuff(const std::string& name, MainPlaceRvList mainplace) const {
    const auto running = timerDictionary.find(KeyOfBuff(name, mainplace));
    return running == timerDictionary.end() ? nullptr : running->second;
}

void UIIndicator::StopBuff(const std::string& key) {
    const auto running = timerDictionary.find(key);
    if (running == timerDictionary.end()) return;
    // The widget has the HUD remove it, and with it this entry.
    Ref(running->second)->StopBuff();
}

// The player has one ride and one speed, so a boost that ran on would take its successor's with it when it ended.
void UIIndicator::StopRideBoosts() {
    // Walks the table rather than timerDictionary, because StopBuff erases from the latter and
    // would invalidate the loop's iterator.
    for (const auto& [name, row] : GameInfo::RvItemSetting()) {
        if (row.rvType == RVItemType::Speed) StopBuff(row.nameKey);
    }
}

void UIIndicator::RemoveBuff(const RvItemSettingData& data) {
    // Copied out before CreateBuff below writes the next phase to the row, which may be the very
    // one that data refers to.
    const MainPlaceRvList phase = data.rvType == RVItemType::MainPlaceRV ? data.mainPlaceKey : MainPlaceRvList::None;
    // Taking the entry out first makes a repeated call for the same boost return without undoing
    // its effect twice.
    const auto running = timerDictionary.extract(KeyOfBuff(data.nameKey, phase));
    if (!running) return;

    if (phase == MainPlaceRvList::CoolDown) {
        GameInfo::RvItemSetting().at(data.nameKey).mainPlaceKey = MainPlaceRvList::None;
        AdBuff::Instance().EndCoolDown();
    } else if (phase == MainPlaceRvList::Dollars) {
        AdBuff::Instance().EndBuff();
        // Lends the ending timer's place to the cool-down that follows, for the length of this one
        // call.
        passingOn = running.mapped();
        CreateBuff(data.nameKey, MainPlaceRvList::CoolDown);
        passingOn = nullptr;
    } else if (data.rvType == RVItemType::Speed) {
        Player& player = Player::Instance();
        player.itemSpeed = 1;
        player.PlayerSpeedSetting();
        CreatEffect();
        player.rideState = RideState::None;
        player.SetAnimState();
        player.objShaker->HolderSet();
    }
    // Returned last: while the old widget is still out, the pool cannot hand it to the cool-down
    // timer created above, and its place stays readable.
    ObjectPool::Instance().ReturnObjectToPool(running.mapped()->GetNode());
}

// Matches nameKey against the enumerator names of RideState; a name that fits none gives 0.
int UIIndicator::FindBuffValue(const RvItemSettingData& data) {
    return IntOf(EnumNamed<RideState>(data.nameKey).value_or(RideState{}));
}

int UIIndicator::FindBuffValue_DollStaff(const RvItemSettingData& data) {
    return IntOf(EnumNamed<DollState>(data.nameKey).value_or(DollState{}));
}

// The dust is left in the scene at the spot where the player stood, not attached to them, and goes
// back to the pool after kDustSeconds.
void UIIndicator::CreatEffect() {
    ObjectPool& pool = ObjectPool::Instance();
    Node& dust = pool.GetObjectFromPool("ItemDust");
    PlaceInScene(dust, Player::Instance().GetNode().Position() + kUp * kDustHeight);
    dust.SetActive(true);
    pool.ReturnObjectToPool(dust, kDustSeconds);
}

Task UIIndicator::MoneyMoveToUI(int moneyAmount, Ref<Node> targetPos, Ref<Node> destination, std::string sprite) {
    // Read before the first wait, so the coins leave from this spot even if the widget moves or is
    // reused meanwhile.
    const Vec3 start = targetPos->Position();
    if (!destination) destination = moneyBarUITrf;
    if (sprite.empty()) sprite = UIPopUpMoney::sprName();
    // The count only hints at the sum: 5000 sends 12 coins, 5 sends 5, and 1 or even 0 sends 2.
    // minMoneyObj must not exceed maxMoneyObj, or the clamp is undefined.
    for (int coins = std::clamp(moneyAmount, minMoneyObj, maxMoneyObj); coins > 0; --coins) {
        // At 60 frames a second one frame adds about 0.017, so a coin leaves every second frame.
        // The timer restarts from 0 rather than keeping the remainder, so a single run sends at
        // most one coin a frame however slow the frames are.
        while (timer < kCoinSpacingSeconds) {
            timer += DeltaTime();
            co_await NextFrame();
        }
        timer = 0;
        LaunchCoin(start, destination, sprite);
    }
}

void UIIndicator::LaunchCoin(Vec3 from, Ref<Node> destination, const std::string& sprite) {
    Node& coin = ObjectPool::Instance().GetObjectFromPool("UI_Money");
    if (const Ref<ui::Image> picture = coin.Get<ui::Image>()) {
        picture->sprite = ResourcesPoolingManager::Instance().GetSprite(sprite);
    }
    coin.SetParent(moneyUITrf);
    // Switched on only after its picture, parent and pose are set, so that a reused coin does not
    // show its previous ones.
    coin.SetLocalScale(kCoinScale).SetPosition(from).SetActive(true);
    ExtensionMethods::MoveInRandomArcUI(coin, destination, true);
}

void UIIndicator::MapBtn_OnOff(bool on) { _mapBtn->MapBtnOnOff(on); }

void UIIndicator::MapBtn_AnimStart() { _mapBtn->MapAnimStart(); }

void UIIndicator::SetJoyStick(PopUpJoyStick& joyStick) { Instance().JoyStick = joyStick; }

void UIIndicator::RestoreEffects() const {
    if (!isSFXOn) SoundManager::Instance().Mute(false);
}

Ref<Node> UIIndicator::TakeScreen(const std::string& templateName) {
    // openScreen is not cleared when a screen closes; one that is no longer active counts as
    // closed.
    if ((openScreen && openScreen->IsActive()) || StageTravel::IsUnderWay()) return nullptr;
    openScreen = ObjectPool::Instance().GetObjectFromPool(templateName);
    return openScreen;
}

void UIIndicator::PushSettingBTN() {
    const Ref<Node> screen = TakeScreen("UI_Settings");
    if (!screen) return;
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    PlaceInScene(*screen, Player::Instance().GetNode().Position());
    screen->SetActive(true);
    UISetting& settings = *screen->Get<UISetting>();
    settings.InitPopUp();
    PopUpUI_Open(*settings.popup);
}

void UIIndicator::PushSNSPopUpBTN() {
    const Ref<Node> screen = TakeScreen("UI_SNSPopUp");
    if (!screen) return;
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    PlaceInScene(*screen, kZero);
    SnsPopUp& social = *screen->Get<SnsPopUp>();
    social.AllSnsPopupUI_Init();
    PopUpUI_Open(*social.allSnsPopupUI);
}

void UIIndicator::PushCamChangeBtn() { Player::Instance().PlayerRideCamChange(); }

// Unlike the settings and social screens, the shop is neither placed in the scene nor popped in
// here; it is switched on and then initialized.
void UIIndicator::PushUIShopBTN() {
    const Ref<Node> screen = TakeScreen("UIShop");
    if (!screen) return;
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic, true);
    uiShop = screen->Get<UIShop>();
    screen->SetActive(true);
    uiShop->Initialize();
}

} // namespace VELMODEV::Component::UI
