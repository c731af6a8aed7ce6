/*
 * Activates the image at one index and deactivates the rest; null entries are logged and passed
 * over.
 */
#include "game/progression/upgrades/UISelector.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace VELMODEV::Qorn {

using namespace engine;

void UISelector::SelectUI(int idx) const {
    if (_images.empty()) LogError("_images이 null입니다.");
    for (std::size_t i = 0; i < _images.size(); ++i) {
        if (_images[i]) {
            // Compares by value across signedness, so -1 matches no image.
            _images[i]->GetNode().SetActive(std::cmp_equal(i, idx));
        } else {
            LogError("_images[]가 null입니다.");
        }
    }
}

} // namespace VELMODEV::Qorn
