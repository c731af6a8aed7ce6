/*
 * Puts the value 1 at a path made of list, bundle id, platform and version, without waiting for
 * the answer.
 */
#include "services/app/shell/BuildLedger.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/net/Http.h"
#include "services/app/settings/AppVersion.h"
#include "services/app/settings/Configuration.h"

using namespace engine;

namespace Tamberlo::Core {

void MarkInBuildLedger(const std::string& list) {
    const char* platform = Use<Device>().System() == OperatingSystem::Android ? "aos" : "ios";
    std::string path = fmt::format("{}/{}/{}/{}", list, Configuration::kBundleId, platform, AppVersion());
    // Database keys cannot hold dots, so 1.4.0 becomes 1_4_0. The .json ending is added later and
    // keeps its dot.
    std::ranges::replace(path, '.', '_');
    Fetch({.method = HttpMethod::Put, .url = Configuration::RealtimeDatabaseUrl(path + ".json"), .body = "1"});
}

} // namespace Tamberlo::Core
