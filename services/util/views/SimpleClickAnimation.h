#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "services/util/math/AnimationCurve.h"

namespace Tamberlo::UIv2 {

/// Makes its node swell and settle when a button is clicked.
class SimpleClickAnimation : public engine::Component {
public:
    enum class EAnimationStyle { Bounce };

    static AnimationCurve BasicCurve();

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;
    AnimationCurve _curve = BasicCurve();

    /// Starts the bounce, or starts it over.
    void OnClickButton(engine::ui::Button& button);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _coPlayAnimation.Stop(); }
    engine::Routine Bounce();

    engine::Routine _coPlayAnimation;
    engine::Vec3 _orgScale;
};

} // namespace Tamberlo::UIv2
