#include "game/progression/boost/UIBuff.h"

#include <fmt/core.h>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/TableRows.h"
#include "game/progression/boost/AdBuff.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/RVItem.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

using namespace engine;

namespace {

Sprite Named(const std::string& name) { return ResourcesPoolingManager::Instance().GetSprite(name); }

Sprite Icon(const std::string& name) {
    const auto& icons = UIIndicator::Instance().buffIconDic;
    return icons.contains(name) ? icons.at(name) : Named(name);
}

} // namespace

void UIBuff::OnCreate() {
    if (button) button->onClick.Subscribe(*this, [this] { ShowSubject(); });
}

Ref<Node> UIBuff::Subject() const {
    if (!data) return nullptr;
    if (data->rvType == RVItemType::MainPlaceRV) {
        const Ref<MainPlaceRv> plaza = MainPlaceRv::Instance();
        return plaza && plaza->trigger ? Ref<Node>(plaza->trigger->GetNode()) : nullptr;
    }
    if (data->rvType != RVItemType::Mascot) return nullptr;
    for (const Ref<RVItem>& pickup : TriggerManager::Instance().rvCreatPoint->moneyRVs) {
        if (pickup && pickup->rvItemType == RVItemType::Mascot && pickup->GetNode().IsActive())
            return pickup->GetNode();
    }
    return nullptr;
}

void UIBuff::SayWhenThePlazaBoostIsBack() {
    const Ref<UIBuff> rest = UIIndicator::Instance().RunningBuff(AdBuff::kRowName, MainPlaceRvList::CoolDown);
    if (rest) UIMessege::Explain(fmt::format(fmt::runtime(kBoostAgainIn), FormatTime(rest->TimeLeft())));
}

void UIBuff::ShowSubject() {
    if (data && data->rvType == RVItemType::MainPlaceRV && data->mainPlaceKey == MainPlaceRvList::CoolDown)
        SayWhenThePlazaBoostIsBack();
    // What the player rides is under their feet already: what it has left is what there is to find.
    if (data && data->rvType == RVItemType::Speed)
        UIMessege::Explain(fmt::format(fmt::runtime(kRideLastsFor), FormatTime(currentBuffTime)));
    if (!Subject() || !ProductionManager::Instance().mainCamera || visiting.IsRunning()) return;
    visiting = Visit();
}

Task UIBuff::Visit() {
    constexpr float kStaySeconds = 1;
    constexpr float kMoveSeconds = 0.75f;
    ProductionManager& director = ProductionManager::Instance();
    // A lesson goes on round a look of a moment; a popup, the opening's celebration or a worker's visit is let finish,
    // and a tour waits its turn in the camera.
    co_await Until([&director] { return director.tutorialPlay && director.staffCamMove; });
    // The mascot may have been met meanwhile.
    const Ref<Node> subject = Subject();
    if (subject) co_await director.mainCamera->CameraWork(kStaySeconds, kMoveSeconds, false, false, {subject});
    looked = looked || subject;
    // A mascot that the look showed is gone at the end of its time: the arrows lead there meanwhile, until the player
    // has come onto it.
    if (!subject || !data || data->rvType != RVItemType::Mascot) co_return;
    director.LeadTo(subject, [timer = Ref<UIBuff>(*this), subject] {
        return timer && timer->GetNode().IsActive() && timer->data && timer->data->rvType == RVItemType::Mascot &&
               timer->Subject() == subject && !timer->SubjectWaits();
    });
}

void UIBuff::Init(const RvItemSettingData& row) {
    data = &row;
    looked = false;
    GetNode().SetLocalScale(1);
    const bool plaza = row.rvType == RVItemType::MainPlaceRV;
    const bool coolingDown = plaza && row.mainPlaceKey == MainPlaceRvList::CoolDown;
    currentBuffTime = amountBuffTime = static_cast<float>(coolingDown ? row.PostUseRespawnTime : row.Duration);

    if (plaza) {
        SetMainPlaceRVUI(row.mainPlaceKey);
    } else {
        SetBasicTimerUI();
    }
    durationTimer = CountDown(coolingDown ? coolDownText : buffText);
}

