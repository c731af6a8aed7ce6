#pragma once

#include <cstddef>
#include <string>

#include <glm/glm.hpp>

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

/// How many pixels of two pictures of one size differ in colour by more than `by`, a distance in red, green and
/// blue.
inline int PixelsThatDiffer(const engine::Bitmap& a, const engine::Bitmap& b, float by) {
    int differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const engine::Color one = engine::ToColor(a.pixels[i]);
        const engine::Color other = engine::ToColor(b.pixels[i]);
        differ += glm::length(glm::vec3{one.r - other.r, one.g - other.g, one.b - other.b}) > by;
    }
    return differ;
}
