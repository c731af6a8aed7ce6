#include "platform/standins/EventFile.h"

#include <optional>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/storage/FileStore.h"

using namespace engine;

namespace platform {
namespace {

void DropOlderHalf() {
    const std::string lines = Files().Read(kEventFileName).value_or("");
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kEventFileLimit / 2));
    Files().Write(kEventFileName, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

} // namespace

void RecordEvent(const std::string& service, const std::string& event, Json data) {
    const std::string line = JsonText({{"time", Use<Device>().Now().utcMilliseconds},
                                       {"service", service},
                                       {"event", event},
                                       {"data", std::move(data)}}) +
                             '\n';

    // What stands there and is no plain file is moved aside by the append; its size means nothing. Inside a save group
    // the trimmed copy waits to be written, and the line joins it there.
    const std::optional<std::uintmax_t> size = Files().SizeOf(kEventFileName);
    if (size && *size + line.size() > kEventFileLimit) DropOlderHalf();
    Files().Append(kEventFileName, line);
}

} // namespace platform
