#include "game/core/text/NumberText.h"

#include <fmt/format.h>

namespace VELMODEV {

std::string OneDecimal(float value) {
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    // A small negative number rounds to a zero that keeps its sign.
    if (text == "-0") text = "0";
    return text;
}

} // namespace VELMODEV
