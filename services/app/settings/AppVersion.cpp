/*
 * Reads the version from the current runtime's options at each call; the parts stay text, not
 * numbers.
 */
#include "services/app/settings/AppVersion.h"

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace Tamberlo {

const std::string& AppVersion() { return engine::Runtime::Current().Options().appVersion; }

std::vector<std::string> AppVersionParts() { return engine::text::Split(AppVersion(), "."); }

} // namespace Tamberlo
