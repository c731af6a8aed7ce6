#pragma once

#include <string>

namespace playtest {

/// Where a playtest ends: "tutorial", "pad:KEY", "stage:N", "end", or nowhere for an empty text.
class Goal {
public:
    /// Raises an exception for any other text.
    explicit Goal(const std::string& text);

    bool IsSet() const { return kind != Kind::None; }
    /// Only to be asked in a park.
    bool IsReached() const;
    /// The stage beyond which there is no need to travel.
    int LastStage() const { return lastStage; }

private:
    enum class Kind { None, Tutorial, Pad, Stage };

    Kind kind = Kind::None;
    std::string padKey;
    int lastStage;
};

} // namespace playtest
