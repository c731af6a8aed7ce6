#pragma once

#include "content/kit/Shapes.h"
#include "content/kit/Theme.h"

// Friendly dinosaurs, which face +z. Whole ones stand on the origin, with their backs kDinosaurHeight above it. `sides`
// is how round they are: raise it for those that are shown large.
namespace content {

inline constexpr float kDinosaurHeight = 0.7f;

enum class Species { Longneck, Triceratops, Rex, Stegosaurus };

struct Hide {
    engine::Color skin;
    /// Spots, frills and plates.
    engine::Color markings;
};

/// Where the neck joins the body, and turns.
inline constexpr engine::Vec3 kDinosaurCollar{0, 0.5f, 0.3f};

Model DinosaurBody(Species species, Hide hide, const Theme& theme, int sides = 8);
/// With its neck, which starts at the origin.
Model DinosaurHead(Species species, Hide hide, const Theme& theme, int sides = 8);
Model Dinosaur(Species species, Hide hide, const Theme& theme, int sides = 8);

/// In flight, 1.7 from tip to tip, with the top of its back at the origin.
Model Pterodactyl(Hide hide, const Theme& theme);

/// A spotted egg that stands on the origin, 1 high.
Model DinosaurEgg(engine::Color spots, const Theme& theme);
/// The lower half of a hatched egg, 1 across, with a floor 0.2 up.
Model Eggshell(engine::Color spots, const Theme& theme);

} // namespace content
