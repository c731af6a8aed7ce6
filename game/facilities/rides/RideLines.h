#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace VELMODEV {

using Markers = std::vector<engine::Ref<engine::Node>>;
using Line = std::vector<engine::Vec3>;

/// The world positions of the markers that exist.
Line PositionsOf(const Markers& markers);

enum class AttractionPlay { AttractPlay1, AttractPlay2, AttractPlay3 };

/// For each level of a ride, up to three pairs of a walk line and the ride line that follows it. Riders take the pairs
/// in turn. `Level_1` is facility level 0.
class RideLines {
public:
    static constexpr int kMaxPairs = 3;

    Markers Level_1_WalkLine, Level_1_WalkLine2, Level_1_WalkLine3;
    Markers Level_2_WalkLine1, Level_2_WalkLine2, Level_2_WalkLine3;
    Markers Level_3_WalkLine1, Level_3_WalkLine2, Level_3_WalkLine3;
    Markers Level_1_Attract, Level_1_Attract2, Level_1_Attract3;
    Markers Level_2_Attract1, Level_2_Attract2, Level_2_Attract3;
    Markers Level_3_Attract1, Level_3_Attract2, Level_3_Attract3;

    /// The pair that the next rider takes.
    AttractionPlay currentattractionPlay = AttractionPlay::AttractPlay1;

    Markers& WalkMarkers(int level, int pair);
    Markers& RideMarkers(int level, int pair);

protected:
    void BuildLines();
    /// The next rider's pair; the turn passes on.
    int TakePair(int level);
    /// A pair that the level lacks wraps round to one that it has.
    const Line& WalkLine(int level, int pair) const;
    const Line& RideLine(int level, int pair) const;

private:
    std::vector<Line> Level_1_WalkLines, Level_2_WalkLines, Level_3_WalkLines;
    std::vector<Line> Level_1_AttractLines, Level_2_AttractLines, Level_3_AttractLines;
};

} // namespace VELMODEV
