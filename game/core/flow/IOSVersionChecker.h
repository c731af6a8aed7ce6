#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace VELMODEV {

/// How the store's version stands to the running one.
enum class StoreVersion { Unknown, Same, Newer, NotNewer };

/// Compares the running version with the one in the iOS store. No other platform has a use for it.
class IOSVersionChecker : public engine::Component {
public:
    static constexpr const char* kBundleCode = "com.tamberlo.jubilora";

    std::string bundleCode = kBundleCode;

    /// The user setting "iosStoreLookupUrl" followed by the bundle code; empty while that is not set.
    static std::string LookupUrl(const std::string& bundle = kBundleCode);
    /// Calls back with the body of the answer, or with false and what went wrong.
    static engine::Task GetJsonStringRoutine(std::string _url, std::function<void(bool, const std::string&)> _result);
    /// Raises an exception when the answer holds no version.
    static std::string GetVersionFromJson(const std::string& json);
    /// Logs the outcome unless there is nothing to do. A part that a version lacks counts as 0.
    static StoreVersion CheckVersion(bool success, const std::string& result);
    /// The address at which a check would ask.
    std::string CheckAppstoreNewVersion() const { return LookupUrl(bundleCode); }
};

/// What the iOS side of the update prompt calls.
class iOSPluginCallBacks : public engine::Component {
public:
    /// Opens the page in the user setting "iosStorePageUrl", and quits.
    void OpenStore();
    void QuitApplication();
};

} // namespace VELMODEV
