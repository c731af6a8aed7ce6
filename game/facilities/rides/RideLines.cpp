/*
 * Turns the markers of each level into lines of world positions and deals them out to riders in
 * turn. BuildLines must run first, as TakePair, WalkLine and RideLine read only the lines it
 * stored. A rider's pair number from TakePair then picks both the walk line and the ride line.
 */
#include "game/facilities/rides/RideLines.h"

#include <algorithm>

#include "game/facilities/rides/Rider.h"

using namespace engine;

namespace VELMODEV {

namespace {

const Line& Wrapped(const std::vector<Line>& lines, int pair) {
    // With 2 lines, pair 2 wraps to 0. The maximum avoids a division by zero; a level without
    // lines then makes at() throw.
    return lines.at(pair % std::max<std::size_t>(lines.size(), 1));
}

} // namespace

Line PositionsOf(const Markers& markers) {
    Line points;
    for (const Ref<Node>& marker : markers) {
        if (marker) points.push_back(marker->Position());
    }
    return points;
}

Markers& RideLines::WalkMarkers(int level, int pair) {
    return OneOf(level, OneOf(pair, Level_1_WalkLine, Level_1_WalkLine2, Level_1_WalkLine3),
                 OneOf(pair, Level_2_WalkLine1, Level_2_WalkLine2, Level_2_WalkLine3),
                 OneOf(pair, Level_3_WalkLine1, Level_3_WalkLine2, Level_3_WalkLine3));
}

Markers& RideLines::RideMarkers(int level, int pair) {
    return OneOf(level, OneOf(pair, Level_1_Attract, Level_1_Attract2, Level_1_Attract3),
                 OneOf(pair, Level_2_Attract1, Level_2_Attract2, Level_2_Attract3),
                 OneOf(pair, Level_3_Attract1, Level_3_Attract2, Level_3_Attract3));
}

void RideLines::BuildLines() {
    const auto keep = [](std::vector<Line>& lines, const Markers& markers) {
        // Empty lines are dropped and later ones move up: with pair 1 unmarked, pair 2 is stored
        // at index 1. Walk and ride lists close up separately, so a pair needs both lines or
        // neither for them to stay in step. Positions are appended as they are now, so build once,
        // with the markers in place.
        if (Line line = PositionsOf(markers); !line.empty()) lines.push_back(std::move(line));
    };
    for (const int level : {0, 1, 2}) {
        for (int pair = 0; pair < kMaxPairs; ++pair) {
            keep(OneOf(level, Level_1_WalkLines, Level_2_WalkLines, Level_3_WalkLines), WalkMarkers(level, pair));
            keep(OneOf(level, Level_1_AttractLines, Level_2_AttractLines, Level_3_AttractLines),
                 RideMarkers(level, pair));
        }
    }
}

int RideLines::TakePair(int level) {
    const auto& lines = OneOf(level, Level_1_WalkLines, Level_2_WalkLines, Level_3_WalkLines);
    const int count = std::max(static_cast<int>(lines.size()), 1);
    // The turn is shared by all levels, so it may exceed this level's count: a turn of 2 with 2
    // lines gives pair 0, and the next turn is 1.
    const int pair = static_cast<int>(currentattractionPlay) % count;
    currentattractionPlay = static_cast<AttractionPlay>((pair + 1) % count);
    return pair;
}

const Line& RideLines::WalkLine(int level, int pair) const {
    return Wrapped(OneOf(level, Level_1_WalkLines, Level_2_WalkLines, Level_3_WalkLines), pair);
}

const Line& RideLines::RideLine(int level, int pair) const {
    return Wrapped(OneOf(level, Level_1_AttractLines, Level_2_AttractLines, Level_3_AttractLines), pair);
}

} // namespace VELMODEV
