#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Meshes that never move. When first drawn they are merged into one, cut into small tiles that are culled one by
/// one. Poses are in world space; the node only shows and hides the whole.
class StaticScenery : public Component {
public:
    struct Tile {
        Bounds bounds;
        IndexRange solid;
        IndexRange glassy;
    };

    /// Turn it off for the ground and whatever lies flat on it.
    bool castsShadow = true;

    void Add(MeshPtr mesh, const Mat4& pose = Mat4{1}, Color tint = kWhite);
    /// Adds what a tree of nodes shows now, and disables its renderers.
    void Absorb(const Node& root);

    const MeshPtr& Merged() const;
    /// In the order of their indices.
    const std::vector<Tile>& Tiles() const;

private:
    struct Piece {
        MeshPtr mesh;
        Mat4 pose;
        Color tint;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Merge() const;

    std::vector<Piece> pieces;
    mutable MeshPtr merged;
    mutable std::vector<Tile> tiles;
};

} // namespace engine
