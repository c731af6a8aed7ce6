#pragma once

#include <array>
#include <string>

#include "content/kit/Model.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Lighting.h"
#include "game/core/Enums.h"

namespace content {

/// The sign that a park puts on its roofs and gates.
enum class Motif { Flower, Star, Sun, Shell, Leaf, Moon, Planet };
BOOST_DESCRIBE_ENUM(Motif, Flower, Star, Sun, Shell, Leaf, Moon, Planet)

/// A park's name and colours. Models take theirs from here, so that one model suits every park.
struct Theme {
    VELMODEV::Enums::Stage stage{};
    std::string name;
    Motif motif{};

    std::array<engine::Color, 2> ground;
    engine::Color path;
    engine::Color kerb;
    /// The main colour of rides and roofs, its partner, and the highlight.
    std::array<engine::Color, 3> accents;
    /// Walls, and the pale stripe of an awning.
    engine::Color cream;
    engine::Color wood;
    engine::Color stone;
    engine::Color metal;
    engine::Color gold;
    /// Doorways, tyres, eyes: whatever would be black.
    engine::Color ink;
    std::array<engine::Color, 2> leaves;
    engine::Color water;
    engine::Color lamp;
    engine::Color money;
    engine::Sunlight sun;

    /// The accents in turn, for any index from 0.
    engine::Color Accent(int index) const { return accents[static_cast<std::size_t>(index) % accents.size()]; }
};

inline constexpr int kStageCount = static_cast<int>(VELMODEV::kStages.size());

/// Read from the shipped data on first use.
const Theme& ThemeOf(VELMODEV::Enums::Stage stage);
/// By index, from 0 to 6.
const Theme& ThemeOf(int stageIndex);

/// From "#rrggbb"; raises an exception for what is not a number.
engine::Color ParseColor(const std::string& text);
engine::Color Lighter(engine::Color color, float amount = 0.3f);
/// Further from grey and a little brighter, as a fresh coat of paint is.
engine::Color Richer(engine::Color color, float amount);
/// A facility's colour as its level paints it: a step richer at each level.
inline engine::Color AtLevel(engine::Color color, int level) {
    return Richer(color, 0.18f * static_cast<float>(level));
}
/// The theme with its accents, which paint a facility, as its level paints them.
Theme AtLevel(const Theme& theme, int level);
/// Towards a deep violet rather than black, as the shade is.
engine::Color Darker(engine::Color color, float amount = 0.25f);

/// The park's motif as an upright badge, centred, with a face towards -z and one towards +z.
Model Emblem(const Theme& theme, float radius);

} // namespace content
