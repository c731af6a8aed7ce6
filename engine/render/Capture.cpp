/*
 * Has the run's Renderer draw, then reads the pixels back through the graphics device. Capture
 * draws into a target of its own, so the size asked for need not match the screen's.
 */
#include "engine/render/Capture.h"

#include "engine/core/PerRun.h"
#include "engine/render/Renderer.h"

namespace engine {

bool CanDraw() { return Find<GraphicsDevice>() != nullptr; }

Bitmap CaptureScreen() { return Use<GraphicsDevice>().Read(PerRun<Renderer>().DrawFrame()); }

Bitmap Capture(const Camera& camera, int width, int height) {
    const Sprite target = Sprite::Target("Capture", {width, height});
    PerRun<Renderer>().DrawCamera(camera, target);
    return Use<GraphicsDevice>().Read(target);
}

void SaveScreenshot(const std::string& pngFile) { Use<ImageCodec>().SavePng(CaptureScreen(), pngFile); }

} // namespace engine
