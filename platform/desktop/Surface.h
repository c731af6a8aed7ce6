#pragma once

#include <memory>

#include <SDL.h>

#include "engine/render/Bitmap.h"

namespace platform {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface to read a bitmap's pixels through, for as long as the bitmap lives.
inline Surface SurfaceOver(const engine::Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<engine::Pixel*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace platform
