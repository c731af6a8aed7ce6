/*
 * Pops up icons that show a visitor's mood and steps that mood through timed tasks. The tasks
 * share currentEmotion and one icon, so several of them look at the mood again after a wait and
 * give up if another task has changed it. SetIcon picks the picture and passes on to IconOnOff,
 * which restarts the pop-up and the turning towards the camera.
 */
#include "game/characters/visitors/VisitorUI.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/camera/MainCamera.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/save/StageData.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// Null for a value that has no icon.
const char* SpriteKeyOf(IconType type) {
    switch (type) {
        case IconType::CasherIcon: return "Excuse-speech bubble-Casher";
        case IconType::VisitorHappyIcon: return "Happy_Emoji";
        case IconType::VisitorExcitedIcon: return Dice().Range(0, 2) == 0 ? "Excited_Emoji2" : "Excited_Emoji";
        case IconType::VisitorAngryIcon: return "Angry_Emoji";
        case IconType::VisitorBoredIcon: return "Bored_Emoji";
        case IconType::VisitorHungryIcon: return "Hungry_Emoji";
        case IconType::VisitorCameraIcon: return "Camera_Emoji";
        case IconType::VisitorNoSeatIcon: return "No_Seat";
        case IconType::VisitorScaredIcon: return "Scared_Emoji";
        case IconType::VisitorWaitingMascotIcon: return "Mascot_Worker_Emoji";
        case IconType::VisitorServedIcon: return "Served_Emoji";
    }
    return nullptr;
}

// Only the ticket office can be sold out; for any other hub this is false.
bool IsSoldOut(const Building& hub) {
    return hub._facilityKey == FacilityKeys::TicketOffice && FacilityManager::Instance().UseAllFacility();
}

bool KeepsPeopleWaiting(const Building& hub) {
    // A hub counts as unattended only if it has both data and a serve trigger, no staff are hired
    // and the trigger's check fails. Lacking either, it keeps nobody waiting on this account.
    const bool unattended =
        hub._buildingData && !hub._buildingData->HireStaff && hub.serveTrigger && !hub.serveTrigger->isTriggerCheck();
    return IsSoldOut(hub) || unattended || hub.isNeedClear || (hub._goodsShop && hub._goodsShop->IsGoodsShopEmpty());
}

} // namespace

void VisitorUI::OnCreate() { IconOnOff(false); }

void VisitorUI::OnDisable() { Cancel(); }

void VisitorUI::IconOnOff(bool isOn) {
    constexpr float kPopSeconds = 0.5f;
    if (!GetNode().IsActive()) return;
    // The previous pop-up and turning are ended first, or they would go on beside the new ones and
    // work on the same scale and rotation.
    popUp.Kill();
    camCo.Stop();
    // The canvas is switched rather than this node: with the node inactive, the check above would
    // turn away the next icon.
    canvas->GetNode().SetActive(isOn);
    GetNode().SetLocalScale(0);
    if (!isOn) return;
    popUp = tween::Scale(GetNode(), 1, kPopSeconds).SetEase(Ease::OutCubic);
    camCo = FaceCamera();
}

Routine VisitorUI::FaceCamera() {
    const Ref<MainCamera> camera = ProductionManager::Instance().mainCamera;
    while (camera) {
        // Takes the camera's own direction instead of looking at its position, so icons lie
        // parallel to the screen wherever they stand.
        GetNode().SetRotation(LookRotation(camera->GetNode().Forward()));
        co_await NextFrame();
    }
}

void VisitorUI::SetIcon(IconType type) {
    // Tells a ServedEmotion still counting that its icon has been replaced, so that it ends
    // without hiding the new one.
    showsServed = false;
    // A type without a key leaves the former sprite in place, and the icon still pops up.
    if (const char* key = SpriteKeyOf(type)) iconImg->sprite = ResourcesPoolingManager::Instance().GetSprite(key);
    IconOnOff(true);
}

void VisitorUI::Feel(Emotion emotion, IconType icon) {
    currentEmotion = emotion;
    SetIcon(icon);
}

