/*
 * Feeds each fuzzer input to `Read` inside one headless run, built on the first input and kept for
 * the whole process, so state can carry over between inputs. A broken promise or a logged error is
 * printed and aborts the process, which libFuzzer reports as a crash.
 */
#include "tools/fuzz/FuzzedRun.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/TemporaryFolder.h"

using namespace engine;

namespace fuzz {
namespace {

/// All inputs share one run.
struct FuzzedRun {
    FuzzedRun() {
        Provide<Device>(std::make_shared<platform::HeadlessDevice>());
        PerRun<Logbook>().onLine.Subscribe(
            [](LogLevel level, const std::string& line) { Require(level < LogLevel::Error, line); });
    }

    // Declared before the runtime, which takes its path when built and is destroyed before it.
    platform::TemporaryFolder saves;
    Runtime runtime{{.dataFolder = saves.Path(), .assetFolder = JUBILORA_ASSET_FOLDER}};
};

} // namespace

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "Broken: {}\n", promise);
    std::abort();
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const fuzz::FuzzedRun run;
    fuzz::Read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
