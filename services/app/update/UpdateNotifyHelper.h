#pragma once

#include <functional>
#include <string>

namespace Tamberlo::Core {

/// The older update popup, whose view is any template that the settings name.
struct UpdateNotifyHelper {
    enum class EResult { Update = 1, NotNow = 2 };
    using Callback = std::function<void(EResult)>;

    static bool IsVisiblePopup();
    /// Answers NotNow at once when the popup is already visible or cannot be made.
    static void ShowPopup(Callback onHideCallback);
    static void HidePopup();
    static bool TryLoadView();
};

/// A second base for the component that is the older popup's view.
class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;

    virtual void Show(UpdateNotifyHelper::Callback callback) = 0;
    virtual void Hide() = 0;
};

struct UpdateNotifySettings {
    static constexpr const char* SettingsPath = "Tamberlo/UpdateNotifySettings";

    std::string _viewTemplatePath = "TB_UpdateNotifyPopup/UpdateNotifyPopupView";

    const std::string& ViewTemplatePath() const { return _viewTemplatePath; }
};

} // namespace Tamberlo::Core
