#pragma once

#include "engine/render/Bitmap.h"

namespace Tamberlo::TextureScaleUtil {

/// Rescales a picture in place, on all cores. No picture, or a size of 0 or less, is logged and changes nothing.
void ChangeScale(engine::Bitmap* texture, int newWidth, int newHeight, bool useBilinear);

} // namespace Tamberlo::TextureScaleUtil
