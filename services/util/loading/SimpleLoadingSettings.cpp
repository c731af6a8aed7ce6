/*
 * Names the fields of the overlay's settings for the JSON reader and loads them from an asset.
 */
#include "services/util/loading/SimpleLoadingSettings.h"

#include <boost/describe/class.hpp>

#include "services/util/objects/SettingsAsset.h"

namespace Tamberlo {

// A field is read by the name listed here, so one added to a struct must be added to its list too.
BOOST_DESCRIBE_STRUCT(SimpleLoadingSettings::FullOfScreen, (), (DimdColor, Thumbnail, Duration_show, Duration_hide))
BOOST_DESCRIBE_STRUCT(SimpleLoadingSettings::PartsOfScreen, (),
                      (DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed))
BOOST_DESCRIBE_STRUCT(SimpleLoadingSettings, (), (FullOfScreenInfo, PartsOfScreenInfo))

std::optional<SimpleLoadingSettings> SimpleLoadingSettings::Load(const std::string& path) {
    return LoadSettingsAsset<SimpleLoadingSettings>(path);
}

} // namespace Tamberlo
