#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A colour in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

constexpr std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>((fraction > 0 ? (fraction < 1 ? fraction : 1) : 0) * 255 + 0.5f);
}
constexpr Pixel ToPixel(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
constexpr Color ToColor(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

/// A picture in memory: straight alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    const Pixel& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

/// Reads and writes picture files: Use<ImageCodec>(). Failures raise an exception.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// An SVG file is rasterised at the size given; a PNG file keeps its own.
    virtual Bitmap Load(const std::string& file, int width, int height) = 0;
    virtual void SavePng(const Bitmap& bitmap, const std::string& file) = 0;
};

} // namespace engine
