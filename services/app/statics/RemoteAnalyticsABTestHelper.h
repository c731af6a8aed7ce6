#pragma once

#include <functional>

namespace Tamberlo::Core::ABTestHelper {

/// Overrides RemoteConfig rows with the values of the remote-analytics service. Rows are never added or removed.
struct RemoteAnalyticsABTestHelper {
    /// Starts the service; IsInited tells when it is up.
    static void Init();
    static bool IsInited();
    /// The callback learns whether any row changed. It does not come if the service never answers.
    static void UpdateRemoveConfig(std::function<void(bool changed)> doneCallback);
};

} // namespace Tamberlo::Core::ABTestHelper
