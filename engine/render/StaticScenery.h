#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Meshes that never move, and so need no nodes. They are kept in tiles, which are culled first; the pieces that show
/// are merged into the view's batch. Poses are in world space; the node only shows and hides the whole.
class StaticScenery : public Component {
public:
    struct Piece {
        MeshPtr mesh;
        Mat4 pose;
        Color tint;
    };
    struct Tile {
        Bounds bounds;
        std::vector<Piece> pieces;
    };

    /// Turn it off for the ground and whatever lies flat on it.
    bool castsShadow = true;

    void Add(MeshPtr mesh, const Mat4& pose = Mat4{1}, Color tint = kWhite);

    /// By row and column.
    const std::map<std::pair<int, int>, Tile>& Tiles() const { return tiles; }
    /// The same, to fade a piece by its tint's alpha. No piece comes or goes.
    std::map<std::pair<int, int>, Tile>& Tiles() { return tiles; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::map<std::pair<int, int>, Tile> tiles;
};

} // namespace engine
