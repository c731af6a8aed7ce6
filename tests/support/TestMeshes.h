#pragma once

#include <array>

#include "engine/render/Mesh.h"

/// A square about the origin in the xz plane, facing up.
inline engine::MeshPtr Plate(float side, engine::Color color = engine::kWhite) {
    const float half = side / 2;
    const std::array<engine::Vertex, 4> corners{{{{-half, 0, -half}, engine::kUp, color},
                                                 {{-half, 0, half}, engine::kUp, color},
                                                 {{half, 0, half}, engine::kUp, color},
                                                 {{half, 0, -half}, engine::kUp, color}}};
    // One half is wound each way, as careless content might be.
    return engine::Mesh::Create(corners, std::array<std::uint32_t, 6>{0, 1, 2, 0, 3, 2});
}
