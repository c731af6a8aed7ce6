/*
 * Plain data for the look of the toast, loaded as a whole and then read through the getters when
 * the view is set up.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/TextStyle.h"

namespace Tamberlo {

/// The look of the toast.
struct SimpleToastMessageSettings {
    // May be unset, in which case the view keeps the sprite it already has.
    engine::Sprite _bgSprite;
    engine::Color _bgColor{0, 0, 0, 0.5f};
    // Added to the place that the view had before its first Init, and not a place in itself.
    engine::Vec2 _posOffset;
    /// A font file; empty for the usual ones.
    std::string _fontAsset;
    engine::ui::Ink _fontMaterial;
    int _sortingOrder = 20;

    const engine::Sprite& BgSprite() const { return _bgSprite; }
    engine::Color BgColor() const { return _bgColor; }
    engine::Vec2 PositionOffset() const { return _posOffset; }
    const std::string& FontAsset() const { return _fontAsset; }
    const engine::ui::Ink& FontMaterial() const { return _fontMaterial; }
    int SortingOrder() const { return _sortingOrder; }

    static std::optional<SimpleToastMessageSettings> Load(const std::string& path);
};

} // namespace Tamberlo
