/*
 * Resamples a picture into a new bitmap, with the rows divided between threads, and then puts the
 * result in place of the old one. The threads share the source, which they only read, and write
 * separate rows of the target, so they need no lock. They must all be joined before the target is
 * moved, since they hold references to it.
 */
#include "services/util/pictures/TextureScaleUtil.h"

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace engine;

namespace Tamberlo::TextureScaleUtil {
namespace {

/// A range of the target's rows, counted from the bottom.
struct ThreadData {
    int Start;
    int End;
};

void ScaleRows(const Bitmap& source, Bitmap& target, bool useBilinear, ThreadData rows) {
    // Bilinear sampling spans the gaps between pixels, hence the minus 1: from 4 pixels to 8 the
    // step is 3/8, and column 7 lands on 2.625, a blend of pixels 2 and 3. Otherwise the step is
    // 4/8, and column 7 lands on 3.5, which is cut to pixel 3.
    const Vec2 step =
        (Vec2{source.width, source.height} - (useBilinear ? 1.0f : 0.0f)) / Vec2{target.width, target.height};
    // Takes y from the bottom. The clamps are needed because the next pixel is read even when its
    // blend is 0, and after the last one there is none.
    const auto sample = [&source](int x, int y) {
        return ToColor(source.At(std::min(x, source.width - 1), std::max(source.height - 1 - y, 0)));
    };
    for (int row = rows.Start; row < rows.End; ++row) {
        for (int column = 0; column < target.width; ++column) {
            const Vec2 place = Vec2{column, row} * step;
            const glm::ivec2 at{place};
            const Vec2 blend = useBilinear ? glm::fract(place) : Vec2{0};
            const auto along = [&](int y) { return Lerp(sample(at.x, y), sample(at.x + 1, y), blend.x); };
            target.At(column, target.height - 1 - row) = ToPixel(Lerp(along(at.y), along(at.y + 1), blend.y));
        }
    }
}

} // namespace

void ChangeScale(Bitmap* texture, int newWidth, int newHeight, bool useBilinear) {
    if (!texture || texture->pixels.empty())
        return LogError("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
    if (newWidth <= 0 || newHeight <= 0) {
        return LogError("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.",
                        newWidth <= 0 ? "width" : "height");
    }

    Bitmap scaled(newWidth, newHeight);
    // The core count may be reported as 0, so there is at least one slice; with no more slices
    // than rows, none is empty.
    const int slices = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, newHeight);
    const int rowsEach = newHeight / slices;
    std::vector<std::jthread> workers;
    for (int slice = 0; slice + 1 < slices; ++slice) {
        workers.emplace_back(ScaleRows, std::cref(*texture), std::ref(scaled), useBilinear,
                             ThreadData{slice * rowsEach, (slice + 1) * rowsEach});
    }
    // The calling thread takes the last slice and the remainder: 10 rows in 4 slices leave it rows
    // 6 to 9, and 2 rows to each worker.
    ScaleRows(*texture, scaled, useBilinear, {(slices - 1) * rowsEach, newHeight});
    if (!workers.empty()) {
        Log("Scaleing Process Begin.");
        for (std::jthread& worker : workers) worker.join();
        Log("Scaleing Process End.");
    }
    *texture = std::move(scaled);
}

} // namespace Tamberlo::TextureScaleUtil
