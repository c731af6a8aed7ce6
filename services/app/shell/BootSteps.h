#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Tamberlo::Core {

struct BootStep {
    std::string_view name;
    std::function<engine::Task()> run;
};

/// What the shell does between the consent flow and being initialised, in order. Each begins in a frame of its own.
std::vector<BootStep> BootSteps();
/// Quits a release build whose version is not a.b.0; a developer build starts its play-time report instead.
void GuardReleaseVersion();

} // namespace Tamberlo::Core
