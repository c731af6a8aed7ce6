/*
 * Gives command-line programs a size option, an echo of the log and a common way to exit.
 * AddSizeOption must come before RunProgram, which parses first and then runs the body, and its
 * `size` must live until parsing is done, because the callback writes to it by reference.
 */
#include "launcher/CommandLine.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace launcher {

void AddSizeOption(CLI::App& app, Vec2& size, const std::string& help) {
    const auto read = [&size](const std::string& text) {
        constexpr int kSmallest = 64;
        constexpr int kLargest = 8192;
        std::istringstream parts(text);
        int width = 0;
        int height = 0;
        char by = 0;
        // The whole text must be used up: "1280x720" passes, while "1280x720p" leaves a character
        // unread and fails at eof().
        const bool wellFormed = parts >> width >> by >> height && by == 'x' && parts.eof();
        if (!wellFormed || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
            // This is a ParseError, so RunProgram answers it with status 2.
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
        }
        size = {width, height};
    };
    app.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

void EchoLog(bool errorsOnly) {
    PerRun<Logbook>().onLine.Subscribe([errorsOnly](LogLevel level, const std::string& line) {
        const bool isError = level >= LogLevel::Error;
        // Notices are printed even when errorsOnly is set.
        if (isError || level == LogLevel::Notice || !errorsOnly)
            fmt::print(stderr, "{}{}\n", isError ? "error: " : "", line);
    });
}

int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& body) {
    constexpr int kBadUsage = 2;
    try {
        app.parse(argc, argv);
        return body();
    } catch (const CLI::Success& answered) {
        // CLI11 throws Success for --help, and this handler must stay above the one for
        // ParseError, its base class.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace launcher