Task VisitorUI::AngryEmotion(Ref<Building> building) {
    constexpr float kPatientSeconds = 3;
    constexpr int kBoredSeconds = 12;
    // Starts only from no mood at all. As the mood becomes Wait at once, a second call during the
    // wait ends here.
    if (currentEmotion != Emotion::Null) co_return;
    currentEmotion = Emotion::Wait;
    const engine::CancelToken token = CancelToken.Token();

    if (IsSoldOut(*building)) {
        SetIcon(IconType::VisitorNoSeatIcon);
        // The building may be gone when this wait ends, which is why stillWaiting tests it again
        // before anything reads it.
        co_await Until([building] { return !building || !IsSoldOut(*building); }, token);
        IconOnOff(false);
    }

    const auto stillWaiting = [&](Emotion mood) {
        return currentEmotion == mood && building && KeepsPeopleWaiting(*building);
    };
    // Reads the building without a test, so it may be called only after stillWaiting has returned
    // true.
    const auto complaint = [&](IconType usual) {
        return building->_facilityKey == FacilityKeys::PhotoZone ? IconType::VisitorCameraIcon : usual;
    };

    // Patience starts once tickets are to be had: boredom shows after 3 seconds and anger after 12
    // more, 15 in all.
    co_await Delay(kPatientSeconds, token);
    if (!stillWaiting(Emotion::Wait)) co_return;
    Feel(Emotion::LongTimeWait, complaint(IconType::VisitorBoredIcon));

    // Waits in steps of a second so that a changed mood ends the task soon; the hub itself is
    // asked again only after the last step.
    for (int second = 0; second < kBoredSeconds; ++second) {
        co_await Delay(1, token);
        if (currentEmotion != Emotion::LongTimeWait) co_return;
    }
    if (stillWaiting(Emotion::LongTimeWait)) Feel(Emotion::Angry, complaint(IconType::VisitorAngryIcon));
}

Task VisitorUI::HappyEmotion() {
    // The mood stays Happy after the icon goes, so AngryEmotion will not start until it is set
    // back to Null.
    Feel(Emotion::Happy, IconType::VisitorHappyIcon);
    co_await Delay(2, CancelToken.Token());
    IconOnOff(false);
}

Task VisitorUI::ExcitedEmotion() {
    if (currentEmotion != Emotion::Feeling) co_return;
    Feel(Emotion::Excited, IconType::VisitorExcitedIcon);
    co_await Delay(3, CancelToken.Token());
    // If another mood has taken over in the three seconds, its icon is left showing.
    if (currentEmotion != Emotion::Excited && currentEmotion != Emotion::Null) co_return;
    IconOnOff(false);
    currentEmotion = Emotion::Null;
}

Task VisitorUI::HungryEmotion(Ref<SnackShopTable> table, int seat) {
    constexpr int kGlances = 10;
    constexpr float kGlanceSeconds = 0.5f;
    const engine::CancelToken token = CancelToken.Token();
    // Asking is also what takes the icon down once the food has come.
    const auto served = [table, seat] { return !table || table->IsHaveFood(seat); };

    co_await Delay(3, token);
    if (served()) co_return;
    Feel(Emotion::Hungry, IconType::VisitorHungryIcon);
    // Looks every half second for 5 seconds, about 8 after the start, and then leaves the rest to
    // Until.
    for (int glance = 0; glance < kGlances; ++glance) {
        co_await Delay(kGlanceSeconds, token);
        if (served()) co_return;
    }
    co_await Until(served, token);
}

Task VisitorUI::ServedEmotion() {
    const engine::CancelToken token = CancelToken.Token();
    SetIcon(IconType::VisitorServedIcon);
    // Has to follow SetIcon, which clears the flag.
    showsServed = true;
    // A show of the camera elsewhere would take the moment from the player: it is counted only while the park is in
    // view.
    const Ref<MainCamera> camera = ProductionManager::Instance().mainCamera;
    for (float shown = 0; shown < kServedSeconds && showsServed; co_await NextFrame(token)) {
        if (!camera || !camera->MainCameraCanMove()) shown += DeltaTime();
    }
    // Another icon may have taken its place meanwhile.
    if (!std::exchange(showsServed, false)) co_return;
    IconOnOff(false);
}

Task VisitorUI::SurpriseEmotion() {
    // A second scare within the first must not remember the fright itself.
    if (currentEmotion != Emotion::Scared) beforeScare = currentEmotion;
    Feel(Emotion::Scared, IconType::VisitorScaredIcon);
    co_await Delay(2, CancelToken.Token());
    // The earlier mood comes back, but not the icon that went with it.
    currentEmotion = beforeScare;
    IconOnOff(false);
}

} // namespace VELMODEV
