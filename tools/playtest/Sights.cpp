/*
 * Reads the game's singletons, scene and canvases to tell what state the game is in, for the
 * players, the observer and the report. InPark is the question to ask first: it copes with a
 * missing HUD, while IsStageFinished takes the HUD for granted. CoveringScreen tests the point
 * that ThumbSpot gives, so the two agree on where the thumb is.
 */
#include "tools/playtest/Sights.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/save/DataManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/stars/Status.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/StageTravel.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {

bool InPark() {
    const Ref<UIIndicator> hud = UIIndicator::Existing();
    return hud && hud->eventSystem->IsLive() && !StageTravel::IsUnderWay();
}

// The saved stage counts from 0: a value of 0 is stage 1.
int StageNumber() { return IntOf(DataManager::user().SelectedStage) + 1; }

bool IsStageFinished() {
    const Status& stars = UIIndicator::Instance()._status;
    // With no pads in the dictionary all_of is true, and the stars alone decide.
    return stars.MaxLevel() && !stars.IsBusy() &&
           std::ranges::all_of(TriggerManager::Instance()._ref_triggerDict, [](const auto& entry) {
               return entry.first == kEndTriggerKey || entry.second->IsBought();
           });
}

// In fractions of the screen, to suit any size: 540 by 960 gives (270, 259.2).
Vec2 ThumbSpot() { return Use<Device>().ScreenSize() * Vec2{0.5f, 0.27f}; }

Ref<Node> CoveringScreen() {
    const Ref<Node> hit = ui::HitAt(ThumbSpot());
    // Hitting nothing or the joystick itself means that the thumb is free. Anything else is
    // expected to lie under a canvas, which is then the answer.
    if (!hit || hit->GetInParents<UIJoystick>()) return nullptr;
    return hit->GetInParents<ui::Canvas>()->GetNode();
}

std::string DescribeScreen() {
    std::string described = CurrentScene().Root().name;
    // Reversed, so that the frontmost canvas is named first.
    for (const ui::Canvas* canvas : ui::Canvas::BackToFront() | std::views::reverse) {
        if (!canvas->IsOverlay()) continue;
        // A screen's canvas is often a child of its own called "Canvas".
        const Node& node = canvas->GetNode();
        const Ref<Node> parent = node.Parent();
        described += fmt::format(", {}", parent && node.name == "Canvas" ? parent->name : node.name);
    }
    const Ref<Camera> camera = Camera::Main();
    const Ref<VELMODEV::Component::Cameras::MainCamera> follower =
        camera ? camera->GetNode().Get<VELMODEV::Component::Cameras::MainCamera>() : nullptr;
    if (follower && follower->MainCameraCanMove()) described += ", the camera held by a show";
    return described;
}

} // namespace playtest
