#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/PerRun.h"

namespace engine::ui {
namespace {

constexpr int kPageSize = 1024;
/// A texel of the atlas averages this many pixels of the glyph image, each way.
constexpr int kReduction = 2;
/// How far a field reaches from the edge of its shape, in pixels of the glyph image.
constexpr int kSpread = GlyphSource::kPixelsPerEm / 4;
constexpr float kFar = 1e9f;

/// Replaces the values along one row or column by their lower envelope of parabolas, which is the one-dimensional
/// squared distance transform of Felzenszwalb and Huttenlocher.
void Envelope(std::vector<float>& grid, int first, int stride, int count) {
    struct Parabola {
        float x;
        float height;
        float lowestFrom;
    };
    std::vector<Parabola> hull;
    hull.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), grid[first + i * stride], -std::numeric_limits<float>::infinity()};
        while (!hull.empty()) {
            const Parabola& last = hull.back();
            next.lowestFrom = ((next.height - last.height) / (next.x - last.x) + next.x + last.x) / 2;
            if (next.lowestFrom > last.lowestFrom) break;
            hull.pop_back();
        }
        hull.push_back(next);
    }
    auto lowest = hull.begin();
    for (int i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i);
        while (lowest + 1 != hull.end() && lowest[1].lowestFrom < x) ++lowest;
        grid[first + i * stride] = lowest->height + (x - lowest->x) * (x - lowest->x);
    }
}

/// For each pixel of a grid with the image at (kSpread, kSpread): its distance from the shape, negative inside.
std::vector<float> SignedDistances(const GlyphImage& image, glm::ivec2 size) {
    std::vector<float> toInk(static_cast<std::size_t>(size.x) * size.y, kFar);
    std::vector<float> toPaper(toInk.size(), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t coverage = image.coverage.at(y * image.width + x);
            if (coverage == 0) continue;
            // A partly covered pixel tells how far its centre is from the edge.
            const float outside = 0.5f - static_cast<float>(coverage) / 255;
            const int at = (y + kSpread) * size.x + x + kSpread;
            toInk[at] = outside > 0 ? outside * outside : 0;
            toPaper[at] = coverage == 255 ? kFar : (outside < 0 ? outside * outside : 0);
        }
    }
    for (std::vector<float>* grid : {&toInk, &toPaper}) {
        for (int x = 0; x < size.x; ++x) Envelope(*grid, x, size.x, size.y);
        for (int y = 0; y < size.y; ++y) Envelope(*grid, y * size.x, 1, size.x);
    }
    std::ranges::transform(toInk, toPaper, toInk.begin(), [](float a, float b) { return std::sqrt(a) - std::sqrt(b); });
    return toInk;
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const std::string& font, char32_t character) {
    const auto [entry, isNew] = fonts[font].try_emplace(character);
    GlyphSource* source = isNew ? Find<GlyphSource>() : nullptr;
    if (source) entry->second = Add(source->Rasterize(font, character));
    return entry->second;
}

float GlyphAtlas::EdgeAt(float ems) { return 0.5f - ems * GlyphSource::kPixelsPerEm / (2 * kSpread); }

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& image) {
    if (image.coverage.empty()) return {};
    const glm::ivec2 texels = (glm::ivec2{image.width, image.height} + 2 * kSpread + kReduction - 1) / kReduction;
    const glm::ivec2 pixels = texels * kReduction;
    const std::vector<float> distances = SignedDistances(image, pixels);

    const glm::ivec2 corner = Allot(texels);
    Bitmap& bitmap = page.Edit();
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float sum = 0;
            for (int i = 0; i < kReduction * kReduction; ++i) {
                sum += distances[(y * kReduction + i / kReduction) * pixels.x + x * kReduction + i % kReduction];
            }
            const float ems = sum / (kReduction * kReduction * GlyphSource::kPixelsPerEm);
            bitmap.At(corner.x + x, corner.y + y).a = ToByte(EdgeAt(ems));
        }
    }

    constexpr auto kPage = static_cast<float>(kPageSize);
    constexpr auto kEm = static_cast<float>(GlyphSource::kPixelsPerEm);
    return {.page = page,
            .uv = {Vec2{corner.x, kPageSize - corner.y - texels.y} / kPage, Vec2{texels} / kPage},
            .box = {Vec2{image.left - kSpread, image.top + kSpread - pixels.y} / kEm, Vec2{pixels} / kEm}};
}

glm::ivec2 GlyphAtlas::Allot(glm::ivec2 size) {
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > kPageSize) {
        page = Sprite::FromBitmap("Glyphs", Bitmap(kPageSize, kPageSize, {255, 255, 255, 0}));
        cursor = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace engine::ui