bool UIBuff::SubjectWithinReach() const {
    // A look at it from the HUD, and a walk that turns and stops on the way, as a player's does. The camera's visit
    // that a tap asks for is that look: once it is over, only the walk is left.
    const float lookSeconds = looked ? 0.0f : 3.0f;
    constexpr float kWalkedOfTheWay = 0.75f;
    // Near enough to be in sight, and a step away.
    constexpr float kNear = 2.5f;
    if (!data || data->rvType != RVItemType::Mascot) return true;
    const Ref<Node> mascot = Subject();
    const Ref<Player> player = Player::Existing();
    if (!mascot || !player || player->movingSpeed() <= 0) return true;
    const float walk = WalkFromPlayer(mascot->Position());
    return walk <= kNear || currentBuffTime >= lookSeconds + walk / (player->movingSpeed() * kWalkedOfTheWay);
}

bool UIBuff::SubjectWaits() const {
    if (!data || data->rvType != RVItemType::Mascot) return false;
    const Ref<Node> mascot = Subject();
    const Ref<RVItem> pickup = mascot ? mascot->Get<RVItem>() : nullptr;
    return pickup && (pickup->isOffered || pickup->isClaimed || pickup->isReached);
}

Routine UIBuff::CountDown(Ref<ui::Label> label) {
    // The walk is measured a few times a second: the player moves little meanwhile.
    constexpr float kMeasureEvery = 0.25f;
    float measured = kMeasureEvery;
    while (currentBuffTime >= 0) {
        buffFill->fillAmount = amountBuffTime > 0 ? currentBuffTime / amountBuffTime : 0;
        currentBuffTime -= DeltaTime();
        // The park keeps a mascot that the player has come onto in time: so does its timer, at nought.
        if (currentBuffTime < 0 && SubjectWaits()) currentBuffTime = 0;
        label->SetText(FormatTime(currentBuffTime));
        // A mascot that the player can no longer reach before it goes is nothing to count down for them; they are
        // shown it again if they come near.
        if ((measured += DeltaTime()) >= kMeasureEvery) {
            measured = 0;
            GetNode().SetLocalScale(SubjectWithinReach() ? 1.0f : 0.0f);
        }
        co_await NextFrame();
    }
    UIIndicator::Instance().RemoveBuff(*data);
}

void UIBuff::StopBuff() {
    durationTimer.Stop();
    UIIndicator::Instance().RemoveBuff(*data);
}

std::string UIBuff::FormatTime(float timeInSeconds) {
    const int seconds = std::max(0, Truncate(timeInSeconds));
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void UIBuff::SetBasicTimerUI() {
    const bool mascot = data->rvType == RVItemType::Mascot;
    ShowParts(false, false);
    buffFill->sprite = Named(mascot ? "UI_Mascot_Timer_Full" : "UI_Rv_Ride_Timer_Full");
    buffImg->sprite = Icon(mascot ? data->icon.substr(0, data->icon.find('_')) + "_Image" : data->icon);
}

void UIBuff::SetMainPlaceRVUI(MainPlaceRvList key) {
    const bool coolingDown = key == MainPlaceRvList::CoolDown;
    ShowParts(coolingDown, !coolingDown);
    buffFill->sprite = Named(coolingDown ? "Ui_Main_AD_Black" : "UI_Rv_Ride_Timer_Full-1");
    if (coolingDown) return;
    buffImg->sprite = Icon(fmt::format("{}_st{}", NameOf(key), IntOf(DataManager::user().SelectedStage) + 1));
}

void UIBuff::ShowParts(bool coolingDown, bool doubling) {
    buffBg->GetNode().SetLocalScale(1);
    buffFill->GetNode().SetLocalScale(1);
    buffBg->sprite = Named(coolingDown ? "Ui_Main_AD" : "UI_Rv_Ride_Timer_black");
    buffText->GetNode().SetActive(!coolingDown);
    buffFrame->GetNode().SetActive(!coolingDown);
    buffImg->GetNode().SetActive(!coolingDown);
    coolDownText->GetNode().SetActive(coolingDown);
    X2Text->GetNode().SetActive(doubling);
}

} // namespace VELMODEV
