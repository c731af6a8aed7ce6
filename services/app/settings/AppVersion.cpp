#include "services/app/settings/AppVersion.h"

#include "engine/core/Runtime.h"
#include "services/util/text/CollectionExtensions.h"

namespace Tamberlo {

const std::string& AppVersion() { return engine::Runtime::Current().Options().appVersion; }

std::vector<std::string> AppVersionParts() { return CollectionExtensions::Split(AppVersion(), '.'); }

} // namespace Tamberlo
