#include "platform/standins/EventFile.h"

#include <filesystem>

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

    const std::string path = Files().PathOf(kEventFileName);
    std::error_code missing;
    // What stands there and is no plain file is moved aside by the append; its size means nothing.
    const bool plain = std::filesystem::is_regular_file(std::filesystem::symlink_status(path, missing));
    const std::uintmax_t size = plain ? std::filesystem::file_size(path, missing) : 0;
    if (plain && !missing && size + line.size() > kEventFileLimit) DropOlderHalf();
    Files().Append(kEventFileName, line);
}

} // namespace platform
