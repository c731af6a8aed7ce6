#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "game/progression/Fwd.h"
#include "tools/playtest/Report.h"

namespace playtest {

/// Follows the game's progress for the report, prints a line for every paid pad, and takes the pictures of --shots.
class Observer {
public:
    /// With an empty folder no pictures are taken.
    Observer(Report& report, std::string shotFolder);
    ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    /// Call it several times a second.
    void Look();
    /// Since the last pad was paid, or the run began.
    double SecondsWithoutProgress() const;

private:
    void WatchPads();
    void WatchScreens();
    void WatchPlayer();
    /// With pictures taken: a picture and a line of `texts.log` for each new guide caption or toast.
    void WatchTexts();
    void ShootLater(double delay, std::string name);

    Report& report;
    std::string shotFolder;
    std::multimap<double, std::string> shots;
    int shotCount = 0;

    std::map<engine::Ref<VELMODEV::MoneyTrigger>, bool> paid;
    double lastPayment = 0;
    engine::Ref<engine::Node> screen;
    std::string caption;
    std::string toast;
    std::FILE* textLog = nullptr;
    engine::Vec3 cameraPlace{0};
    double lastFree = 0;
    bool frozenReported = false;
};

} // namespace playtest
