#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Ads {

/// The stage's pickup points, and the loops that keep a pickup of each kind near the player.
class RVCreatePoint : public engine::Component {
public:
    using Points = std::vector<engine::Ref<engine::Node>>;

    std::string rvKey = "RV_Item";
    /// The points in use: those of the starting ground and of the open areas.
    Points rvItemPoints;
    Points area0Points, area1Points, area2Points, area3Points;
    /// The loops whose pickup has been used and that have yet to notice.
    std::vector<int> postUseInterval;
    /// The pickups now in the park, of every kind.
    std::vector<engine::Ref<RVItem>> moneyRVs;

    engine::Routine CreateRVItemLoop(RVItemType value);
    /// Adds the points of the area that this pad opens.
    void UpdateRVPoints(TriggerType type);
    RVItem& SetRV(RVItemType a, int rvID);
    void ReturnRvItemToPool(const engine::Ref<RVItem>& prevRV);

    engine::Vec3 PointAt(int index) const;
    /// Reserves the free point nearest to the player; when none is free, point 0, shared with whoever holds it. A point
    /// where the player stands, or one that a pickup has just left, is passed over while any other is free: a new
    /// pickup under the player's feet, or on the spot where they met the last, would be taken for the one they had.
    int GetClosestPoint();
    /// Reserves any free point but the first; when there is none, point 0, shared.
    int GetRandomPoint();
    /// Gives back one hold on a point.
    void ResetRvPoint(int number);

    /// In metres: a point this near the player's feet is where they stand, within the volume of a pickup put there.
    static constexpr float kUnderThePlayer = 2.0f;
    /// In seconds: how long the spot that a pickup has left is passed over.
    static constexpr double kSpotRests = 30;

    /// A kind's timers, in seconds.
    static int GetInitialDelay(RVItemType type);
    static int GetIdleRespawnTime(RVItemType type);
    static int GetPostUseRespawnTime(RVItemType type);

private:
    void OnCreate() override;
    void OnStart() override;
    std::vector<int> FreePoints() const;
    bool Resting(int point) const;

    /// A mascot has been used on this visit to the stage.
    bool mascot = false;
    int id = 0;
    /// The occupied points, once for each holder.
    std::vector<int> rvRandomPosNumList;
    /// The points that pickups have left, with when they left.
    std::vector<std::pair<int, double>> leftSpots;
};

} // namespace VELMODEV::Ads
