#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Tamberlo::Sdk {

/// One loaded app-open ad, good for one showing.
class AppOpenAd {
public:
    struct Value {
        std::string currencyCode;
        std::int64_t micros = 0;
    };

    struct Listener {
        std::function<void()> onOpened;
        std::function<void()> onClosed;
        std::function<void(const std::string& reason)> onShowFailed;
        std::function<void()> onImpression;
        std::function<void(const std::optional<Value>&)> onPaid;
    };

    virtual ~AppOpenAd() = default;

    virtual void Show(Listener listener) = 0;
};

/// The service of the full-screen ads shown when the app comes up.
class AppOpenAds {
public:
    virtual ~AppOpenAds() = default;

    /// Answers with an ad, or with none and the reason.
    virtual void Load(const std::string& adUnitId,
                      std::function<void(std::shared_ptr<AppOpenAd>, const std::string& error)> done) = 0;
};

} // namespace Tamberlo::Sdk
