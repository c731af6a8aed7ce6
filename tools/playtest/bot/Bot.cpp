#include "tools/playtest/bot/Bot.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/physics/Queries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/progression/boost/MainPlaceRVHandler.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/OfficePopUp.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/map/UI_MapBTN.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {
namespace {

constexpr float kReadingSeconds = 1;
constexpr float kGlanceSeconds = 0.25f;
constexpr float kLongestWalk = 30;
constexpr float kDetour = 6;
constexpr double kPutOffSeconds = 15;
constexpr double kOfficeInterval = 150;
/// A little more than the player's own.
constexpr float kBodyRadius = 0.5f;

Vec3 PlayerPlace() { return Player::Instance().GetNode().Position(); }

bool Touches(Vec3 point, const Ref<Collider>& place) {
    return std::ranges::count(OverlapSphere(point + kBodyRadius * kUp, kBodyRadius), place) > 0;
}

/// The nearest place to stand that is clear of a volume.
std::optional<Vec3> WayOutOf(const Ref<Collider>& place) {
    constexpr float kMargin = 0.3f;
    for (const float distance : {1.0f, 1.6f, 2.4f, 3.5f}) {
        for (int yaw = 0; yaw < 360; yaw += 45) {
            const Vec3 heading = Euler(0, static_cast<float>(yaw), 0) * kForward;
            const std::vector<Vec3> way = Walk::WayTo(PlayerPlace() + heading * distance);
            if (!way.empty() && !Touches(way.back() - heading * kMargin, place)) return way.back();
        }
    }
    return std::nullopt;
}

} // namespace

void Bot::Act(float seconds) {
    pause -= seconds;
    const Ref<Node> covering = CoveringScreen();
    if (std::exchange(screen, covering) != covering && covering) pause = kReadingSeconds;

    if (covering) {
        thumb.Lift();
        trip.reset();
        if (pause > 0) return;
        pause = kReadingSeconds;
        screens.Answer(covering, InPark() ? WantedStage() : 0);
    } else if (!InPark() || !UIJoystick::Instance().isjoyStickMove || Player::Instance().playerAllStop) {
        thumb.Lift();
        trip.reset();
        hasRidden |= InPark() && Player::Instance().playerAllStop;
    } else if (trip) {
        ContinueTrip(seconds);
    } else if (pause <= 0) {
        pause = kGlanceSeconds;
        if (!UseHud()) BeginTrip();
    }
}

int Bot::WantedStage() const { return std::min(StageNumber() + (IsStageFinished() ? 1 : 0), lastStage); }

bool Bot::UseHud() {
    const UIIndicator& hud = UIIndicator::Instance();
    if (WantedStage() > StageNumber()) return thumb.Tap(hud._mapBtn->GetNode().GetInChildren<ui::Button>()->GetNode());

    if (ProductionManager::Instance().tutorialOrder < TutorialOrder::TutorialEnd)
        nextOfficeVisit = GameTime() + kOfficeInterval;
    if (GameTime() < nextOfficeVisit) return false;
    // A button that gives way to something in the park under it still answers, faint, but the bot is then busy with
    // that thing, most often a pad it stands on: the visit waits until the button lies over nothing.
    Node& office = hud.officePopUp->officePopUpButton->GetNode();
    const Ref<ui::GivesWay> marked = office.GetInParents<ui::GivesWay>();
    const Ref<ui::CanvasGroup> group = marked ? marked->GetNode().Get<ui::CanvasGroup>() : nullptr;
    if (group && !group->blocksPointer) return false;
    if (!thumb.Tap(office)) return false;
    nextOfficeVisit = GameTime() + kOfficeInterval;
    return true;
}

void Bot::BeginTrip() {
    std::optional<Errand> errand = chores.Next();
    if (!errand) return;
    trip.emplace(std::move(*errand));
    if (std::exchange(hasRidden, false)) {
        // The straight way led over a ride's boarding pad, and would again.
        trip->stepOut = PlayerPlace() + Euler(0, random.Range(0.0f, 360.0f), 0) * kForward * kDetour;
    } else if (trip->errand.freshEntry && Touches(PlayerPlace(), trip->errand.place)) {
        trip->stepOut = WayOutOf(trip->errand.place);
    }
}

void Bot::ContinueTrip(float seconds) {
    const Errand& errand = trip->errand;
    if (!errand.place || errand.done()) {
        thumb.Lift();
        trip.reset();
        return;
    }
    // The snack counter and the storage hand over only to whoever stops on them: where the way crosses one with
    // something for the hands, it stops there for it.
    constexpr float kLongestHandOver = 3;
    if (trip->secondsHanded < kLongestHandOver && Chores::HandedHereOnStopping()) {
        thumb.Lift();
        trip->secondsHanded += seconds;
        return;
    }
    if (trip->stepOut && !trip->walk.Towards(*trip->stepOut, thumb, seconds)) trip->stepOut.reset();

    // Once it stands it stays: a nudge of the joystick would end a payment.
    if (trip->stepOut ||
        (trip->secondsStanding == 0 && trip->walk.Towards(errand.place->WorldBounds().Center(), thumb, seconds))) {
        trip->secondsWalking += seconds;
        if (trip->secondsWalking > kLongestWalk) GiveUp("could not get there");
        return;
    }
    thumb.Lift();
    PressPlazaButton();
    trip->secondsStanding += seconds;
    if (trip->secondsStanding < errand.patience) return;
    if (errand.openEnded) {
        trip.reset();
    } else {
        GiveUp(Touches(PlayerPlace(), errand.place) ? "nothing happened" : "it is out of reach");
    }
}

void Bot::GiveUp(const char* why) {
    const Vec3 place = trip->errand.place->WorldBounds().Center();
    fmt::print("{:7.1f} s  gave up trying to {} at ({:.1f}, {:.1f}) from ({:.2f}, {:.2f}): {}\n", RealTime(),
               trip->errand.name, place.x, place.z, PlayerPlace().x, PlayerPlace().z, why);
    chores.PutOff(trip->errand.place, kPutOffSeconds);
    thumb.Lift();
    trip.reset();
}

void Bot::PressPlazaButton() {
    const Ref<MainPlaceRv> plaza = MainPlaceRv::Existing();
    if (!plaza || trip->errand.place != plaza->trigger->Sibling<Collider>()) return;
    if (trip->secondsStanding < kReadingSeconds || plaza->handler->isClicked || pause > 0) return;
    pause = trip->errand.patience;
    thumb.Tap(ui::RectOf(*plaza->handler->GetNode().FindDescendant("ADBTN")).ScreenRect().Center());
}

} // namespace playtest
