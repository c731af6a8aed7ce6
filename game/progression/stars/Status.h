#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The HUD's star gauge. It flies the stars of a paid pad, fills, and raises the stage's level.
class Status : public engine::Component {
public:
    engine::Ref<engine::ui::Label> _currentexp_txt;
    engine::Ref<engine::ui::Label> _maxexp_txt;
    /// Stands between the two numbers, and reads "MAX" at the last level.
    engine::Ref<engine::ui::Label> _slide_txt;
    /// Filled once the stars have arrived.
    engine::Ref<engine::ui::Image> _frontbar;
    /// Filled at once.
    engine::Ref<engine::ui::Image> _behindbar;
    engine::Ref<engine::ui::Label> _StarLevel;
    /// Where the stars fly to.
    engine::Ref<engine::Node> _starLoc;
    /// Added to the label while it counts up.
    int _starpoint = 0;
    /// "+N" beside the count, from the moment points are granted until the count has taken them in: an upgrade's
    /// stars fly only once the camera is back on the player, and a count that stayed put meanwhile read as one that
    /// the upgrade had given nothing.
    engine::Ref<engine::ui::Label> _comingtxt;

    /// Grants star points and flies their stars. The gauge follows at the next SaveUser_Data(true).
    void StarPointProduction(engine::Node& FaciltyTransform, int getexp);
    /// Only the stars, for points that were granted with the payment and are celebrated later.
    void FlyStars(engine::Node& from, int count);
    /// Brings the gauge up to the stage's points, with a level-up for every threshold that they have reached.
    void CatchUp();
    /// From a report of points until the gauge has come to rest and any level-up popup has closed.
    bool IsBusy() const { return animation.IsRunning(); }

    bool MaxLevel() const;
    void Text_Check();
    void Gauge_Check();
    /// The look of the last level.
    void UpdateLevelText();
    /// Opens the level-up popup, and ends when it has closed.
    engine::Task SpawnLevelUp_UI_Async();

private:
    void OnStart() override;
    void OnUpdate() override;
    /// The points that the count shows now.
    void ShowCount(int points);

    engine::Routine LaunchStars(engine::Vec3 start, int count);
    engine::Routine Animate();
    engine::Routine FillGauge();
    engine::Routine RaiseLevel();
    engine::Routine DrainGauge();
    bool IsLevelDue() const;

    /// The game time at which the first star of the latest flight reaches the gauge.
    double starsArriveAt = 0;
    bool newPoints = false;
    /// What the count shows, or none at the last level, where it shows nothing.
    std::optional<int> counted;
    engine::Routine animation;
};

} // namespace VELMODEV
