/*
 * Lets callers load, show and query app-open ads through one interface, whichever adapter stands
 * behind it.
 */
#pragma once

namespace Tamberlo::Ads::AppOpenAdapter {

class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

} // namespace Tamberlo::Ads::AppOpenAdapter
