#pragma once

#include <boost/describe/enum.hpp>

// The enumerations that AdManager shares with its adapters. Callers know them as members of AdManager.
namespace Tamberlo::Ads {

/// How a rewarded-video request ended. Only REWARED earns the reward; SUCCESS is a video closed without it.
enum class Code { NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT };
BOOST_DESCRIBE_ENUM(Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT)

enum class BannerPosiiton { TOP, BOTTOM };

} // namespace Tamberlo::Ads
