#pragma once

#include <vector>

#include "content/rides/RideFamily.h"
#include "engine/tween/Path.h"

namespace content {

/// When a lift's cars move and when they wait, over one lap.
class LiftTimetable {
public:
    /// The longest that a rider may take from the head of the line to their seat.
    static constexpr float kBoardingSeconds = 1.2f;

    explicit LiftTimetable(const RideLift& lift);

    float LapSeconds() const { return keys.back().time; }
    /// The fraction of the lap that has been travelled.
    float RunAt(float seconds) const { return progress(seconds).x; }
    /// The fraction of the lap at which riders get off.
    float Alighting() const { return track.FractionOf(lift.alightAt); }
    /// Where a point of a car is, at a fraction of the lap.
    engine::Vec3 PointOfCar(float run, engine::Vec3 point) const;

private:
    void RunWithoutStopping();
    void StopForRiders();

    RideLift lift;
    engine::Path track;
    std::vector<engine::Key> keys;
    engine::Curve progress;
};

/// The fraction of the track that a car has covered, in x, by the fraction of its lap's running time.
engine::Curve PaceOf(const RideLift& lift);

} // namespace content
