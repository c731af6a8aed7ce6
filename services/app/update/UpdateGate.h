#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tamberlo::Core {

/// A minimum app version from the remote configuration, and the store page where a newer one can be had.
struct UpdateGate {
    /// Reads the version from that RemoteConfig row.
    explicit UpdateGate(const std::string& versionKey);

    /// Split at its dots; empty when the gate is off.
    std::vector<std::string> minimum;
    std::string storePage;

    bool IsOn() const { return !minimum.empty(); }
    /// On, and with as many parts as the app's version.
    bool IsComparable() const;
    /// Shows the update popup, opens the store page if the player agrees, and then goes on in any case.
    void AskToUpdate(std::function<void()> then) const;
};

} // namespace Tamberlo::Core
