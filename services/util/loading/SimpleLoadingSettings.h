#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Tamberlo {

/// The look of the loading overlay. A section that is absent leaves the view as its template made it.
struct SimpleLoadingSettings {
    enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };

    struct FullOfScreen {
        engine::Color DimdColor{0, 0, 0, 1};
        engine::Sprite Thumbnail;
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;
    };

    struct PartsOfScreen {
        engine::Color DimdColor{0, 0, 0, 0};
        engine::Sprite LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        /// Turns a second.
        float DirectingSpeed = 1;
    };

    std::optional<FullOfScreen> FullOfScreenInfo;
    std::optional<PartsOfScreen> PartsOfScreenInfo;

    static std::optional<SimpleLoadingSettings> Load(const std::string& path);
};

} // namespace Tamberlo
