/*
 * Runs the stage map from opening to closing. Initialized holds the player still, scrolls to the
 * selected stage and sets up each button, which later calls back for pictures, fireworks and
 * travel. Leaving by the cancel button or by choosing a stage goes through ReturnUI, which frees
 * the player and gives the map back to the pool.
 */
#include "game/ui/map/UIMap.h"

#include "engine/ui/RectTransform.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/StageSelectButton.h"
#include "game/ui/map/StageTravel.h"

using namespace engine;

namespace VELMODEV {

void UIMap::Initialized(bool newMapOpenEvent) {
    Player::Instance().PlayerMove(false);
    firecracker->SetActive(false);
    GetNode().SetPosition(kZero).SetLocalScale(1).SetActive(true);

    std::vector<Ref<Node>> stages = contentsParent->GetNode().Children();
    // Buttons under the content keep the targetStage they already have; those from btns are
    // numbered by their place, from 0.
    if (stages.empty()) {
        stages = btns;
        for (int stage = 0; const auto& button : btns) button->Get<StageSelectButton>()->targetStage = stage++;
    }
    SetScrollPosition(IntOf(DataManager::user().SelectedStage));
    for (const auto& button : stages) button->Get<StageSelectButton>()->Init(*this, newMapOpenEvent);
}

// Ends a firework wait that a stage button may still have running.
void UIMap::OnDisable() { MapCancelToken.Renew(); }

void UIMap::PushCancelBTN() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Cancel);
    ReturnUI();
}

void UIMap::ReturnUI() {
    Player::Instance().PlayerMove(true);
    UIIndicator::Instance().RestoreEffects();
    ObjectPool::Instance().ReturnObjectToPool(GetNode());
}

void UIMap::MoveStage(Stage stage, bool cheat) {
    ReturnUI();
    // Choosing the stage already selected just closes the map.
    if (cheat || stage != DataManager::user().SelectedStage) StageTravel::Begin(stage);
}

void UIMap::SetScrollPosition(int stageNum) {
    float y = 0;
    // Each row adds its own index as well. With a height of 170 and no margin, stage 3 scrolls to
    // 170 + 171 + 172 = 513.
    for (int row = 0; row < stageNum; ++row) y += contentsHeight + static_cast<float>(row) + margin;
    contentsParent->SetAnchoredPosition({0, y});
}

void UIMap::FireWork(bool firework, const Node& at) { firecracker->SetPosition(at.Position()).SetActive(firework); }

const Sprite& UIMap::PictureOf(int stageNum, MapState state) const {
    // Throws std::out_of_range for a stage without a picture in the chosen list.
    return (state == MapState::Activation ? stageSprites : stageLockSprites).at(stageNum);
}

} // namespace VELMODEV
