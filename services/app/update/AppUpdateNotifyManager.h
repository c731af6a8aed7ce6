#pragma once

#include <functional>

namespace Tamberlo::Core::AppUpdateNotify {

/// The popup that asks the player to update the app. Its view is made once and kept for the run.
struct AppUpdateNotifyManager {
    enum class EResult { Update, NotNow, FailedToShow, AlreadyShowing };
    using Callback = std::function<void(EResult)>;

    static constexpr const char* VIEW_TEMPLATE_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

    /// Still true inside the callback.
    static bool IsVisiblePopup();
    /// The callback runs once: with the player's choice, or at once when the popup cannot be shown.
    static void ShowPopup(Callback onHideCallback);
    static bool CreateView();
    /// Only forgets that the popup is visible.
    static void Hide();
};

} // namespace Tamberlo::Core::AppUpdateNotify
