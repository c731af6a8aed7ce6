/*
 * Shows the stage's star points on a two-layer gauge and turns a full gauge into a new level. A
 * change in the user data reaches `CatchUp`, which starts `Animate`; each pass fills the gauge
 * and, if a level was due, raises it and waits for its popup to close. Flying stars are a separate
 * coroutine that shares only `starsArriveAt` with the gauge, which holds the front bar back until
 * then. At the top level the gauge stands full and reads MAX.
 */
#include "game/progression/stars/Status.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/storage/FileStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/settings/SnsPopUp.h"

namespace VELMODEV {

using namespace engine;

namespace {

/// Of the whole gauge, per second.
constexpr float kFillSpeed = 0.5f;
/// In canvas units.
constexpr float kRingRadius = 100;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBurstSeconds = 0.7f;
constexpr float kHomingSeconds = 0.8f;

float PointsFraction() {
    // A maximum of zero is treated as 1 to avoid dividing by it, and surplus points stop at a full
    // bar: 130 of 100 gives 1.
    const User& user = DataManager::user();
    return Clamp01(static_cast<float>(user.StagePoint()) / static_cast<float>(std::max(1, user.StageMaxPoint())));
}

/// Moves a bar one frame's worth; false once it is there.
bool Approach(ui::Image& bar, float target) {
    if (bar.fillAmount == target) return false;
    const float step = kFillSpeed * DeltaTime();
    // The clamp lands exactly on the target once it is within a step, which is what lets the
    // equality test above end the loops. At 0.5 per second, an empty bar takes two seconds to
    // fill.
    bar.fillAmount = std::clamp(target, bar.fillAmount - step, bar.fillAmount + step);
    return true;
}

} // namespace

void Status::OnStart() {
    if (MaxLevel()) {
        UpdateLevelText();
        return;
    }
    Text_Check();
    Gauge_Check();
    // The callback holds a `Ref`, so a change that comes after the gauge has gone is ignored.
    DataManager::user().OnValueChanged = [gauge = Ref<Status>(this)] {
        if (gauge) gauge->CatchUp();
    };
}

bool Status::MaxLevel() const { return DataManager::user().StageLevel() >= GameInfo::SelectedStageSetting().MaxLevel; }

bool Status::IsLevelDue() const {
    return !MaxLevel() && DataManager::user().StagePoint() >= DataManager::user().StageMaxPoint();
}

void Status::OnUpdate() {
    if (!_comingtxt) return;
    // Points earned but not yet counted on screen: with 37 in the user data and 30 shown, the
    // label reads +7. Without a count, as at the top level, it stays hidden.
    const int coming = counted ? DataManager::user().StagePoint() - *counted : 0;
    _comingtxt->GetNode().SetActive(coming > 0);
    if (coming > 0) _comingtxt->SetText(fmt::format("+{}", coming));
}

void Status::ShowCount(int points) {
    counted = points;
    _currentexp_txt->SetText(ExtensionMethods::Convert(points));
}

void Status::Text_Check() {
    const User& user = DataManager::user();
    counted = user.StagePoint();
    _currentexp_txt->SetText(std::to_string(user.StagePoint()));
    _maxexp_txt->SetText(std::to_string(user.StageMaxPoint()));
    _StarLevel->SetText(std::to_string(user.StageLevel()));
}

void Status::Gauge_Check() { _frontbar->fillAmount = _behindbar->fillAmount = PointsFraction(); }

void Status::UpdateLevelText() {
    counted.reset();
    _currentexp_txt->SetText("");
    _maxexp_txt->SetText("");
    _StarLevel->SetText(std::to_string(GameInfo::SelectedStageSetting().MaxLevel));
    _slide_txt->SetText("MAX");
    _frontbar->fillAmount = _behindbar->fillAmount = 1;
}

void Status::StarPointProduction(Node& FaciltyTransform, int getexp) {
    if (getexp <= 0) return;
    // The points are credited before the stars fly, so they do not depend on the animation
    // finishing.
    DataManager::user().GetStarPoint(getexp);
    FlyStars(FaciltyTransform, getexp);
}

void Status::FlyStars(Node& from, int count) {
    if (count <= 0) return;
    SoundManager::PlaySFXOneShot(SFX::SE_StarArrived_v1);
    LaunchStars({Vec2{Camera::Main()->WorldToScreen(from.Position())}, 0}, count);
}

Routine Status::LaunchStars(Vec3 start, int count) {
    // When the first star lands, 0.7 + 0.8 = 1.5 seconds from now. Later stars start a frame apart
    // and land after it, and a new launch moves the time on.
    starsArriveAt = GameTime() + kBurstSeconds + kHomingSeconds;
    for (int i = 0; i < count; ++i) {
        Node& star = ObjectPool::Instance().GetObjectFromPool("MoveStar");
        star.SetParent(_starLoc);
        star.SetPosition(start).SetLocalScale(0).SetActive(true);

        // Spreads the stars evenly round the ring: of four, the second goes to a quarter turn.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vec3 onRing = start + kRingRadius * ui::OverlayScale() * Vec3{std::cos(angle), std::sin(angle), 0};
        tween::Sequence(star)
            .Append(tween::Scale(star, 1, kGrowSeconds))
            .Join(tween::Move(star, onRing, kBurstSeconds))
            .Append(tween::Scale(star, 0.5f, kHomingSeconds).SetEase(Ease::InQuart))
            .Join(tween::Move(star, _starLoc->Position(), kHomingSeconds).SetEase(Ease::InQuart))
            .OnComplete([&star, first = i == 0] {
                if (first) SoundManager::PlaySFXOneShot(SFX::SE_StarArrived_v2);
                ObjectPool::Instance().ReturnObjectToPool(star);
            });
        co_await NextFrame();
    }
}

void Status::CatchUp() {
    // While an animation is running the flag is enough, as `Animate` takes it up on its next pass.
    newPoints = true;
    if (!IsBusy()) animation = Animate();
}

Routine Status::Animate() {
    // The flag is cleared as it is read, so points that come during a pass set it again and earn
    // another one.
    while (!ExtensionMethods::isCancel() && !MaxLevel() && (std::exchange(newPoints, false) || IsLevelDue())) {
        // Sampled before the fill, so a level is raised only in a pass that has stopped the player
        // first. One that falls due during the fill waits for the next pass.
        const bool levelDue = IsLevelDue();
        if (levelDue) {
            UIIndicator::Instance().MapBtn_OnOff(false);
            Player::Instance().PlayerMove(false);
            SnsPopUp::Instance().isSnsPopupwait = false;
            ProductionManager::Instance().tutorialPlay = false;
        }
        co_await FillGauge();
        if (levelDue) co_await RaiseLevel();
    }
}

Routine Status::FillGauge() {
    // Fixed for the whole fill; points that arrive meanwhile are left to another pass.
    const float target = PointsFraction();
    const auto threshold = static_cast<float>(DataManager::user().StageMaxPoint());

    while (Approach(_behindbar, target)) co_await NextFrame();
    co_await Until([this] { return GameTime() >= starsArriveAt; });
    while (Approach(_frontbar, target)) {
        ShowCount(_starpoint + Truncate(_frontbar->fillAmount * threshold));
        co_await NextFrame();
    }
    // Settles the exact figures, also when the front bar was already there and the loop never ran.
    Text_Check();
}

Routine Status::RaiseLevel() {
    const ProductionManager& director = ProductionManager::Instance();
    co_await Until([&director] { return director.staffCamMove && director.isBuildingChoise; });
    // The wait may have outlasted the stage, and the level belongs to whichever stage is selected.
    if (ExtensionMethods::isCancel() || !IsLevelDue()) co_return;

    {
        const SaveGroup together;
        // The level goes up first, because `PayPlainReward` looks up its reward by the level now
        // reached.
        DataManager::user().LevelUp();
        LevelUp::PayPlainReward();
        DataManager::SaveUser_Data(false);
    }
    // The popup opens now and the gauge drains behind it. Awaiting it last keeps a second due
    // level from opening its own popup before this one closes.
    const Task popup = SpawnLevelUp_UI_Async();
    if (MaxLevel()) {
        UpdateLevelText();
    } else {
        co_await DrainGauge();
    }
    co_await popup;
}

Routine Status::DrainGauge() {
    Text_Check();
    // The target is read anew each frame, so points that arrive during the drain are followed too.
    while (Approach(_frontbar, PointsFraction())) {
        _behindbar->fillAmount = _frontbar->fillAmount;
        co_await NextFrame();
    }
}

Task Status::SpawnLevelUp_UI_Async() {
    const Ref<Node> popup = ObjectPool::Instance().GetObjectFromPool("UI_LevelUp");
    popup->SetActive(true);
    popup->Get<LevelUp>()->Init();
    Player::Instance().PlayerMove(false);
    // `LevelUp::Close` hands the popup back to the pool, and its going inactive is the only sign
    // of closing awaited here.
    co_await Until([popup] { return !popup->IsActive(); });
}

} // namespace VELMODEV
