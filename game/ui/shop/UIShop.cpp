/*
 * Runs the skin shop from opening to closing. Initialize stops the player, deals one card per skin
 * and prepares the swiper, which then reports the centred card through SelectCenter; that card
 * answers by calling ShowModel with its own skin. Scroll requests travel the other way, through
 * SetScrollPosition to the swiper, and take effect a frame later. Cards and preview models are
 * pooled, so closing must clear the preview before the panel itself is returned.
 */
#include "game/ui/shop/UIShop.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/settings/SnsPopUp.h"
#include "game/ui/shop/ShopSizers.h"
#include "game/ui/shop/UIShopContents.h"
#include "game/ui/shop/UIShopSwiper.h"
#include "game/ui/shop/UIShopTouchCam.h"

using namespace engine;

namespace VELMODEV::UI {

void UIShop::Initialize() {
    Player::Instance().PlayerMove(false);
    // Reads the flag and clears it in one step, so a new stage hands out its free skins at one
    // opening only. This comes before DealCards because the cards draw their locks from the same
    // records.
    const bool newStage = std::exchange(DataManager::stageFirstTime(), false);
    if (contentsList.empty() || newStage) SetStageFreeSkins();

    rect->GetNode().ResetLocalPose();
    rect->SetInsets({});
    DealCards();
    // Counts the children of contentsTrf, so the cards must already be dealt.
    swiper->InitializePosArray();
    swiper->InitPadding();
    SoundManager::Instance().Mute(true);
}

// Every stage load takes the cards back into the pool, so they are put in their row again at each opening.
void UIShop::DealCards() {
    for (std::size_t index = 0; const auto& [id, skin] : GameInfo::skinPackageDatas()) {
        if (index == contentsList.size()) {
            contentsList.push_back(ObjectPool::Instance().GetObjectFromPool("UIShopContents").Get<UIShopContents>());
        }
        UIShopContents& card = *contentsList.at(index++);
        card.Sibling<UIShopContentsAutoSizer>()->parentRect = ui::RectOf(*scrollRect);
        card.GetNode().SetParent(contentsTrf);
        card.GetNode().SetActive(true);
        card.Initialize(id, *this);
    }
}

void UIShop::SetStageFreeSkins() {
    User& user = DataManager::user();
    for (const auto& [id, skin] : GameInfo::skinPackageDatas()) {
        // Only unlocks and never locks again; costMoney plays no part in the test.
        if (user.progressStage >= skin.requireStage && skin.costDia == 0 && skin.costVideo == 0) {
            user.userHasSkinList.at(id).isLocked = false;
        }
    }
    DataManager::SaveUser_Data(false);
}

void UIShop::PushCancelBTN() {
    Player::Instance().PlayerMove(true);
    UIIndicator::Instance().MapBtn_OnOff(true);
    SnsPopUp::Instance().isSnsPopupwait = true;
    ProductionManager::Instance().tutorialPlay = true;
    // Initialize muted the effects, so they are restored before the closing sound is asked for.
    UIIndicator::Instance().RestoreEffects();
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    ClearPreview();
    ObjectPool::Instance().ReturnObjectToPool(GetNode());
}

Routine UIShop::Page(int step) {
    co_await NextFrame();
    // Paging stops at the ends: with 5 cards and card 4 centred, a step of 1 gives 5, which is
    // clamped back to 4.
    SetScrollPosition(std::clamp(center + step, 0, contentsTrf->ChildCount() - 1));
}

void UIShop::SetScrollPosition(int contentNum) { swiper->WhichBtnClicked(contentNum); }

void UIShop::SelectCenter(int selected) {
    center = selected;
    contentsList.at(selected)->RefreshSkinInShop();
}

void UIShop::ShowModel(const std::string& skinCode, const std::string& layerName) {
    // Angle and idle time are read before ClearPreview gives the old model away. With no old model
    // the new one starts unturned, at time 0.
    Quat angle = kNoRotation;
    float idleTime = 0;
    for (const auto& shown : skinTrf->Children()) {
        angle = shown->LocalRotation();
        idleTime = shown->Get<Animator>()->NormalizedTime();
    }
    ClearPreview();

    Node& model = ObjectPool::Instance().GetObjectFromPool(skinCode);
    model.SetLayerOfTree(LayerNamed(layerName));
    model.SetParent(skinTrf);
    // The pose is reset first, as doing it later would wipe out the carried angle.
    model.ResetLocalPose().SetLocalRotation(angle).SetActive(true);
    touchCam->rotateModel = model;
    tween::Sequence(model).Append(tween::Scale(model, 1.1f, 0.1f)).Append(tween::Scale(model, 1, 0.1f));
    ModelSelected(model, idleTime);
}

void UIShop::ClearPreview() {
    // The camera lets go of the model and its tweens are stopped before it goes back, so nothing
    // here keeps moving a pooled object.
    touchCam->rotateModel = nullptr;
    for (const auto& model : skinTrf->Children()) {
        tween::KillAll(*model);
        ObjectPool::Instance().ReturnObjectToPool(*model);
    }
}

void UIShop::ModelSelected(Node& selectedModeling, float animtime) {
    SetHumanModelAnim(*selectedModeling.Get<Animator>(), animtime);
}

void UIShop::SetHumanModelAnim(Animator& chaAnim, float time) { chaAnim.Play("Idle", time); }

} // namespace VELMODEV::UI
