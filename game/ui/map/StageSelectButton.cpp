/*
 * Draws one stage of the map as locked, open or newly opened, and passes a press on to the map.
 * Init picks the state from the saved star levels and the stage tables, and Show applies it to the
 * picture, lock, button and caption together. A newly opened stage also gets a bounce and
 * fireworks, which borrow the map's firecracker and its cancel token, so Init must come before the
 * other calls that use the map.
 */
#include "game/ui/map/StageSelectButton.h"

#include <fmt/core.h>

#include "engine/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/ui/map/UIMap.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr int kFireworkMs = 1000;

} // namespace

void StageSelectButton::Init(UIMap& map, bool newStageOpenEvent) {
    uiMap = map;
    regionImage->GetNode().SetLocalScale(1);
    const int selected = IntOf(DataManager::user().SelectedStage);
    currentStageImg->SetActive(targetStage == selected);

    // The lock is tested first, so a new stage that is still locked gets no celebration. With
    // stage 2 selected and the event set, only an unlocked button 3 celebrates; the rest are
    // simply drawn.
    if (IsLocked()) {
        Show(true, map.PictureOf(targetStage, MapState::DeActivation));
    } else if (newStageOpenEvent && targetStage == selected + 1) {
        NewStageOpenEventAnim(map.PictureOf(targetStage, MapState::Activation));
    } else {
        Show(false, map.PictureOf(targetStage, MapState::Activation));
    }
}

bool StageSelectButton::IsLocked() const {
    if (targetStage == 0) return false;
    const Stage previous{targetStage - 1};
    const auto& tables = GameInfo::StageSettingInfo();
    const auto& stars = DataManager::user().stageStarData;
    // A missing table or star record counts as locked, and these tests also keep the two at()
    // calls from throwing. If the previous stage has a MaxLevel of 5, level 4 keeps this one
    // locked and level 5 opens it.
    return !tables.contains(previous) || !stars.contains(previous) ||
           stars.at(previous).StarLevel < tables.at(previous).MaxLevel;
}

void StageSelectButton::Show(bool locked, const Sprite& picture) {
    regionImage->sprite = picture;
    regionBubbleIcon->color = locked ? kLockedTint : kWhite;
    lockObj->SetActive(locked);
    stageMoveButton->interactable = !locked;
    // Stages count from 0 but players read from 1, so stage 3 shows "4".
    starlocklevel->SetText(std::to_string(targetStage + 1)).GetNode().SetActive(locked);
    if (starCaption) starCaption->SetText(StarWords(locked));
}

std::string StageSelectButton::StarWords(bool locked) const {
    const auto& tables = GameInfo::StageSettingInfo();
    const auto& stars = DataManager::user().stageStarData;
    if (locked) {
        // Stage 0 is never locked, so the subtraction cannot go below 0 here.
        const Stage previous{targetStage - 1};
        if (!tables.contains(previous)) return "";
        return fmt::format("Opens at star level {} of {}", tables.at(previous).MaxLevel, previousParkName);
    }
    const Stage stage{targetStage};
    if (!tables.contains(stage)) return "";
    const int top = tables.at(stage).MaxLevel;
    // A stage with no star record yet reads as level 1, as in "Star level 1 of 5".
    const int level = stars.contains(stage) ? stars.at(stage).StarLevel : 1;
    if (level >= top) return fmt::format("All {} star levels reached", top);
    return fmt::format("Star level {} of {}", level, top);
}

Task StageSelectButton::NewStageOpenEventAnim(Sprite changesprite) {
    Show(false, changesprite);
    uiMap->FireWork(true, GetNode());
    SoundManager::PlaySFXOneShot(SFX::SE_StarArrived_v1, true);
    const tween::Sequence bounce(GetNode());
    for (const float scale : {1.2f, 1.0f, 1.1f, 1.0f}) bounce.Append(tween::Scale(GetNode(), scale, 0.1f));

    // Closing the map cancels this wait. The firecracker is then switched off by
    // UIMap::Initialized the next time the map opens.
    co_await DelayMs(kFireworkMs, uiMap->MapCancelToken.Token());
    uiMap->FireWork(false, GetNode());
}

void StageSelectButton::PushStageBTN() {
    SoundManager::PlaySFXOneShot(SFX::SE_Btn_Basic);
    uiMap->MoveStage(Stage{targetStage}, false);
}

} // namespace VELMODEV::Component::UI
