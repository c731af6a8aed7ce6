#pragma once

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "tools/survival/SaveFolder.h"

namespace survival {

/// Where a trial works, and what it has found.
class Bench {
public:
    Bench(Path scratch, std::uint64_t seed) : random(seed), scratch(std::move(scratch)) {}

    Path Folder(const std::string& name) const { return scratch / name; }
    std::uint64_t NextSeed() { return static_cast<std::uint64_t>(random.Range(1, 1'000'000)); }
    /// An exception from the check is a finding. It is printed, and a copy of the saves that led to it is kept.
    bool Check(const std::string& name, const Path& saves, const std::function<void()>& check);

    engine::Random random;
    int checks = 0;
    int findings = 0;

private:
    Path scratch;
};

} // namespace survival
