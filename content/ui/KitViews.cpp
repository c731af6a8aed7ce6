/*
 * Builds the node trees behind three service-layer views and wires their fields by hand, so each
 * view finds its parts already set. RegisterKitViews hands the builders to the run's templates by
 * name and builds nothing itself. Each builder fills the root it is given and puts the view
 * component on that same root.
 */
#include "content/ui/KitViews.h"

#include "content/ui/Widgets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "services/util/currency/CurrencyParticle.h"
#include "services/util/loading/SimpleLoadingView.h"
#include "services/util/toast/SimpleToastMessageView.h"

using namespace engine;
using namespace Tamberlo;
using namespace content::widgets;

namespace content {
namespace {

// Backdrop and icon both hang under the panel that carries the CanvasGroup, so one alpha fades
// them together.
SimpleLoadingView::ScreenInfo LoadingPanel(Node& root, std::string name, const char* picture, float pictureSize) {
    Node& panel = AddRect(root, std::move(name));
    Image& backdrop = Dimmer(panel);
    Image& icon = Icon(panel, WidgetSprite(picture), Sized(pictureSize, pictureSize));
    return {panel, panel.Add<CanvasGroup>(), backdrop, icon, RectOf(icon)};
}

void BuildLoadingView(Node& root) {
    // Far above the 0 that the toast's overlay passes.
    constexpr int kOverPopups = 500;
    Overlay(root, kOverPopups);
    auto& view = root.Add<SimpleLoadingView>();
    view._partsOfScreen = LoadingPanel(root, "PartsOfScreen", "Pinwheel", 220);
    view._fullOfScreen = LoadingPanel(root, "FullOfScreen", "Tent", 520);
}

void BuildToastView(Node& root) {
    Overlay(root, 0);
    // A point without size, 380 up from the bottom centre; the bubble hangs from it and takes its
    // own size.
    Node& align = AddRect(root, "Align", CenteredAt(kBottom, {0, 380}, {0, 0}));
    Image& background = Plate(align, kInk, Sized(940, 112), 56);
    Node& bubble = background.GetNode();

    auto& item = bubble.Add<SimpleToastMessageItemView>();
    item._imageBg = background;
    // Insets of 44 a side leave 940 - 88 = 852 for the words.
    item._tmpMessage = Text(bubble, "", kBodyType, Stretched({.left = 44, .right = 44}));
    item._canvasGroup = bubble.Add<CanvasGroup>();
    // Starts unseen, since the template has no message yet.
    item._canvasGroup->alpha = 0;
    item._rtfSelf = RectOf(bubble);

    auto& view = root.Add<SimpleToastMessageView>();
    view._rtfAlign = RectOf(align);
    view._itemView = item;
}

void BuildCurrencyParticle(Node& root) {
    auto& particle = root.Add<CurrencyParticle>();
    // Everything sits on the root, so moving or fading it takes the picture along. No size is set
    // here.
    particle._rectTransform = RectOf(root);
    particle._group = root.Add<CanvasGroup>();
    particle._icon = root.Add<Image>();
    particle._icon->sprite = WidgetSprite("Sparkle");
    particle._icon->keepAspect = true;
}

} // namespace

void RegisterKitViews() {
    Templates& templates = PerRun<Templates>();
    templates.Add("SimpleLoadingView", BuildLoadingView);
    templates.Add("SimpleToastMessageView", BuildToastView);
    templates.Add("CurrencyParticle", BuildCurrencyParticle);
}

} // namespace content
