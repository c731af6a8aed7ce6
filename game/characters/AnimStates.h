#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "game/characters/Fwd.h"

// The poses of the three kinds of character. An animator gets their numbers through the float parameters below.
namespace VELMODEV {

inline constexpr std::string_view kAnimStateParameter = "AnimState";
inline constexpr std::string_view kCarriageStateParameter = "CarriageState";
inline constexpr std::string_view kRideStateParameter = "RideState";

enum class CarriageState { Normal, WithCarriage };

/// The vehicle of a speed boost.
enum class RideState { None, KickScooter, Segway, Broom };
BOOST_DESCRIBE_ENUM(RideState, None, KickScooter, Segway, Broom)

namespace Component::Players {
enum class AnimState {
    isIdle,
    isWalking,
    isDancing,
    isClapping,
    isAttractSitting,
    isAttractRiding,
    isTakePhoto,
    isGivePhoto,
};
} // namespace Component::Players

namespace Animation::Customer {
enum class AnimState {
    isIdle,
    isWalking,
    isSitting,
    isSliding,
    isSitStandardStay,
    isSitRideHandsUp,
    isSitRideTalk,
    isSwingStick,
    isJump,
    isScare,
};
} // namespace Animation::Customer

namespace Component::Worker {
enum class AnimState { isIdle, isWalking, isSleeping, isTyping, isGuide, isMaintenance, isDance };
} // namespace Component::Worker

} // namespace VELMODEV
