#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"

namespace Tamberlo {

/// Slides an image's repeating picture through its rectangle.
class FlowingRawImage : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _rawImage;
    /// Repeats of the picture a second.
    float _flowingSpeed_X = -0.1f;
    float _flowingSpeed_Y = 0.1f;

private:
    void OnStart() override {
        if (_rawImage) _uvRect = _rawImage->uvRect;
    }

    void OnUpdate() override {
        if (!_rawImage) return;
        _uvRect.min += engine::Vec2{_flowingSpeed_X, _flowingSpeed_Y} * engine::DeltaTime();
        _rawImage->uvRect = _uvRect;
    }

    engine::Rect _uvRect;
};

} // namespace Tamberlo
