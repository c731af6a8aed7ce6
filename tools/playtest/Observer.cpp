#include "tools/playtest/Observer.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/core/save/DataManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tools/playtest/Sights.h"
#include "tools/playtest/StuckWalkers.h"

using namespace engine;
using namespace VELMODEV;

namespace playtest {
namespace {

/// Until what was bought, or has opened, is there to be seen.
constexpr double kBuildSeconds = 1.2;
constexpr double kPopSeconds = 0.6;

} // namespace

Observer::Observer(Report& report, std::string shotFolder) : report(report), shotFolder(std::move(shotFolder)) {
    if (!this->shotFolder.empty()) std::filesystem::create_directories(this->shotFolder);
}

double Observer::SecondsWithoutProgress() const { return RealTime() - lastPayment; }

void Observer::Look() {
    while (!shots.empty() && shots.begin()->first <= RealTime()) {
        SaveScreenshot(fmt::format("{}/{:03}-{}.png", shotFolder, ++shotCount, shots.extract(shots.begin()).mapped()));
    }
    WatchScreens();
    if (!InPark()) {
        lastFree = GameTime();
        return;
    }

    report.stage = StageNumber();
    report.starLevel = DataManager::user().StageLevel();
    report.visitorsPeak =
        std::max(report.visitorsPeak, ProductionManager::Instance()._visitorSpawner->_curActiveCount());
    WatchPads();
    WatchPlayer();
}

void Observer::WatchPads() {
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) {
        const bool bought = pad->IsBought();
        bool& known = paid.try_emplace(pad, bought).first->second;
        if (std::exchange(known, bought) || !bought) continue;

        const double wait = SecondsWithoutProgress();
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
    if (std::exchange(cameraPlace, camera) != camera || steerable || screen) {
        lastFree = GameTime();
        frozenReported = false;
    }
    if (GameTime() - lastFree < StuckWalkers::kPatienceSeconds || std::exchange(frozenReported, true)) return;
    ++report.stuck;
    fmt::print(stderr, "stuck: the player has been frozen since {:.1f} s of game time\n", lastFree);
}

void Observer::ShootLater(double delay, std::string name) {
    if (!shotFolder.empty()) shots.emplace(RealTime() + delay, std::move(name));
}

} // namespace playtest
