/*
 * Answers a screen by recognising its component and tapping one fitting button at random. Every
 * choice draws on the buttons that can be tapped at that moment. Nothing is remembered between
 * calls, so a screen that stays open is simply answered again by the next call.
 */
#include "tools/playtest/bot/Screens.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/rewards/ConfirmUI.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/UpgradeUI.h"
#include "game/ui/map/StageSelectButton.h"
#include "game/ui/map/UIMap.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {
namespace {

std::vector<Ref<Node>> TappableButtons(const Node& screen) {
    std::vector<Ref<Node>> buttons;
    for (const Ref<ui::Button>& button : screen.GetAllInChildren<ui::Button>()) {
        if (Thumb::CanTap(button->GetNode())) buttons.emplace_back(button->GetNode());
    }
    return buttons;
}

} // namespace

void Screens::Answer(Node& screen, int wantedStage) {
    // The first match decides. Names without a tappable button drop out, so with all three on show
    // each has one chance in three.
    if (screen.Get<LevelUp>()) {
        TapNamed(screen, {"Continue", "Video", "Tickets"});
    } else if (screen.Get<FacilityUpgradeUI>()) {
        TapNamed(screen, {"Preview", "Confirm", "Tickets"});
    } else if (screen.Get<ConfirmUI>()) {
        TapNamed(screen, {"Close", "Video", "Tickets"});
    } else if (screen.Get<UpgradeUI>()) {
        // One thing a visit, give or take, as somebody would who is saving for a ride.
        if (random.Value() < 0.5f || !TapNamed(screen, {"Money", "Video"})) TapNamed(screen, {"Close"});
    } else if (const Ref<UIMap> map = screen.GetInParents<UIMap>()) {
        Travel(map->GetNode(), wantedStage);
    } else {
        TapAnyWayOut(screen);
    }
}

// Returns false if no such button can be tapped, which lets callers fall back on another choice.
bool Screens::TapNamed(const Node& screen, std::initializer_list<std::string_view> names) {
    std::vector<Ref<Node>> buttons = TappableButtons(screen);
    std::erase_if(buttons, [names](const Node& button) { return std::ranges::count(names, button.name) == 0; });
    return !buttons.empty() && thumb.Tap(*random.Pick(buttons));
}

void Screens::TapAnyWayOut(const Node& screen) {
    // Closing comes before the random pick, so other buttons are tried only where no Close can be
    // tapped.
    if (TapNamed(screen, {"Close"})) return;
    std::vector<Ref<Node>> buttons = TappableButtons(screen);
    // An ad is watched to its end.
    std::erase_if(buttons, [](const Node& button) { return button.name == "Skip"; });
    if (!buttons.empty()) thumb.Tap(*random.Pick(buttons));
}

void Screens::Travel(const Node& map, int wantedStage) {
    for (const Ref<StageSelectButton>& stage : map.GetAllInChildren<StageSelectButton>()) {
        // `targetStage` counts from 0, so wanted stage 3 matches 2. A successful tap needs no
        // more; only a failed one goes on to the swipe.
        if (stage->targetStage + 1 != wantedStage || thumb.Tap(stage->stageMoveButton->GetNode())) continue;
        const Vec2 middle = Use<Device>().ScreenSize() * 0.5f;
        const float offCentre = ui::RectOf(*stage->stageMoveButton).ScreenRect().Center().y - middle.y;
        // Drags by the button's distance from the middle, at most a quarter of the screen's
        // height. On a height of 1000 with the button at 900, the distance of 400 is cut to 250
        // and the drag runs from 500 to 250. The tap is left to a later call.
        thumb.Swipe(middle, middle - Vec2{0, std::clamp(offCentre, -middle.y / 2, middle.y / 2)});
    }
}

} // namespace playtest
