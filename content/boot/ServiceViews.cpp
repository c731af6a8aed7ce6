/*
 * Builds the popups of the service layer in code and registers each builder under the key by which
 * its service asks for it. Both update popups share one layout; the older one adds an adapter that
 * passes calls on to the newer view. The ad panel ties its buttons directly to the handlers of
 * AdTestUI.
 */
#include "content/boot/ServiceViews.h"

#include <array>

#include "content/boot/LoaderScreen.h"
#include "content/ui/Widgets.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "services/app/ads/AdTestUI.h"
#include "services/app/update/AppUpdateNotifyPopupView.h"
#include "services/app/update/UpdateNotifyHelper.h"

using namespace engine;
using namespace content::widgets;
using namespace Tamberlo::Core;
using namespace Tamberlo::Core::AppUpdateNotify;
using Tamberlo::Ads::AdTestUI;

namespace content {
namespace {

// Title, message and button captions are left empty here, and their labels are handed to the view.
// The popup can't be closed without an answer, so the two buttons are the way out. Its sort order
// of 1010 puts it above both the loader at 1000 and the ad panel at 1005.
void BuildUpdatePopup(Node& root) {
    const PopupParts popup =
        Popup(root, "", {880, 1080}, {.tone = Tone::Blue, .closable = false, .sortOrder = kLoaderDepth + 10});
    popup.canvas.ownInput = true;
    Icon(popup.body, PerRun<Sprites>().At("Boot/Tent"), CenteredAt(kTop, {0, -170}, {320, 300}));
    const ButtonParts update = TextButton(popup.body, "", Tone::Green, CenteredAt(kBottom, {0, 250}, {620, 150}));
    const ButtonParts notNow = TextButton(popup.body, "", Tone::Gray, CenteredAt(kBottom, {0, 84}, {620, 136}));

    auto& view = root.Add<AppUpdateNotifyPopupView>();
    view.TXT_Title = popup.title;
    view.TXT_Message = Caption(popup.body, "", Across(0, 350, 150, 70), 52);
    view.TXT_UpdateCaption = update.label;
    view.TXT_NotNowCaption = notNow.label;
    view.BTN_Update = update.button;
    view.BTN_NotNow = notNow.button;
    view.BindButton(update.button);
    view.BindButton(notNow.button);
}

/// Lets the older helper drive the same popup.
class OlderUpdateView : public Component, public IUpdateNotifyPopupView {
    void Show(UpdateNotifyHelper::Callback callback) override {
        // The callback is captured by value, because the answer may come after this call has
        // returned. Any result other than Update is passed on as NotNow.
        Sibling<AppUpdateNotifyPopupView>()->Show([callback](AppUpdateNotifyManager::EResult result) {
            const bool update = result == AppUpdateNotifyManager::EResult::Update;
            callback(update ? UpdateNotifyHelper::EResult::Update : UpdateNotifyHelper::EResult::NotNow);
        });
    }
    void Hide() override { Sibling<AppUpdateNotifyPopupView>()->Hide(); }
};

void BuildOlderUpdatePopup(Node& root) {
    // The adapter finds the newer view through Sibling, so both must sit on this same root.
    BuildUpdatePopup(root);
    root.Add<OlderUpdateView>();
    root.SetActive(false);
}

void BuildAdTestPanel(Node& root) {
    const PopupParts popup = Popup(root, "Ad test", {980, 1500}, {.tone = Tone::Purple, .sortOrder = kLoaderDepth + 5});
    popup.canvas.ownInput = true;
    AdTestUI& panel = root.Add<AdTestUI>();
    popup.close->onClick.Subscribe(panel, [&panel] { panel.OnClose(); });

    // The handler is captured by value since it is a parameter of this lambda and gone by the time
    // of a click. The panel may be held by reference, as it is a component on the popup's root.
    const auto button = [&](const char* text, Vec2 centre, void (AdTestUI::*handler)()) {
        TextButton(popup.body, text, Tone::Blue, CenteredAt(kTop, centre, {420, 130}))
            .button.onClick.Subscribe(panel, [&panel, handler] { (panel.*handler)(); });
    };
    button("Show banner", {-220, -80}, &AdTestUI::OnShowBanner);
    button("Hide banner", {220, -80}, &AdTestUI::OnHideBanner);
    button("Interstitial", {-220, -225}, &AdTestUI::OnShowInterstitial);
    button("Rewarded", {220, -225}, &AdTestUI::OnShowRewardVideo);
    button("Clear log", {0, -370}, &AdTestUI::OnClearLog);

    // The last button is centred at -370 and is 130 high, so it ends at 435; the log starts at
    // 460, just below it.
    Node& well = Plate(popup.body, kSand, Stretched({.top = 460})).GetNode();
    panel._log = Caption(well, "", Stretched(24), 30, kTopLeft);
}

} // namespace

void RegisterServiceViews() {
    Templates& templates = PerRun<Templates>();
    templates.Add(AppUpdateNotifyManager::VIEW_TEMPLATE_PATH, BuildUpdatePopup);
    templates.Add(UpdateNotifySettings().ViewTemplatePath(), BuildOlderUpdatePopup);
    templates.Add(AdTestUI::kTemplate, BuildAdTestPanel);
}

} // namespace content
