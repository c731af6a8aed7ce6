/*
 * Declares the component behind the loading overlay. Its public calls change two flags at once,
 * while two routines animate the panels over the following frames.
 */
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "services/util/loading/SimpleLoadingSettings.h"

namespace Tamberlo {

/// The two panels of SimpleLoading: a cover that fades, and a spinner. They never show together, and the cover wins.
class SimpleLoadingView : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Handles to the parts of one panel; both panels share this shape.
    struct ScreenInfo {
        engine::Ref<engine::Node> Self;
        engine::Ref<engine::ui::CanvasGroup> CanvasGroup;
        engine::Ref<engine::ui::Image> Dimd;
        engine::Ref<engine::ui::Image> Thumbnail;
        engine::Ref<engine::ui::RectTransform> ThumbnailRtf;
    };

    // Init uses these handles directly, so both panels must be bound before it runs.
    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;

    void Init(const SimpleLoadingSettings& settings);
    bool IsVisibleFullOfScreen() const { return coverVisible; }
    bool IsVisiblePartsOfScreen() const { return spinnerVisible; }

    void ShowFullOfScreen(Callback doneCallback);
    void HideFullOfScreen(Callback doneCallback);
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

private:
    void SetCover(bool visible, Callback doneCallback);
    engine::Routine Fade(bool in);
    engine::Routine Spin(float turnsPerSecond);

    SimpleLoadingSettings _settings;
    // Belongs to the fade in progress and is taken out before it is called, which keeps it to a
    // single call.
    Callback _doneCallback_fullOfScreen;
    engine::Routine _coFullOfScreen;
    engine::Routine _coPartsOfScreen;
    // The state last asked for, not what is on screen: it turns false when the hiding fade begins,
    // not when it ends.
    bool coverVisible = false;
    bool spinnerVisible = false;
};

} // namespace Tamberlo
