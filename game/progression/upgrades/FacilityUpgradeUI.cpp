/*
 * Opens a pooled popup for a facility's upgrade, fills its cards and leaves the choice to them.
 * Show registers the popup as the open chooser; the card that is confirmed then sets isSelect,
 * calls Dismiss, applies the upgrade and calls UpgradeAction, which runs the stored callback. The
 * callback, the open chooser and isSelect sit together in one per-run Choice, so the cards read
 * the same state as the popup.
 */
#include "game/progression/upgrades/FacilityUpgradeUI.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/text/TextRebuilder.h"
#include "game/facilities/hub/Facility.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"

namespace VELMODEV::Component::UI {

using namespace engine;

namespace {

struct Choice {
    Ref<FacilityUpgradeUI> chooser;
    std::function<void()> _onDismissed;
    bool isSelect = false;
};

} // namespace

Ref<FacilityUpgradeUI>& FacilityUpgradeUI::Instance() { return PerRun<Choice>().chooser; }

bool& FacilityUpgradeUI::isSelect() { return PerRun<Choice>().isSelect; }

Ref<FacilityUpgradeUI> FacilityUpgradeUI::Show(Facility& facility, int getexp, std::function<void()> onDismissed) {
    PerRun<Choice>()._onDismissed = std::move(onDismissed);
    if (Instance()) return nullptr;

    Node& popup = ObjectPool::Instance().GetObjectFromPool("UI_FacilityUpgrade");
    popup.SetActive(true);
    FacilityUpgradeUI& chooser = popup.Get<FacilityUpgradeUI>();
    chooser._selector = UISelector(chooser.selectImage);
    chooser.UpdateContent(facility, getexp);
    Instance() = chooser;
    // A confirmed choice leaves the flag set, so it is cleared here or the cards of the next popup
    // would ignore clicks.
    isSelect() = false;
    TextRebuilder::LayoutRootRebuild(popup);
    return chooser;
}

void FacilityUpgradeUI::OnStart() { Log("{}", GetNode().name); }

// The comparison keeps a popup that is not the registered one from clearing another's entry.
void FacilityUpgradeUI::OnDisable() {
    // Also when a stage change takes the popup back unanswered.
    if (Instance() == this) Instance() = nullptr;
}

void FacilityUpgradeUI::UpdateContent(Facility& facility, int getexp) {
    const FacilityKeys key = facility._FacilityKey;
    // The level shown is the one being bought: a stored Level of 2 reads "LEVEL 3".
    _faciltyleveltxt->SetText(fmt::format("LEVEL {}", DataManager::stageData().buildingDatas.at(key).Level + 1));
    _faciltyNametxt->SetText(key == FacilityKeys::SnackShop ? "SNACKSHOP UPGRADE" : "ATTRACTION UPGRADE");
    int index = 0;
    for (const auto& card : contentList) card->Init(facility, *this, index++, getexp, _selector);
}

void FacilityUpgradeUI::EnableButtonsOn(bool turnOn) {
    // Ends a delayed unlock still pending from a preview; otherwise it could re-enable buttons
    // that a confirmed choice has just locked.
    pause.Kill();
    for (const Ref<ui::Button>& button : buttons) {
        if (button) {
            button->interactable = turnOn;
        } else {
            LogError("button이 null입니다.");
        }
    }
}

void FacilityUpgradeUI::EnableButtonsAfterDelay() {
    constexpr float kPauseSeconds = 0.1f;
    EnableButtonsOn(false);
    pause = tween::DelayedCall(*this, kPauseSeconds, [this] { EnableButtonsOn(true); });
}

void FacilityUpgradeUI::Dismiss() { ObjectPool::Instance().ReturnObjectToPool(GetNode()); }

void FacilityUpgradeUI::UpgradeAction() {
    // The callback is taken out before it runs, so it runs at most once.
    if (const auto action = std::exchange(PerRun<Choice>()._onDismissed, {})) action();
    Instance() = nullptr;
}

std::string FacilityUpgradeUI::Removenum(std::string str) {
    std::erase_if(str, [](char c) { return c >= '0' && c <= '9'; });
    return str;
}

} // namespace VELMODEV::Component::UI
