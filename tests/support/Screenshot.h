#pragma once

#include <string>

#include "engine/render/Capture.h"
#include "platform/desktop/Graphics.h"

// For tests that link the desktop platform. The size is that of the test's device.

inline engine::Bitmap Screenshot() {
    platform::ProvideOffscreenGraphics();
    return engine::CaptureScreen();
}

inline void Screenshot(const std::string& pngFile) {
    platform::ProvideOffscreenGraphics();
    engine::SaveScreenshot(pngFile);
}
