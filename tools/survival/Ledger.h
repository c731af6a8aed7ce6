#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "tools/survival/SaveFolder.h"

namespace VELMODEV::DB {
struct User;
} // namespace VELMODEV::DB

namespace survival {

/// What a saved game says that the player has gained, as figures that play can only raise. It reads the files as they
/// lie, with none of the repairs that the game makes when it loads them.
class Ledger {
public:
    Ledger() = default;
    /// Raises an exception when a save does not decode. One that has not been written yet counts as empty.
    explicit Ledger(const Path& folder);

    bool HasBought(VELMODEV::Stage stage, const std::string& pad) const;

    // Each of these raises an exception that says what is amiss.
    /// The files agree with each other: stars with purchases, and the pads on offer with both.
    void ExpectBalanced() const;
    /// Figures that rest on the file `excused` may have fallen.
    void ExpectNothingLostSince(const Ledger& earlier, const Path& excused = {}) const;
    /// Apart from a level that was due, with its reward.
    void ExpectNothingGainedSince(const Ledger& earlier) const;
    /// No figure, money included, stands above both of the others.
    void ExpectNothingAbove(const Ledger& first, const Ledger& second) const;

private:
    struct Figure {
        double value = 0;
        std::vector<Path> files;
    };

    void Enter(const std::string& name, double value, const std::vector<std::string>& records);
    void EnterStage(const Path& folder, VELMODEV::Stage stage, const VELMODEV::DB::User& user);
    /// What no play leaves: a price in videos that is paid and the skin still locked, or a locked skin worn.
    void EnterSkinsUse(const VELMODEV::DB::User& user);
    double ValueOf(const std::string& name) const;

    std::map<std::string, Figure> figures;
    std::vector<std::string> contradictions;
};

} // namespace survival
