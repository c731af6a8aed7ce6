/*
 * Gives the program one loading overlay through free functions. Each call goes through Init, which
 * fetches the run's single Overlay, fills in its settings and view if they are still lacking, and
 * hands back the view to act on. When no view can be made, the queries answer false and the
 * callbacks run at once, so callers waiting on a callback still go on.
 */
#include "services/util/loading/SimpleLoading.h"

#include "services/util/loading/SimpleLoadingView.h"
#include "services/util/objects/ObjectUtil.h"

using namespace engine;

namespace Tamberlo::SimpleLoading {
namespace {

struct Overlay {
    std::optional<SimpleLoadingSettings> _settings;
    Ref<SimpleLoadingView> _view;

    void InitSettings() {
        if (!_settings) _settings = SimpleLoadingSettings::Load(SettingsPath);
        if (_settings) return;
        LogError("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
        // The defaults count as loaded from here on, so a failed load is tried and logged just
        // once, and InitView can always dereference the settings.
        _settings.emplace();
    }

    void InitView() {
        // Unlike the settings, a view that could not be made is tried again on the next call.
        if (_view) return;
        const Template* original = PerRun<Templates>().Find("SimpleLoadingView");
        if (!original) return LogError("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        _view = ObjectUtil::Instantiate<SimpleLoadingView>(original);
        if (!_view) return LogError("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        _view->GetNode().KeepAcrossScenes();
        _view->Init(*_settings);
    }
};

/// The view, or none when it cannot be made.
Ref<SimpleLoadingView> Init() {
    Overlay& overlay = PerRun<Overlay>();
    overlay.InitSettings();
    overlay.InitView();
    return overlay._view;
}

} // namespace

bool IsVisibleFullOfScreen() {
    const auto view = Init();
    return view && view->IsVisibleFullOfScreen();
}

bool IsVisiblePartsOfScreen() {
    const auto view = Init();
    return view && view->IsVisiblePartsOfScreen();
}

void ShowFullOfScreen(std::function<void()> doneCallback) {
    if (const auto view = Init()) return view->ShowFullOfScreen(std::move(doneCallback));
    if (doneCallback) doneCallback();
}

void HideFullOfScreen(std::function<void()> doneCallback) {
    if (const auto view = Init()) return view->HideFullOfScreen(std::move(doneCallback));
    if (doneCallback) doneCallback();
}

void ShowPartsOfScreen() {
    if (const auto view = Init()) view->ShowPartsOfScreen();
}

void HidePartsOfScreen() {
    if (const auto view = Init()) view->HidePartsOfScreen();
}

} // namespace Tamberlo::SimpleLoading
