/*
 * Loads the toast's settings through Boost.Describe, which lets generic code walk the members of a
 * struct.
 */
#include "services/util/toast/SimpleToastMessageSettings.h"

#include <boost/describe/class.hpp>

#include "services/util/objects/SettingsAsset.h"

namespace engine::ui {
BOOST_DESCRIBE_STRUCT(Ink, (), (weight, outline, outlineColor, drop))
} // namespace engine::ui

namespace Tamberlo {

// A new field has to be listed here too, or code that goes by the description does not see it.
BOOST_DESCRIBE_STRUCT(SimpleToastMessageSettings, (),
                      (_bgSprite, _bgColor, _posOffset, _fontAsset, _fontMaterial, _sortingOrder))

std::optional<SimpleToastMessageSettings> SimpleToastMessageSettings::Load(const std::string& path) {
    return LoadSettingsAsset<SimpleToastMessageSettings>(path);
}

} // namespace Tamberlo
