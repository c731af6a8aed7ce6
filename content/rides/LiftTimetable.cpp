/*
 * Works out, for one lap of a lift, how far round the track its cars have got at a given second.
 * The constructor picks one of two ways to fill the keys, by the number of seats to a car, and
 * then turns the keys into the curve that RunAt reads. PaceOf is separate: it bends the steady run
 * of a single-seat lift into a slow haul and a fast descent, and AddCars applies it on top of the
 * timetable.
 */
#include "content/rides/LiftTimetable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "game/facilities/rides/Attraction_Type2_MultiVisitor.h"

using namespace engine;
using namespace VELMODEV;

namespace content {

LiftTimetable::LiftTimetable(const RideLift& lift) : lift(lift), track(lift.track, PathShape::CatmullRom, true) {
    if (lift.seats.size() == 1) {
        RunWithoutStopping();
    } else {
        StopForRiders();
    }
    progress = Keyed(keys);
}

void LiftTimetable::RunWithoutStopping() {
    // Time for one rider to board and the next to step up and be served.
    constexpr float kShortestHeadway = 2.4f;
    const float seconds = std::max(track.Length() / lift.speed, kShortestHeadway * static_cast<float>(lift.cars));
    keys = {{0, kZero}, {seconds, kOne, Ease::Linear}};
}

void LiftTimetable::StopForRiders() {
    constexpr float kPerBoarder = kBoardingSeconds + 1.5f;
    constexpr float kMargin = 0.8f;
    // Stops are rounded, so that cars which reach both ends together stop once.
    constexpr int kTicks = 720;
    const auto followers = static_cast<float>(lift.seats.size() - 1);

    std::map<int, float> waits{{kTicks, 0}};
    // A run past 1 wraps round, so tick 720 stays free for the end of the lap. Two stops on one
    // tick keep the longer wait.
    const auto stopAt = [&waits](float run, float seconds) {
        float& wait = waits[static_cast<int>(std::lround(run * kTicks)) % kTicks];
        wait = std::max(wait, seconds + kMargin);
    };
    for (int car = 0; car < lift.cars; ++car) {
        const float lead = static_cast<float>(car) / static_cast<float>(lift.cars);
        // With four seats, three riders follow the first: 3 x 2.7 + 1.2 is 9.3 seconds, or 10.1
        // with the margin.
        stopAt(lead, followers * kPerBoarder + kBoardingSeconds);
        stopAt(lead + Alighting(), followers * Attraction_Type2_MultiVisitor::kExitInterval);
    }

    float time = 0;
    float reached = 0;
    for (const auto& [tick, wait] : waits) {
        const float run = static_cast<float>(tick) / kTicks;
        time += (run - std::exchange(reached, run)) * track.Length() / lift.speed;
        keys.push_back({time, Vec3{run}});
        if (wait > 0) keys.push_back({time += wait, Vec3{run}});
    }
}

Vec3 LiftTimetable::PointOfCar(float run, Vec3 point) const {
    return track.At(run) + (lift.hanging ? point : LookRotation(track.DirectionAt(run)) * point);
}

Curve PaceOf(const RideLift& lift) {
    if (!lift.coasts) return [](float run) { return Vec3{run}; };
    constexpr int kSteps = 120;
    // The square of the speed that a unit of fall adds, where the haul's speed is 1.
    constexpr float kGravity = 5;
    const Path track(lift.track, PathShape::CatmullRom, true);
    const auto summit = std::ranges::max_element(lift.track, {}, [](Vec3 point) { return point.y; });
    const float release = track.FractionOf(static_cast<int>(summit - lift.track.begin()));
    const float brakes = track.FractionOf(lift.alightAt);

    std::vector<Key> keys{{0, kZero}};
    for (int step = 1; step <= kSteps; ++step) {
        const float along = static_cast<float>(step) / kSteps;
        const float fall = along > release ? std::max(summit->y - track.At(along).y, 0.0f) : 0;
        const float freedom = 1 - glm::smoothstep(brakes - 0.12f, brakes, along);
        // A fall of 3 with full freedom gives a speed of sqrt(1 + 5 x 3) = 4, so this step takes a
        // quarter of the time of a hauled one.
        keys.push_back({keys.back().time + 1 / std::sqrt(1 + kGravity * fall * freedom), Vec3{along}, Ease::Linear});
    }
    const float lap = keys.back().time;
    // The timetable sets how long a lap lasts, so these times are scaled to end at 1.
    for (Key& key : keys) key.time /= lap;
    return Keyed(std::move(keys));
}

} // namespace content
