/*
 * Reads PNG and SVG files into bitmaps of 32-bit RGBA pixels and writes bitmaps out as PNG,
 * raising an exception when either fails.
 */
#include "platform/desktop/SdlImageCodec.h"

#include <stdexcept>

#include <SDL_image.h>

#include "platform/desktop/Surface.h"

using namespace engine;

namespace platform {

// The width and height apply to an .svg alone; a PNG keeps its own size.
Bitmap SdlImageCodec::Load(const std::string& file, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
    Surface surface(nullptr, SDL_FreeSurface);
    if (stream)
        surface.reset(file.ends_with(".svg") ? IMG_LoadSizedSVG_RW(stream.get(), width, height)
                                             : IMG_LoadPNG_RW(stream.get()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // A failure to open, decode or convert leaves the surface null and ends here.
    if (!surface) throw std::runtime_error("Cannot read the picture " + file + ": " + SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    // The rows of a surface may be padded, while those of the bitmap are exactly width * 4 bytes
    // apart.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

void SdlImageCodec::SavePng(const Bitmap& bitmap, const std::string& file) {
    const Surface surface = SurfaceOver(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write the picture " + file + ": " + SDL_GetError());
    }
}

} // namespace platform
