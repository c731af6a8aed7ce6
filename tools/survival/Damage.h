#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace survival {

/// One way to spoil a file.
struct Damage {
    std::string name;
    /// No reader can make sense of the result.
    bool unreadable = false;
    std::function<std::string(const std::string& bytes, engine::Random& random)> apply;
};

std::vector<Damage> AllDamages();

} // namespace survival
