/*
 * Renders a camera into a picture, cuts a square from its lower left corner and writes that as a
 * PNG. The arguments are checked first, and the first bad one is logged and ends the call before a
 * folder is made. The other steps share one guard, so an exception in one skips those after it.
 */
#include "services/util/pictures/ScreenShotUtil.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Capture.h"
#include "services/util/pictures/TextureScaleUtil.h"

using namespace engine;

namespace Tamberlo::ScreenShotUtil {
namespace {

/// Smaller pictures are softened by a pass of the rescaler.
constexpr int kSharpFromSize = 1024;

// Row 0 is the top, so the lower rows are the last ones. A 1920x1080 view and a size of 512 give
// columns 0 to 511 of rows 568 to 1079; a 300x200 view gives just 200x200.
Bitmap LowerLeftSquare(const Bitmap& view, int size) {
    const int side = std::min({size, view.width, view.height});
    Bitmap square(side, side);
    for (int y = 0; y < side; ++y) std::copy_n(&view.At(0, view.height - side + y), side, &square.At(0, y));
    return square;
}

void Fail(std::string_view reason) { LogError("[ScreenShotUtil.SaveScene] {}", reason); }

} // namespace

void SaveScene(std::string folder, std::string fileName, const Ref<Camera>& camera, int outputSize) {
    if (folder.empty()) return Fail("폴더 경로가 정상적이지 않습니다.");
    if (fileName.empty()) return Fail("파일 이름이 지정되지 않았습니다.");
    if (!camera) return Fail("카메라가 지정되지 않았습니다.");
    if (outputSize <= 0) return Fail("크기가 정상적이지 않습니다.");

    Guarded([&] {
        std::filesystem::create_directories(folder);
        if (folder.ends_with('/')) folder.pop_back();
        if (fileName.find(".png") == std::string::npos) fileName += ".png";

        const glm::ivec2 viewSize = camera->target ? glm::ivec2{camera->target.Size()} : glm::ivec2{outputSize};
        Bitmap picture = LowerLeftSquare(Capture(camera, viewSize.x, viewSize.y), outputSize);
        // The size stays as it is: the bilinear pass steps by (side - 1) / side of a pixel, which
        // blends neighbours a little.
        if (outputSize < kSharpFromSize) TextureScaleUtil::ChangeScale(&picture, picture.width, picture.height, true);
        Use<ImageCodec>().SavePng(picture, folder + "/" + fileName);
        Log("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}/{}", folder, fileName);
    });
}

} // namespace Tamberlo::ScreenShotUtil
