/*
 * Samples the running game and turns what has changed since the last sample into report figures,
 * printed lines and delayed pictures. Look drives it all: it takes the pictures that are due,
 * notes the covering screen, and only in a park goes on to the pads, the player and the texts. The
 * watchers keep the state they last saw and act on the difference, so a change that comes and goes
 * between two looks is missed. Pictures wait in one queue sorted by due time, which ShootLater
 * fills and Look empties.
 */
#include "tools/playtest/Observer.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/core/save/DataManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/hud/UIMessege.h"
#include "tools/playtest/Sights.h"
#include "tools/playtest/StuckWalkers.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {
namespace {

/// Until what was bought, or has opened, is there to be seen.
constexpr double kBuildSeconds = 1.2;
// From noticing a new covering screen to taking its picture.
constexpr double kPopSeconds = 0.6;
/// Until a text has popped up and the camera has settled on what it names.
constexpr double kTextSeconds = 0.5;

} // namespace

Observer::Observer(Report& report, std::string shotFolder) : report(report), shotFolder(std::move(shotFolder)) {
    // The parameter of the same name has been moved from by now, so the body has to go through
    // `this->` to read the folder.
    if (this->shotFolder.empty()) return;
    std::filesystem::create_directories(this->shotFolder);
    textLog = std::fopen((this->shotFolder + "/texts.log").c_str(), "w");
}

Observer::~Observer() {
    if (textLog) std::fclose(textLog);
}

double Observer::SecondsWithoutProgress() const { return RealTime() - lastPayment; }

void Observer::Look() {
    while (!shots.empty() && shots.begin()->first <= RealTime()) {
        SaveScreenshot(fmt::format("{}/{:03}-{}.png", shotFolder, ++shotCount, shots.extract(shots.begin()).mapped()));
    }
    // Must run before WatchPlayer, which takes a covering screen as a good reason for standing
    // still.
    WatchScreens();
    if (!InPark()) {
        // Time spent outside a park must not count towards a freeze, or a long load could be
        // reported as a stuck player.
        lastFree = GameTime();
        return;
    }

    report.stage = StageNumber();
    report.starLevel = DataManager::user().StageLevel();
    report.visitorsPeak =
        std::max(report.visitorsPeak, ProductionManager::Instance()._visitorSpawner->_curActiveCount());
    WatchPads();
    WatchPlayer();
    WatchTexts();
}

void Observer::WatchTexts() {
    if (!textLog) return;
    const auto note = [this](std::string& known, std::string now, const char* kind) {
        if (now == known) return;
        // An empty text is remembered too, though not logged, so that the same words shown again
        // after a gap count as new.
        known = std::move(now);
        if (known.empty()) return;
        // The picture's name carries the time of the line, to find one from the other.
        fmt::print(textLog, "{:7.1f} s  {:<7} {}\n", RealTime(), kind, known);
        std::fflush(textLog);
        ShootLater(kTextSeconds, fmt::format("stage{}-{}-{:.1f}", report.stage, kind, RealTime()));
    };
    const Ref<UIIndicator> hud = UIIndicator::Existing();
    const Ref<ui::Label> label = hud ? hud->_tutoraltext : nullptr;
    note(caption, label && label->GetNode().IsActive() ? label->Text() : std::string(), "caption");
    // All toasts on show make one text: with A and B up it is "A | B", and when A goes the
    // remaining "B" is logged as a new one.
    std::string shown;
    for (const Ref<UIMessege>& message : CurrentScene().FindAll<UIMessege>())
        if (message->contextText) shown += (shown.empty() ? "" : " | ") + message->contextText->Text();
    note(toast, std::move(shown), "toast");
}

void Observer::WatchPads() {
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
        const bool bought = pad->IsBought();
        // A pad seen for the first time is entered as it stands, so one that was already bought
        // does not count as a payment. Only a change from unpaid to paid gets past the next line.
        bool& known = paid.try_emplace(pad, bought).first->second;
        if (std::exchange(known, bought) || !bought) continue;

        const double wait = SecondsWithoutProgress();
        // The wait before the first pad is left out of the maximum. It has to be measured before
        // lastPayment is moved on.
        if (report.padsPaid++ > 0) report.longestWaitSeconds = std::max(report.longestWaitSeconds, wait);
        lastPayment = RealTime();
        fmt::print("{:7.1f} s  stage {}  level {}  {:<26} {:>5} after {:3.0f} s, {} left\n", RealTime(), report.stage,
                   report.starLevel, key, pad->_prise, wait, Truncate(DataManager::user().StageMoney()));
        ShootLater(kBuildSeconds, fmt::format("stage{}-{}", report.stage, key));
    }
}

void Observer::WatchScreens() {
    const Ref<Node> covering = CoveringScreen();
    if (covering && covering != screen) ShootLater(kPopSeconds, covering->name);
    screen = covering;
}

void Observer::WatchPlayer() {
    // A show or a ride keeps the camera moving; a popup has its buttons.
    const bool steerable = UIJoystick::Instance().isjoyStickMove && !Player::Instance().playerAllStop;
    const Vec3 camera = Camera::Main()->GetNode().Position();
    // The exchange stands first because `||` stops at the first true operand: placed later, it
    // would be skipped at times and leave an old camera place to compare with.
    if (std::exchange(cameraPlace, camera) != camera || steerable || screen) {
        lastFree = GameTime();
        frozenReported = false;
    }
    // With the last free moment at 100 s, the first look from 120 s on reports the freeze. The
    // flag is set only once the patience has run out, and keeps one freeze from being counted at
    // every look.
    if (GameTime() - lastFree < StuckWalkers::kPatienceSeconds || std::exchange(frozenReported, true)) return;
    ++report.stuck;
    fmt::print(stderr, "stuck: the player has been frozen since {:.1f} s of game time\n", lastFree);
}

void Observer::ShootLater(double delay, std::string name) {
    if (!shotFolder.empty()) shots.emplace(RealTime() + delay, std::move(name));
}

} // namespace playtest
