#pragma once

#include "services/app/update/AppUpdateNotifyManager.h"
#include "services/util/views/UIBase.h"

namespace Tamberlo::Core::AppUpdateNotify {

/// What the popup's template fills in. It also binds both buttons to the view.
class AppUpdateNotifyPopupView_Base : public UIBase {
public:
    engine::Ref<engine::ui::Button> BTN_Update;
    engine::Ref<engine::ui::Button> BTN_NotNow;
    engine::Ref<engine::ui::Label> TXT_Title;
    engine::Ref<engine::ui::Label> TXT_Message;
    engine::Ref<engine::ui::Label> TXT_UpdateCaption;
    engine::Ref<engine::ui::Label> TXT_NotNowCaption;
};

class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
public:
    using EResult = AppUpdateNotifyManager::EResult;

    struct LocalizeText {
        const char* Title = "";
        const char* Message = "";
        const char* Update = "";
        const char* NotNow = "";
    };

    void Show(AppUpdateNotifyManager::Callback onHideCallback);
    /// Writes the texts in App::Language, or else in English.
    bool RefreshView();
    void Hide() { _Hide(EResult::NotNow); }
    void _Hide(EResult result);
    /// The first click decides.
    void OnButtonEvent(engine::ui::Button& button) override;

private:
    AppUpdateNotifyManager::Callback _onHideCallback;
    bool _lockedButtons = false;
};

} // namespace Tamberlo::Core::AppUpdateNotify
