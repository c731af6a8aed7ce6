/*
 * Lets the int counter start its burst from a point of the world and swap its icon.
 */
#include "services/util/currency/CurrencyHUDBase.h"

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Tamberlo {

void CurrencyHUDBase::SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera,
                                               const ui::RectTransform& uiCanvasRect) {
    // The offset from the screen's centre, as a fraction: three quarters across gives 0.25, which
    // on a canvas 1000 wide at scale 2 becomes 500 from the canvas's position.
    const Vec2 fromCenter = Vec2{worldCamera.WorldToScreen(worldPos)} / Use<Device>().ScreenSize() - 0.5f;
    const Node& canvas = uiCanvasRect.GetNode();
    SetSpreadPoint_FromUI(canvas.Position() + Vec3{fromCenter * uiCanvasRect.Size() * canvas.LocalScale().x, 0});
}

void CurrencyHUDBase::SetIcon(Sprite sprite) { _icon->sprite = std::move(sprite); }

} // namespace Tamberlo
