#pragma once

#include <string>

namespace Tamberlo::BuildTools {

/// What differs from one build to the next: the asset "Tamberlo/BuildSetting", loaded at the first read. The
/// attribution secret and the addresses come from the user's settings instead, and are empty by default.
struct BuildSetting {
    bool _dev = false;
    std::string _code;
    std::string _attribution;
    std::string _attribution_secret;
    std::string _apple_store_id;
    std::string _chat;
    std::string _developerId;
    std::string _rewardedVideo_aos;
    std::string _interstitial_aos;
    std::string _banner_aos;
    std::string _rewardedVideo_ios;
    std::string _interstitial_ios;
    std::string _banner_ios;
    std::string _mrec_aos;
    std::string _mrec_ios;
    std::string _appopen_ads_aos;
    std::string _appopen_ads_ios;
    std::string _partnerLogo;
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;

    static BuildSetting& singleton();

    static bool IS_DEV() { return singleton()._dev; }
    /// Does not load the asset: false until something else has.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    static bool IS_DeployAll() { return singleton()._isDeployAll; }
    static std::string CODE() { return singleton()._code; }
    static std::string DEVELOPER_ID() { return singleton()._developerId; }
    /// The chat channel of the error reporter.
    static std::string CHAT();
    static std::string ATTRIBUTION_KEY() { return singleton()._attribution; }
    static std::string ATTRIBUTION_SECRET() { return singleton()._attribution_secret; }
    static std::string APPLE_STORE_ID() { return singleton()._apple_store_id; }
    static std::string INTERSTITIAL_AD_ID();
    static std::string BANNER_AD_ID();
    static std::string REWARDED_AD_ID();
    static std::string MREC_AD_ID();
    static std::string APPOPEN_AD_ID();
    /// The path of the partner's logo sprite; empty when there is no partner.
    static std::string PartnerLogo() { return singleton()._partnerLogo; }
    /// The base address of the statics server; empty when none is set.
    static std::string MOBILEANALYTICS_URL();
};

} // namespace Tamberlo::BuildTools

namespace Tamberlo {
using BuildTools::BuildSetting;
}
