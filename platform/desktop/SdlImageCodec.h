#pragma once

#include "engine/render/Bitmap.h"

namespace platform {

/// Needs no window, so headless runs have it too.
class SdlImageCodec : public engine::ImageCodec {
public:
    engine::Bitmap Load(const std::string& file, int width, int height) override;
    void SavePng(const engine::Bitmap& bitmap, const std::string& file) override;
};

} // namespace platform
