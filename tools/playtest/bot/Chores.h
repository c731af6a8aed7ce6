#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "tools/playtest/bot/Errand.h"

namespace playtest {

/// Decides what is most worth doing in the park.
class Chores {
public:
    explicit Chores(engine::Random& random) : random(random) {}

    std::optional<Errand> Next();
    /// Whether the player stands where they are handed something for their hands once they stop: the snack counter
    /// or the storage, with something there that the hands may take.
    static bool HandedHereOnStopping();
    /// Leaves a place alone for a while.
    void PutOff(const engine::Ref<engine::Collider>& place, double seconds);

private:
    using Errands = std::vector<Errand>;

    /// Of those that are not put off.
    std::optional<Errand> Nearest(Errands errands) const;
    Errands Treats();

    engine::Random& random;
    std::map<engine::Ref<engine::Collider>, double> putOffUntil;
    double nextTreat = 0;
};

} // namespace playtest
