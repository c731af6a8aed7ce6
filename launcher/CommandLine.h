#pragma once

#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Math.h"

// What the game and its tools share on the command line.
namespace launcher {

/// Adds --size WxH.
void AddSizeOption(CLI::App& app, engine::Vec2& size, const std::string& help);
/// Prints the current run's log on stderr.
void EchoLog(bool errorsOnly);
/// Parses the arguments and answers the exit status of `body`. Bad arguments and exceptions become one line on stderr.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& body);

} // namespace launcher
