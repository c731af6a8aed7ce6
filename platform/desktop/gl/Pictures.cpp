#include "platform/desktop/gl/Pictures.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace platform::gl {
namespace {

void Define(GLuint texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Pixel Premultiplied(Pixel p) {
    const auto scale = [p](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

/// A row at a time, which spares a second copy of the whole.
void Refill(GLuint texture, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<Pixel> row(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        std::ranges::transform(std::span(&bitmap.At(0, y), row.size()), row.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bitmap.height - 1 - y, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        row.data());
    }
}

void Upload(GLuint texture, const Bitmap& bitmap) {
    Define(texture, bitmap.width, bitmap.height);
    Refill(texture, bitmap);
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
        (kept ? Refill : Upload)(picture.texture, *bitmap);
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
    Define(texture, Truncate(sprite.Size().x), Truncate(sprite.Size().y));
    return texture;
}

} // namespace platform::gl
