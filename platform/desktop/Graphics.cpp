/*
 * Provides the current run with what it needs to draw: an image codec and a GlDevice on the given
 * window.
 */
#include "platform/desktop/Graphics.h"

#include "engine/core/PerRun.h"
#include "engine/render/Capture.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/gl/GlDevice.h"

using namespace engine;

namespace platform {

void ProvideGraphics(std::shared_ptr<Window> window) {
    // A codec already provided is kept, whereas the graphics device is provided on each call.
    if (!Find<ImageCodec>()) Provide<ImageCodec>(std::make_shared<SdlImageCodec>());
    Provide<GraphicsDevice>(std::make_shared<GlDevice>(std::move(window)));
}

void ProvideOffscreenGraphics() {
    if (!CanDraw()) ProvideGraphics(Window::Offscreen());
}

} // namespace platform
