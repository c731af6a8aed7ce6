#pragma once

#include <string>
#include <vector>

#include "tools/soundbuilder/Signal.h"

namespace soundbuilder {

struct Effect {
    /// That of the game's SFX member.
    std::string name;
    /// What is heard all the time is quiet; what is earned is loud.
    float decibels;
    Signal sound;
};

std::vector<Effect> Effects();

} // namespace soundbuilder
