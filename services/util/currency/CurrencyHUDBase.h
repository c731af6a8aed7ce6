#pragma once

#include "services/util/currency/CurrencyHUD.h"

namespace engine {
class Camera;
}

namespace Tamberlo {

extern template class CurrencyHUD<int, double>;

/// The counter of a currency that is held in an int.
class CurrencyHUDBase : public CurrencyHUD<int, double> {
public:
    /// Starts the next burst where a point of the world appears on the canvas.
    void SetSpreadPoint_FromWorld(engine::Vec3 worldPos, const engine::Camera& worldCamera,
                                  const engine::ui::RectTransform& uiCanvasRect);
    void SetIcon(engine::Sprite sprite);
};

} // namespace Tamberlo
