#pragma once

#include <boost/describe/enum.hpp>

namespace Tamberlo::Core::AnalyticsV2 {

/// How far an interstitial request got: asked for, through each rule of the gate, through the adapter, shown.
BOOST_DEFINE_ENUM_CLASS(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV,
                        ADFN_ISC_4_INTER, ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID,
                        ADFN_ISC_9_READY, ADFN_ISC_10_CALL, ADFN_ISC_E)

/// A custom event named after the step.
void SendFunnelStep(EInterstitialAdsFunnel step);

} // namespace Tamberlo::Core::AnalyticsV2
