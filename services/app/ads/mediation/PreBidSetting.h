#pragma once

#include <string>

namespace Tamberlo::Ads {

/// The header bidder's ids: the asset "Tamberlo/PreBidSetting".
struct PreBidSetting {
    struct SlotIds {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;
    };

    struct PlatformInfo {
        std::string Id;
        PreBidSetting::SlotIds SlotIds;
    };

    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;

    /// Without the asset every id is empty, and there is no header bidding.
    static PreBidSetting& Instance();

    const PlatformInfo& CurPlatform() const;
    const std::string& AppId() const { return CurPlatform().Id; }
    const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }
};

} // namespace Tamberlo::Ads
