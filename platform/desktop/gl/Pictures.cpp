#include "platform/desktop/gl/Pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace platform::gl {
namespace {

void Define(GLuint texture, int width, int height, const Pixel* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Upload(GLuint texture, const Bitmap& bitmap) {
    std::vector<Pixel> rows(bitmap.pixels.size());
    const auto premultiply = [](Pixel p) {
        const auto scale = [p](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
        return Pixel{scale(p.r), scale(p.g), scale(p.b), p.a};
    };
    const std::ptrdiff_t width = bitmap.width;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + y * width;
        std::transform(row, row + width, rows.end() - (y + 1) * width, premultiply);
    }
    Define(texture, bitmap.width, bitmap.height, rows.data());
}

Bitmap Rasterise(const Sprite::File& file, Vec2 size) {
    // Small drawings are often shown larger than they say.
    constexpr float kLeastPixels = 192;
    const Vec2 pixels = size * std::ceil(kLeastPixels / std::max(size.x, size.y));
    Bitmap bitmap(1, 1);
    Guarded([&] { bitmap = Use<ImageCodec>().Load(file.path, Truncate(pixels.x), Truncate(pixels.y)); });
    return bitmap;
}

} // namespace

void MakeMipmaps() {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Pictures::Pictures() {
    Upload(white, Bitmap(1, 1, ToPixel(kWhite)));
    Upload(empty, Bitmap(1, 1));
}

void Pictures::Bind(const Sprite& sprite) {
    if (!sprite) return glBindTexture(GL_TEXTURE_2D, white);

    const Sprite::Data& data = *sprite.Shared();
    const Picture* kept = textures.Find(sprite.Shared());
    if (kept && kept->revision == data.revision) return glBindTexture(GL_TEXTURE_2D, kept->texture);

    if (const auto* bitmap = std::get_if<Bitmap>(&data.source)) {
        Picture& picture = textures.Emplace(sprite.Shared());
        picture.revision = data.revision;
        Upload(picture.texture, *bitmap);
    } else if (const auto* file = std::get_if<Sprite::File>(&data.source)) {
        Upload(textures.Emplace(sprite.Shared()).texture, Rasterise(*file, data.size));
        MakeMipmaps();
    } else {
        glBindTexture(GL_TEXTURE_2D, empty);
    }
}

GLuint Pictures::TargetOf(const Sprite& sprite) {
    if (const Picture* kept = textures.Find(sprite.Shared())) return kept->texture;
    const Texture& texture = textures.Emplace(sprite.Shared()).texture;
    Define(texture, Truncate(sprite.Size().x), Truncate(sprite.Size().y), nullptr);
    return texture;
}

} // namespace platform::gl
