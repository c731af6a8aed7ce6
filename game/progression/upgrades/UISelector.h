/*
 * Holds references to a row of images; the selection lives in their nodes' active state, so copies
 * of a selector act on the same row.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Qorn {

/// Shows one image of a row.
class UISelector {
public:
    explicit UISelector(std::vector<engine::Ref<engine::ui::Image>> images = {}) : _images(std::move(images)) {}

    void SelectUI(int idx) const;
    void DisableUI() const { SelectUI(-1); }

private:
    std::vector<engine::Ref<engine::ui::Image>> _images;
};

} // namespace VELMODEV::Qorn
