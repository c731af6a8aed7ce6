#pragma once

#include <vector>

#include "content/rides/RideFamily.h"
#include "engine/animation/Animator.h"

// Turns what a ride family describes into nodes.
namespace content {

inline constexpr int kRideLevels = 3;
constexpr int RideVariantsAt(int level) { return level == 0 ? 1 : 3; }
/// A ride's y = 0 is this far above the ground.
inline constexpr float kDeckHeight = 0.14f;

/// Each level's variants.
using RideRange = std::vector<std::vector<Ride>>;

/// Every model of a family. Raises an exception that names the family when they break a rule.
RideRange DescribeRides(const RideFamily& family, const Theme& theme);

struct RideModel {
    /// It has one state, "AttractionPlay", and starts disabled in the first pose.
    engine::Animator& animator;
    /// In boarding order; on a lift, car by car.
    std::vector<engine::Ref<engine::Node>> seats;
    std::vector<engine::Ref<engine::Node>> cars;
};

/// The child of a ride's model that shows what its level adds to every family (see LevelDressing).
inline constexpr const char* kDressingNode = "Dressing";

/// Fills `model` with the ride, its deck, fence and gate, and its level's dressing.
RideModel AddRideModel(engine::Node& model, const RideFamily& family, const Ride& ride);
/// The same for one model on its own, as in a portrait.
RideModel AddRideModel(engine::Node& model, const RideFamily& family, const Theme& theme, int level, int variant);
/// A running ride with dummies in its seats and beads along its lanes, for whoever is working on the family.
void AddRideExhibit(engine::Node& node, const RideFamily& family, int level, int variant);

} // namespace content
