/*
 * Puts toast messages on screen through one bubble that the calls share. A call fetches the
 * bubble, which loads the settings and the prefab at first use, and then forwards its arguments to
 * it. Where there is no bubble, the call does nothing more.
 */
#include "services/util/toast/SimpleToastMessage.h"

#include "services/util/objects/ObjectUtil.h"
#include "services/util/toast/SimpleToastMessageView.h"

using namespace engine;

namespace Tamberlo::SimpleToastMessage {
namespace {

struct Toaster {
    std::optional<SimpleToastMessageSettings> _settings;
    Ref<SimpleToastMessageView> _view;

    void Init() {
        // Loaded settings mark the work as done, so later calls return here. If they failed to
        // load, the next call tries again.
        if (_settings) return;
        _settings = SimpleToastMessageSettings::Load("Tamberlo/SimpleToastMessageSettings");
        if (!_settings) return LogError("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
        _view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>("SimpleToastMessageView");
        if (!_view) return LogError("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        _view->GetNode().KeepAcrossScenes();
        _view->Init(*_settings);
    }
};

/// None when it cannot be made.
Ref<SimpleToastMessageItemView> Bubble() {
    Toaster& toaster = PerRun<Toaster>();
    toaster.Init();
    return toaster._view ? toaster._view->_itemView : nullptr;
}

} // namespace

void Show(std::string message, std::function<void()> doneCallback) {
    // Tested before Bubble(), so an empty message does not cause the prefab to load.
    if (message.empty()) return;
    if (const auto bubble = Bubble()) bubble->Show(std::move(message), std::move(doneCallback));
}

void SetFont(const std::string& fontAsset, const ui::Ink& fontMaterial) {
    if (const auto bubble = Bubble()) bubble->SetFont(fontAsset, fontMaterial);
}

} // namespace Tamberlo::SimpleToastMessage
