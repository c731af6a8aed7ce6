/*
 * Lets callers check for and request initialization, which answers through a callback, report app
 * activation and set advertiser tracking.
 */
#pragma once

#include <functional>

namespace Tamberlo::Sdk {

/// The social network's app-events service.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace Tamberlo::Sdk
