#pragma once

#include <string>
#include <vector>

namespace Tamberlo {

/// The running app's version, such as "1.0.0".
const std::string& AppVersion();
/// The version, split at its dots.
std::vector<std::string> AppVersionParts();

} // namespace Tamberlo
