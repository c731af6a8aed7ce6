/*
 * Declares the component that shows one message at a time and animates its own height and alpha.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/TextStyle.h"
#include "services/util/math/AnimationCurve.h"

namespace Tamberlo {

/// The toast's bubble.
class SimpleToastMessageItemView : public engine::Component {
public:
    // Dressed by SimpleToastMessageView::Init; the animation does not touch it.
    engine::Ref<engine::ui::Image> _imageBg;
    engine::Ref<engine::ui::Label> _tmpMessage;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    // Eases the height alone, while the alpha runs evenly. Values outside 0 to 1 are cut off.
    AnimationCurve _curve = AnimationCurve::EaseOut();
    engine::Ref<engine::ui::RectTransform> _rtfSelf;

    void SetFont(const std::string& fontAsset, const engine::ui::Ink& fontMaterial);
    void Show(std::string message, std::function<void()> doneCallback);

private:
    engine::Routine Co_Show(std::function<void()> doneCallback);
    /// The alpha goes to `toAlpha` from the other end of its range.
    engine::Routine Rise(float fromY, float toY, float toAlpha);

    // The run in progress, kept so that the next Show can stop it.
    engine::Routine _coShow;
};

} // namespace Tamberlo
