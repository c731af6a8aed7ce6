/*
 * Writes 3 of 4 as "3/4" and fills the bar to 0.75; the check on max avoids a division by zero.
 */
#include "game/ui/widgets/UITubeShopCount.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace VELMODEV::Component::UI {

void UITubeShopCount::SetCount(int current, int max) {
    countTxt->SetText(fmt::format("{}/{}", current, max));
    countImg->fillAmount = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0;
}

} // namespace VELMODEV::Component::UI
