/*
 * Shows an update popup whose view comes from a template named in the settings asset. ShowPopup
 * loads the view on first use, raises the visible flag and hands the view a callback that lowers
 * it again; later calls reuse the loaded view. The per-run state keeps that view as a plain
 * component, and View casts it to the popup interface.
 */
#include "services/app/update/UpdateNotifyHelper.h"

#include <boost/describe/class.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/Templates.h"
#include "services/util/objects/SettingsAsset.h"

using namespace engine;

namespace Tamberlo::Core {

BOOST_DESCRIBE_STRUCT(UpdateNotifySettings, (), (_viewTemplatePath))

namespace {

struct OlderPopup {
    Ref<Component> view;
    bool isVisible = false;
};

OlderPopup& State() { return PerRun<OlderPopup>(); }

// The cast goes sideways, from the component to the interface that its class has as a second base.
// It gives null when the class does not implement it.
IUpdateNotifyPopupView* View() { return dynamic_cast<IUpdateNotifyPopupView*>(State().view.Get()); }

bool Fail(const std::string& line) {
    WriteLog(LogLevel::Error, line);
    return false;
}

} // namespace

bool UpdateNotifyHelper::IsVisiblePopup() { return State().isVisible; }

void UpdateNotifyHelper::ShowPopup(Callback onHideCallback) {
    if (!onHideCallback) onHideCallback = [](EResult) {};
    if (IsVisiblePopup() || !TryLoadView()) return onHideCallback(EResult::NotNow);

    State().isVisible = true;
    View()->Show([onHideCallback](EResult result) mutable {
        const ScopeExit hidden{[] { State().isVisible = false; }};
        // The callback is emptied as it is taken, so a view that reports twice runs it once. The
        // popup counts as visible until the callback returns.
        if (const Callback callback = std::exchange(onHideCallback, {})) callback(result);
    });
}

void UpdateNotifyHelper::HidePopup() {
    if (std::exchange(State().isVisible, false) && View()) View()->Hide();
}

bool UpdateNotifyHelper::TryLoadView() {
    if (View()) return true;
    const auto settings = LoadSettingsAsset<UpdateNotifySettings>(UpdateNotifySettings::SettingsPath);
    if (!settings) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    const std::string& path = settings->ViewTemplatePath();
    if (path.empty()) return Fail("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
    const Template* recipe = PerRun<Templates>().Find(path);
    if (!recipe) return Fail("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);

    Ref<Node> node;
    Guarded([&] { node = recipe->Instantiate(); });
    if (!node) return Fail("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
    // Components are stored in turn until the cast in View succeeds, so a failed search ends with
    // View still null.
    for (int i = 0; i < node->ComponentCount() && !View(); ++i) State().view = node->ComponentAt(i);
    if (!View()) {
        // Without this, each failed search would leave another node behind.
        node->Destroy();
        return Fail("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " +
                    path);
    }
    node->KeepAcrossScenes();
    return true;
}

} // namespace Tamberlo::Core
