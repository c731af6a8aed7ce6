#pragma once

#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class MeshRenderer;
class StaticScenery;
} // namespace engine

namespace VELMODEV {

/// Marks a thing of the park, a bin or a pile, whose meshes fade while they hide the player, as the park's scenery
/// does.
class FadesInFront : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// On the player: fades whatever of the park's scenery, planting, lamps and props, and whatever is marked
/// `FadesInFront`, hides much of the player from the camera, and brings it back once it no longer does. A thing
/// beside the player, or over so little of them that they read at a glance, stays as it is.
class SceneryInFront : public engine::Component {
public:
    static constexpr float kInterval = 0.2f;
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;
    /// Of the figure as the camera draws it, the share that a thing must cover to fade: a post over a sleeve is seen
    /// past, a post over the body is not.
    static constexpr float kHides = 0.15f;

    /// One piece of a park's scenery, by its tile and its place there.
    struct Piece {
        engine::Ref<engine::StaticScenery> scenery;
        std::pair<int, int> tile;
        std::size_t index = 0;
        bool operator==(const Piece&) const = default;
    };

    /// Whether the piece, or the renderer, is now faded.
    bool Fades(const Piece& piece) const;
    bool Fades(const engine::MeshRenderer& renderer) const;

private:
    void OnStart() override;
    void OnDisable() override;
    engine::Task Watch();
    void Fade();

    std::vector<Piece> fadedPieces;
    std::vector<engine::Ref<engine::MeshRenderer>> fadedRenderers;
};

} // namespace VELMODEV
