#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace VELMODEV::Component::UI {

/// A figure written in the park: a pad's price, a pallet's count of boxes, a pile's takings. Two of them side by side
/// on the screen read as one number ("6" beside "70" as "670"), so while one lies beside a figure that ranks above it,
/// it gives way: its group goes clear until it stands apart again. Money that rises from the park keeps clear of all
/// of them.
class WorldFigure : public engine::Component {
public:
    /// What a player must read to play comes first: a price, then the boxes that a pallet holds, then a pile's money,
    /// which its notes still show.
    enum class Rank { Takings, Stock, Price };
    /// How near on the screen, in the HUD's units, two figures still read as one.
    static constexpr float kBeside = 16;

    explicit WorldFigure(Rank rank) : rank(rank) {}

    Rank rank;

    /// The screen boxes of the figures drawn now.
    static std::vector<engine::Rect> Drawn();
    /// Whether this figure lies beside one that ranks above it.
    bool BesideAHigherOne() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    engine::Rect Box() const;
};

} // namespace VELMODEV::Component::UI
