/*
 * Shows one update popup at a time and reports how it ended. The view is made on first use, and
 * the visible flag, kept beside it in per-run state, is set before the view is shown and cleared
 * after the caller's callback returns.
 */
#include "services/app/update/AppUpdateNotifyManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/Templates.h"
#include "services/app/update/AppUpdateNotifyPopupView.h"

using namespace engine;

namespace Tamberlo::Core::AppUpdateNotify {
namespace {

struct Popup {
    Ref<AppUpdateNotifyPopupView> _view;
    bool isVisible = false;
};

Popup& State() { return PerRun<Popup>(); }

} // namespace

bool AppUpdateNotifyManager::IsVisiblePopup() { return State().isVisible; }

void AppUpdateNotifyManager::ShowPopup(Callback onHideCallback) {
    if (!onHideCallback) onHideCallback = [](EResult) {};
    if (IsVisiblePopup()) return onHideCallback(EResult::AlreadyShowing);
    if (!CreateView()) return onHideCallback(EResult::FailedToShow);

    // The flag goes up first because Show can fail and answer before it returns; set afterwards,
    // it would stay true with no popup on screen.
    State().isVisible = true;
    State()._view->Show([onHideCallback](EResult result) {
        // Runs Hide when the lambda ends, even by an exception.
        const ScopeExit hidden{Hide};
        onHideCallback(result);
    });
}

bool AppUpdateNotifyManager::CreateView() {
    const Template* recipe = PerRun<Templates>().Find(VIEW_TEMPLATE_PATH);
    if (!State()._view && recipe) {
        Guarded([recipe] {
            Node& node = recipe->Instantiate();
            node.KeepAcrossScenes();
            node.SetActive(false);
            State()._view = node.Get<AppUpdateNotifyPopupView>();
        });
    }
    return static_cast<bool>(State()._view);
}

void AppUpdateNotifyManager::Hide() { State().isVisible = false; }

} // namespace Tamberlo::Core::AppUpdateNotify
