/*
 * Makes and keeps the textures that sprites are shown from, and those that cameras and portraits
 * are drawn into. Bind uploads a bitmap or a file when it has no fitting texture for it, while
 * TargetOf makes a texture to draw into, which Bind then finds under the same sprite. Both stamp
 * the picture with the current frame. EndFrame goes by those stamps to drop what has gone unseen,
 * and then moves the frame on.
 */
#include "platform/desktop/gl/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/StepParts.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace platform::gl {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
/// A texture gets a third more for its smaller copies.
constexpr std::size_t WithMipmaps(std::size_t bytes) { return bytes + bytes / 3; }
/// A target that has not been drawn into for this long shows what no camera draws any more.
constexpr std::uint64_t kStaleFrames = 120;

void Define(GLuint texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter reads smaller copies, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Pixel Premultiplied(Pixel p) {
    // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51, where plain
    // division gives 50. The device blends with GL_ONE for the source, which expects colours
    // already multiplied by alpha.
    const auto scale = [p](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    return {scale(p.r), scale(p.g), scale(p.b), p.a};
}

/// A row at a time, which spares a second copy of the whole.
void Refill(GLuint texture, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<Pixel> row(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        std::ranges::transform(std::span(&bitmap.At(0, y), row.size()), row.begin(), Premultiplied);
        // Rows are flipped, as GL counts them from the bottom: of four, row 0 lands in row 3. This
        // overwrites existing storage, so the texture must already have been defined large enough
        // for the bitmap.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bitmap.height - 1 - y, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        row.data());
    }
}

void Upload(GLuint texture, const Bitmap& bitmap) {
    Define(texture, bitmap.width, bitmap.height);
    Refill(texture, bitmap);
}

/// Each of a picture's smaller copies is half the one before across and up, down to one pixel, each pixel the mean of
/// the two by two it stands for (an odd side's last row or column is left out). Made here rather than by the driver,
/// which draws them, and so in a frame of the park first finishes what the frame has drawn so far and waits for it.
void UploadWithSmallerCopies(GLuint texture, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glm::ivec2 size{bitmap.width, bitmap.height};
    std::vector<Pixel> level(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        std::ranges::transform(std::span(&bitmap.At(0, y), static_cast<std::size_t>(size.x)),
                               level.begin() + static_cast<std::ptrdiff_t>(size.y - 1 - y) * size.x, Premultiplied);
    }
    for (int n = 0;; ++n) {
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        // The chain has to reach one pixel, or the mipmap filter set below would find the texture
        // incomplete. A picture of 5 by 3 goes to 2 by 1 and then to 1 by 1.
        if (size == glm::ivec2{1}) break;
        const glm::ivec2 half = glm::max(size / 2, glm::ivec2{1});
        std::vector<Pixel> smaller(static_cast<std::size_t>(half.x) * static_cast<std::size_t>(half.y));
        for (int y = 0; y < half.y; ++y) {
            // The limit matters once a side is down to one pixel: that row is then read twice, so
            // the sum still has four terms.
            const int rows[] = {2 * y, std::min(2 * y + 1, size.y - 1)};
            for (int x = 0; x < half.x; ++x) {
                const int columns[] = {2 * x, std::min(2 * x + 1, size.x - 1)};
                std::array<int, 4> sum{};
                for (const int row : rows) {
                    for (const int column : columns) {
                        const Pixel& p = level[static_cast<std::size_t>(row) * size.x + column];
                        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                    }
                }
                // Adding 2 rounds to nearest, so a sum of 10 gives 3. Because the colours are
                // premultiplied, transparent pixels do not tint the mean.
                const auto mean = [&](int channel) { return static_cast<std::uint8_t>((sum[channel] + 2) / 4); };
                smaller[static_cast<std::size_t>(y) * half.x + x] = {mean(0), mean(1), mean(2), mean(3)};
            }
        }
        level = std::move(smaller);
        size = half;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Makes the smaller copies of a picture of that many pixels, and lets it go.
void MeetSmallerCopies(glm::ivec2 pixels) {
    const Texture texture;
    Define(texture, pixels.x, pixels.y);
    MakeMipmaps();
}

Bitmap Rasterise(const Sprite::File& file, glm::ivec2 pixels) {
    // This single pixel is what gets returned if the load does not get as far as assigning its own
    // bitmap.
    Bitmap bitmap(1, 1);
    Guarded([&] { bitmap = Use<ImageCodec>().Load(file.path, pixels.x, pixels.y); });
    return bitmap;
}

std::size_t BytesOf(glm::ivec2 pixels) {
    // Widened before multiplying, so that a large picture cannot overflow an int.
    return static_cast<std::size_t>(pixels.x) * static_cast<std::size_t>(pixels.y) * kBytesPerPixel;
}

} // namespace

void MakeMipmaps() {
    // Works on whichever texture is bound, so the caller binds it first. The filter has to change
    // as well, because the one from Define ignores smaller copies.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Pictures::Pictures() {
    Upload(white, Bitmap(1, 1, ToPixel(kWhite)));
    Upload(empty, Bitmap(1, 1));
}

glm::ivec2 Pictures::PixelsOf(const Sprite& sprite) const {
    // Small drawings are often shown larger than they say.
    constexpr float kLeastPixels = 192;
    // However small the screen, a picture keeps this many pixels across.
    constexpr float kFewestPixels = 32;
    const Vec2 size = sprite.Size();
    // The 1 keeps the divisions below from dividing by zero for a sprite without size.
    const float longest = std::max({size.x, size.y, 1.0f});
    const auto& source = sprite.Shared()->source;
    const auto* target = std::get_if<Sprite::CameraTarget>(&source);
    float factor = 1;
    if (std::holds_alternative<Sprite::File>(source)) {
        // At scale 1, a file whose longest side is 50 gets a factor of 4 and so 200 pixels; at
        // scale 0.5 it gets 100.
        factor = std::ceil(kLeastPixels / longest) * scale;
    } else if (std::holds_alternative<Sprite::Sitting>(source) || (target && target->shownOnScreen)) {
        factor = scale;
    } else {
        return {Truncate(size.x), Truncate(size.y)};
    }
    // A file 40 long at scale 0.125 would get 25 pixels; this raises the factor to 0.8, for 32.
    factor = std::max(factor, kFewestPixels / longest);
    return glm::max(glm::ivec2{Truncate(size.x * factor), Truncate(size.y * factor)}, glm::ivec2{1});
}

void Pictures::FitTo(Vec2 screen) {
    constexpr float kSmallest = 0.125f;
    constexpr float kLargest = 2;
    const Vec2 ratio = screen / ui::kReferenceSize;
    // The tighter side decides: half the reference width at full height gives 0.5.
    scale = std::clamp(std::min(ratio.x, ratio.y), kSmallest, kLargest);
}

std::size_t Pictures::UnseenBudget() const {
    // Bytes grow with area, hence the square: at scale 0.5 the budget is a quarter, unless that
    // falls below the least.
    const auto onThisScreen = static_cast<std::size_t>(static_cast<double>(kUnseenBudget) * scale * scale);
    return std::max(onThisScreen, kLeastUnseenBudget);
}

Pictures::Picture& Pictures::Keep(const Sprite& sprite, std::size_t bytes) {
    // An entry that exists is returned with its texture, so remaking a picture reuses the GL name.
    Picture& picture = textures.Emplace(sprite.Shared());
    picture.bytes = bytes;
    picture.lastUse = frame;
    picture.scale = scale;
    // What a camera drew cannot be made again from the sprite's own data, so EndFrame leaves it
    // out of the budget.
    picture.remakeable = !std::holds_alternative<Sprite::CameraTarget>(sprite.Shared()->source);
    return picture;
}

void Pictures::Bind(const Sprite& sprite) {
    if (!sprite) return glBindTexture(GL_TEXTURE_2D, white);

    const Sprite::Data& data = *sprite.Shared();
    const auto* file = std::get_if<Sprite::File>(&data.source);
    // A file read for a smaller screen is read again, sharper.
    constexpr float kSharper = 1.01f;
    Picture* kept = textures.Find(sprite.Shared());
    // A file kept at scale 0.5 is read again at 0.6, but not at 0.505 or on a smaller screen,
    // where the sharper one still serves.
    if (kept && kept->revision == data.revision && !(file && scale > kept->scale * kSharper)) {
        kept->lastUse = frame;
        return glBindTexture(GL_TEXTURE_2D, kept->texture);
    }

    const StepPart part("drawing: pictures made on the device");
    if (const auto* bitmap = std::get_if<Bitmap>(&data.source)) {
        // Asked before Keep, which makes an entry if there is none; a new texture has no storage
        // to refill.
        const bool refill = kept != nullptr;
        Picture& picture = Keep(sprite, BytesOf({bitmap->width, bitmap->height}));
        picture.revision = data.revision;
        (refill ? Refill : Upload)(picture.texture, *bitmap);
    } else if (file) {
        const Bitmap bitmap = Rasterise(*file, PixelsOf(sprite));
        // Counted from the bitmap that came back, which need not have the size asked for.
        UploadWithSmallerCopies(Keep(sprite, WithMipmaps(BytesOf({bitmap.width, bitmap.height}))).texture, bitmap);
    } else {
        // A target that nothing has been drawn into yet. No entry is made, so TargetOf can still
        // define it later.
        glBindTexture(GL_TEXTURE_2D, empty);
    }
}

GLuint Pictures::TargetOf(const Sprite& sprite) {
    if (Picture* kept = textures.Find(sprite.Shared())) {
        kept->lastUse = frame;
        return kept->texture;
    }
    const glm::ivec2 pixels = PixelsOf(sprite);
    const bool portrait = std::holds_alternative<Sprite::Sitting>(sprite.Shared()->source);
    // A portrait is counted with its smaller copies, which GlDevice::Draw makes once it is drawn.
    const Texture& texture = Keep(sprite, portrait ? WithMipmaps(BytesOf(pixels)) : BytesOf(pixels)).texture;
    Define(texture, pixels.x, pixels.y);
    return texture;
}

void Pictures::EndFrame() {
    // One size a frame until the list is used up.
    if (kindsMet < kKindsOfSides.size()) {
        const StepPart part("drawing: pictures made on the device");
        MeetSmallerCopies(kKindsOfSides[kindsMet++]);
    }
    std::vector<std::pair<std::uint64_t, const Picture*>> unseen;
    std::size_t unseenBytes = 0;
    textures.ForEach([&](const Picture& picture) {
        if (!picture.remakeable || picture.lastUse >= frame) return;
        unseen.emplace_back(picture.lastUse, &picture);
        unseenBytes += picture.bytes;
    });
    std::set<const Picture*> dropped;
    const std::size_t budget = UnseenBudget();
    if (unseenBytes > budget) {
        // Oldest use first. With a budget of 100 and pictures of 60, 50 and 40 in that order,
        // dropping the 60 leaves 90 and the others stay.
        std::ranges::sort(unseen);
        for (const auto& [lastUse, picture] : unseen) {
            if (unseenBytes <= budget) break;
            unseenBytes -= picture->bytes;
            dropped.insert(picture);
        }
    }
    textures.EraseIf([&](const auto& owner, const Picture& picture) {
        if (!owner || dropped.contains(&picture)) return true;
        // A target last used in frame 10 stays through frame 130 and goes at the end of 131.
        if (!picture.remakeable) return picture.lastUse + kStaleFrames < frame;
        return std::holds_alternative<Sprite::Sitting>(owner->source) &&
               picture.lastUse + kUnseenPortraitFrames < frame;
    });
    // Last, because the rules above take a stamp equal to the current frame to mean that the
    // picture was just used.
    ++frame;
}

void Pictures::LetGoOfUnseen(std::uint64_t frames) {
    // Camera targets go too. Called with 1 after EndFrame, this spares the pictures used in the
    // frame just ended, whose stamp is one behind.
    textures.EraseIf(
        [&](const auto& owner, const Picture& picture) { return !owner || picture.lastUse + frames < frame; });
}

void Pictures::Count(DeviceHoldings& holdings) const {
    textures.ForEach([&holdings](const Picture& picture) {
        // Adds to what the caller passes in; the white and empty textures are not entries and so
        // are left out.
        ++holdings.pictures;
        holdings.pictureBytes += picture.bytes;
    });
}

} // namespace platform::gl
