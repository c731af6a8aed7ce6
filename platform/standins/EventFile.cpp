#include "platform/standins/EventFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/storage/FileStore.h"

using namespace engine;

namespace platform {
namespace {

void DropOlderHalf(const std::string& path) {
    const std::string lines = ReadFile(path).value_or("");
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kEventFileLimit / 2));
    std::ofstream(path, std::ios::binary) << (cut == std::string::npos ? "" : lines.substr(cut + 1));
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
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    if (!missing && size + line.size() > kEventFileLimit) DropOlderHalf(path);
    std::ofstream(path, std::ios::binary | std::ios::app) << line;
}

} // namespace platform
