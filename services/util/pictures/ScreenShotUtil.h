#pragma once

#include <string>

#include "engine/render/Camera.h"

namespace Tamberlo::ScreenShotUtil {

enum class EOutputPostProcessing { None, ChangeScale };

/// Saves what a camera sees as a square PNG file, making the folder if need be. Of a camera with a target of its own it
/// saves the target's lower left corner, as far as that reaches. A failure is logged.
void SaveScene(std::string folder, std::string fileName, const engine::Ref<engine::Camera>& camera, int outputSize);

} // namespace Tamberlo::ScreenShotUtil
