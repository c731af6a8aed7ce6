#include "services/util/loading/SimpleLoadingSettings.h"

#include "services/util/objects/SettingsAsset.h"

namespace Tamberlo {

std::optional<SimpleLoadingSettings> SimpleLoadingSettings::Load(const std::string& path) {
    const auto asset = SettingsAsset::Load(path);
    if (!asset) return std::nullopt;

    SimpleLoadingSettings settings;
    if (const auto section = asset->Section("FullOfScreen")) {
        FullOfScreen& full = settings.FullOfScreenInfo.emplace(FullOfScreen{});
        section->Read("DimdColor", full.DimdColor);
        section->Read("Thumbnail", full.Thumbnail);
        section->Read("Duration_show", full.Duration_show);
        section->Read("Duration_hide", full.Duration_hide);
    }
    if (const auto section = asset->Section("PartsOfScreen")) {
        PartsOfScreen& parts = settings.PartsOfScreenInfo.emplace(PartsOfScreen{});
        int style = 0;
        section->Read("DimdColor", parts.DimdColor);
        section->Read("LoadingIcon", parts.LoadingIcon);
        section->Read("DirectingStyle", style);
        section->Read("DirectingSpeed", parts.DirectingSpeed);
        parts.DirectingStyle = static_cast<EPartsOfScreenIconDirectingStyle>(style);
    }
    return settings;
}

} // namespace Tamberlo
