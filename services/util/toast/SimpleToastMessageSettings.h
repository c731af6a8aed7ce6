#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/TextStyle.h"

namespace Tamberlo {

/// The look of the toast.
struct SimpleToastMessageSettings {
    engine::Sprite BgSprite;
    engine::Color BgColor{0, 0, 0, 0.5f};
    engine::Vec2 PositionOffset;
    /// A font file; empty for the usual ones.
    std::string FontAsset;
    engine::ui::Ink FontMaterial;
    int SortingOrder = 20;

    static std::optional<SimpleToastMessageSettings> Load(const std::string& path);
};

} // namespace Tamberlo
