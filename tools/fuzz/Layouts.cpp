/*
 * Parses the input as a stage layout and, unless the parser refuses it with an exception, checks
 * that the result is usable: a finite reach, a start area index no greater than the number of
 * areas, and finite outlines.
 */
#include <cmath>
#include <optional>

#include "content/stage/StageLayout.h"
#include "tools/fuzz/FuzzedRun.h"

using content::StageLayout;

namespace fuzz {
namespace {

void RequireFinite(const content::Outline& outline) {
    // An infinity or NaN in either coordinate carries into the sum, so one test covers both.
    for (const engine::Vec2 point : outline) Require(std::isfinite(point.x + point.y), "outlines are finite");
}

} // namespace

void Read(std::string_view input) {
    std::optional<StageLayout> layout;
    try {
        layout = StageLayout::Parse(input);
    } catch (const std::exception&) {
        return;
    }
    Require(std::isfinite(layout->Reach()), "the park has a size");
    Require(layout->AreaAt(layout->start) <= layout->areas.size(), "the start lies in an area or outside them all");
    for (const auto& path : layout->paths) RequireFinite(path);
    for (const auto& water : layout->waters) RequireFinite(water);
    for (const auto& tint : layout->tints) RequireFinite(tint.outline);
}

} // namespace fuzz
