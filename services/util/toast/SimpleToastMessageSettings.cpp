#include "services/util/toast/SimpleToastMessageSettings.h"

#include "services/util/objects/SettingsAsset.h"

namespace Tamberlo {

std::optional<SimpleToastMessageSettings> SimpleToastMessageSettings::Load(const std::string& path) {
    const auto asset = SettingsAsset::Load(path);
    if (!asset) return std::nullopt;

    SimpleToastMessageSettings settings;
    asset->Read("_bgSprite", settings.BgSprite);
    asset->Read("_bgColor", settings.BgColor);
    asset->Read("_posOffset", settings.PositionOffset);
    asset->Read("_fontAsset", settings.FontAsset);
    asset->Read("_sortingOrder", settings.SortingOrder);
    if (const auto ink = asset->Section("_fontMaterial")) {
        ink->Read("weight", settings.FontMaterial.weight);
        ink->Read("outline", settings.FontMaterial.outline);
        ink->Read("outlineColor", settings.FontMaterial.outlineColor);
        ink->Read("drop", settings.FontMaterial.drop);
    }
    return settings;
}

} // namespace Tamberlo
