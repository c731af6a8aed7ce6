#include "game/progression/boost/MainPlaceRVHandler.h"

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/player/UIJoystick.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/ui/hud/UIIndicator.h"

namespace VELMODEV {

using namespace engine;

void MainPlaceRVHandler::OnStart() {
    passticketCost = RewardOffer::TicketPrice(PassTicketCostType::Mainplace);
    // The pad itself is turned to face the camera, so the panel's turn is given in the park's terms, not the pad's.
    canvas->GetNode().SetRotation(Euler(45, 45, 0));
}

void MainPlaceRVHandler::RayCastOnOff(bool isOn) {
    ie.Stop();
    if (!isOn) return;
    RewardOffer::DressTicketButton(passticketCost, passTicketText, passTicketBTNImg, passTicketIconImg);
    ie = CheckRayCast();
}

std::optional<MainPlaceRVHandler::ButtonType> MainPlaceRVHandler::ButtonAt(Vec2 screenPoint) const {
    for (const Ref<Node>& hit : ui::HitsAt(screenPoint)) {
        // The joystick is looked through; a popup over the panel keeps its taps.
        if (hit->layer != uiLayer() || hit->GetInParents<UIJoystick>()) continue;
        return hit->IsUnder(canvas->GetNode()) ? EnumNamed<ButtonType>(hit->name) : std::nullopt;
    }
    return std::nullopt;
}

Routine MainPlaceRVHandler::CheckRayCast() {
    isClicked = false;
    const ui::PointerInput& pointer = PerRun<ui::PointerInput>();
    co_await Until([&] { return pointer.WentDown() && ButtonAt(pointer.Position()); });

    isClicked = true;
    if (ButtonAt(pointer.Position()) == ButtonType::ADBTN) {
        OnClickBuffButton();
    } else {
        OnClickPassticketButton();
    }
}

void MainPlaceRVHandler::OnClickBuffButton() {
    RewardOffer::ShowVideo(*this, RewardOffer::Placement::Mainplace_Buff, [this](bool earned) {
        if (TakeClick() && earned) StartBoost();
    });
}

void MainPlaceRVHandler::OnClickPassticketButton() {
    if (!RewardOffer::CanPayTickets(passticketCost) || !TakeClick()) return;
    RewardOffer::PayTickets(passticketCost);
    StartBoost();
}

bool MainPlaceRVHandler::TakeClick() {
    ie.Stop();
    return std::exchange(isClicked, false);
}

void MainPlaceRVHandler::StartBoost() {
    UIIndicator::Instance().CreateBuff(RVItemName, MainPlaceRvList::Dollars);
    controller->CanvasTurnOn(false);
}

} // namespace VELMODEV
