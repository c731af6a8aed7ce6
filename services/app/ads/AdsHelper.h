#pragma once

#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

#include "services/util/text/DateTime.h"

namespace Tamberlo::Kestrelin::Ads {

// Member names are the placement texts that the ad services and analytics see.
enum class ERewardedPlacement {
    Unknown,
    RVItem,
    Worker_Upgrade,
    Worker_Purchase,
    Player_Power_Upgrade,
    Player_Speed_Upgrade,
    Levelup_Reword,
    Premium_Building,
    Mainplace_Buff,
    Player_Skin_Purchased,
};
BOOST_DESCRIBE_ENUM(ERewardedPlacement, Unknown, RVItem, Worker_Upgrade, Worker_Purchase, Player_Power_Upgrade,
                    Player_Speed_Upgrade, Levelup_Reword, Premium_Building, Mainplace_Buff, Player_Skin_Purchased)

enum class EInterstitialPlacement { Unknown, ad_idle };
BOOST_DESCRIBE_ENUM(EInterstitialPlacement, Unknown, ad_idle)

enum class EBannerPosition { Top, Bottom };

/// How the game asks for ads. A callback may outlive the scene that gave it: capture Refs, not `this`.
struct AdsHelper {
    struct Banner {
        static bool& IsLoaded();
        static EBannerPosition& BannerPositionEnum();
        static bool IsVisibled();

        /// Only the first call of a run counts.
        static void Load(EBannerPosition position);
        /// An error before Load.
        static void Show();
        static void Hide();
    };

    struct Interstitial {
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";

        /// Frees the player after every request that was not skipped. The launcher sets it.
        static std::function<void()>& ReleasePlayer();

        static bool IsAdReady();
        /// Always false outside developer builds.
        static bool IsOnSkippedCheat();
        static void IsOnSkippedCheat(bool on);

        /// `done` runs once when the request ends, shown or not, and after 30 seconds at the latest.
        static void Show(EInterstitialPlacement placement, std::function<void()> done = {});
        /// The same, in the percentage of cases that the remote configuration holds under `probKey`.
        static void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                 std::function<void()> done = {});
        static void _ShowInterstitial(const std::string& placement, std::function<void()> done);
    };

    struct RewardedVideo {
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

        /// Always false outside developer builds.
        static bool IsOnSkippedCheat();
        static void IsOnSkippedCheat(bool on);
        static bool IsShowing();

        /// `done` gets true when the reward was earned. While another video is in progress it is never called.
        static void Show(ERewardedPlacement placement, std::function<void(bool)> done);
        /// Appends `extra` to the placement. While another video is in progress `done` gets false at once.
        static void ShowWithExt(ERewardedPlacement placement, const std::string& extra, std::function<void(bool)> done);
    };

    /// An app-open ad on returning to the app, once Init has found it switched on.
    struct Paused {
        enum class ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2 };

        static bool& IsInited();
        static bool& IsEnabled();
        static DateTime& LastTimePaused();
        /// The shortest absence that earns an ad, in seconds.
        static float& Interval();

        /// While any lock is held, returning shows no ad.
        static void SetLock(ELockPlacement placement, bool lock);
        static void Init();
    };
};

} // namespace Tamberlo::Kestrelin::Ads

namespace Tamberlo {
using Kestrelin::Ads::AdsHelper;
using Kestrelin::Ads::EBannerPosition;
using Kestrelin::Ads::EInterstitialPlacement;
using Kestrelin::Ads::ERewardedPlacement;
} // namespace Tamberlo
