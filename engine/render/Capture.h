#pragma once

#include <string>

#include "engine/render/Bitmap.h"

// Pictures of the running game. Each raises an exception in a run that has no graphics device.
namespace engine {

class Camera;

/// Whether the run has a graphics device.
bool CanDraw();
/// The screen as it looks now, overlays included.
Bitmap CaptureScreen();
/// What a camera sees, without overlays. The camera need not be enabled.
Bitmap Capture(const Camera& camera, int width, int height);
void SaveScreenshot(const std::string& pngFile);

} // namespace engine
