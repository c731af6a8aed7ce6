/*
 * Turns a press on the boost panel into a running boost, paid for with a video or with tickets.
 * The pad's controller calls RayCastOnOff as the player comes and goes, and CheckRayCast waits for
 * one press in between. That press ends in StartBoost, or in Refuse, after which AnswerNoMore
 * takes over. One routine handle, ie, holds whichever wait is current.
 */
#include "game/progression/boost/MainPlaceRVHandler.h"

#include <fmt/core.h>

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/boost/UIBuff.h"
#include "game/progression/rewards/RewardOffer.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"
#include "services/app/ads/AdManager.h"

namespace VELMODEV {

using namespace engine;

void MainPlaceRVHandler::OnStart() {
    passticketCost = RewardOffer::TicketPrice(PassTicketCostType::Mainplace);
    // The pad itself is turned to face the camera, so the panel's turn is given in the park's terms, not the pad's.
    canvas->GetNode().SetRotation(Euler(45, 45, 0));
}

void MainPlaceRVHandler::RayCastOnOff(bool isOn) {
    // Stepping off ends the wait but leaves isClicked set, so a video already asked for can still
    // be answered.
    ie.Stop();
    if (!isOn) return;
    RewardOffer::DressTicketButton(passticketCost, passTicketText, passTicketBTNImg, passTicketIconImg);
    ie = CheckRayCast();
}

std::optional<MainPlaceRVHandler::ButtonType> MainPlaceRVHandler::ButtonAt(Vec2 screenPoint) const {
    for (const Ref<Node>& hit : ui::HitsAt(screenPoint)) {
        // The joystick is looked through; a popup over the panel keeps its taps.
        if (hit->layer != uiLayer() || hit->GetInParents<UIJoystick>()) continue;
        // The first UI hit outside the joystick decides, and the search goes no deeper. Joystick
        // then ADBTN gives ADBTN; joystick, popup, ADBTN gives nothing.
        return hit->IsUnder(canvas->GetNode()) ? EnumNamed<ButtonType>(hit->name) : std::nullopt;
    }
    return std::nullopt;
}

Routine MainPlaceRVHandler::CheckRayCast() {
    isClicked = false;
    const ui::PointerInput& pointer = PerRun<ui::PointerInput>();
    co_await Until([&] { return pointer.WentDown() && ButtonAt(pointer.Position()); });

    isClicked = true;
    // The wait ends only on a named button, so the other branch means PassTicketBTN. A third
    // ButtonType would need a branch of its own.
    if (ButtonAt(pointer.Position()) == ButtonType::ADBTN) {
        OnClickBuffButton();
    } else {
        OnClickPassticketButton();
    }
}

void MainPlaceRVHandler::OnClickBuffButton() {
    // With no video to show, the toast that says so is the answer.
    const bool toShow = Tamberlo::AdManager::IsRewardedAdReady();
    RewardOffer::ShowVideo(*this, RewardOffer::Placement::Mainplace_Buff, [this, toShow](bool earned) {
        // The first answer uses up the click, so a repeated one can neither start a second boost
        // nor show a refusal.
        if (!TakeClick()) return;
        if (earned) {
            StartBoost();
        } else {
            // toShow was read before the video was requested, because readiness afterwards would
            // not describe this request. Null makes Refuse add no message of its own.
            Refuse(toShow ? kWatchToTheEnd : nullptr);
        }
    });
}

void MainPlaceRVHandler::OnClickPassticketButton() {
    if (!RewardOffer::CanPayTickets(passticketCost)) {
        Refuse(kTooFewTickets);
        return;
    }
    // The click is taken before the tickets, so one press cannot be charged twice.
    if (!TakeClick()) return;
    RewardOffer::PayTickets(passticketCost);
    StartBoost();
}

bool MainPlaceRVHandler::TakeClick() {
    ie.Stop();
    return std::exchange(isClicked, false);
}

void MainPlaceRVHandler::StartBoost() {
    UIIndicator::Instance().CreateBuff(RVItemName, MainPlaceRvList::Dollars);
    // The player is still on the pad, so the panel is closed here without waiting for them to
    // leave.
    controller->CanvasTurnOn(false);
    const auto seconds = static_cast<float>(GameInfo::RvItemSetting().at(RVItemName).Duration);
    // A Duration of 90 is announced as 01:30.
    UIMessege::Explain(fmt::format(fmt::runtime(kBoostStarted), UIBuff::FormatTime(seconds)));
}

void MainPlaceRVHandler::Refuse(const char* why) {
    if (why) UIMessege::Explain(why);
    ie.Stop();
    ie = AnswerNoMore();
}

Routine MainPlaceRVHandler::AnswerNoMore() {
    const ui::PointerInput& pointer = PerRun<ui::PointerInput>();
    while (true) {
        // Not the press that was just answered.
        co_await NextFrame();
        co_await Until([&] { return pointer.WentDown() && ButtonAt(pointer.Position()); });
        UIMessege::Explain(kStepOnAgainForTheBoost);
    }
}

} // namespace VELMODEV
