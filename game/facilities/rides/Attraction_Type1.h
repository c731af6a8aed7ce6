#pragma once

#include <map>

#include "engine/animation/Animator.h"
#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "game/facilities/rides/RideLines.h"
#include "game/facilities/rides/Rider.h"

namespace VELMODEV {

/// The thing that jumps out at a scare point.
struct GhostZonePannel : engine::Component {
    engine::Ref<engine::Animator> pannel;

    void Play() const { pannel->Play("Play"); }
    void BackPlay() const { pannel->Play("BackPlay"); }
};

/// The path ride: each rider walks a line in, then slides or strolls along another.
class Attraction_Type1 : public engine::Component, public RideLines {
public:
    float WalkTime = 4;
    /// Seconds on the ride line, by level.
    std::vector<float> AttractTime;
    /// Seconds that the entrance stays shut after each boarding.
    int waitTime = 0;
    /// Markers of `Level_1_Attract`. Riders of every level and line are scared at the points of the same index.
    Markers eventPoint;

    bool entranceOn = false;

    void AttractionType1_ServiceStart(VisitorUnit& visitor);
    void AttractionType1_ServiceStart(Player& player);

private:
    void OnCreate() override;
    void OnStart() override { entranceOn = true; }
    void OnDisable() override { cts.Renew(); }

    int Level() const;
    engine::Task CoolDown();
    void Ride(VisitorUnit& visitor, int pair);
    engine::tween::Tween Slide(const Rider& rider, int pair, std::function<void(int)> onPoint = {});
    engine::Task Scare(engine::Ref<VisitorUnit> visitor, engine::Ref<engine::Node> point, engine::tween::Tween ride);

    engine::Ref<Building> building;
    engine::CancelSource cts;
    /// The moves of the visitors on the ride lines, which a scare pauses.
    std::map<engine::Ref<VisitorUnit>, engine::tween::Tween> rides;
};

} // namespace VELMODEV
