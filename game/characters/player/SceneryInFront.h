#pragma once

#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
class StaticScenery;
} // namespace engine

namespace VELMODEV {

/// On the player: fades whatever the camera draws over much of the player, and brings it back once none of it lies over
/// them: the park's scenery, planting, lamps and props, and every other thing that stands up from the ground, what a
/// facility holds and shows beside its building, the food on a counter, a fountain and its spray, a pile, a bin, a
/// sign's board.
/// Many small things that hide the player together fade together. Where all of it covers so little of the player that
/// they read at a glance, what stands beside them stays as it is. A facility's building fades by the camera's ray
/// while the player walks (`RayCasterTransparencyController`), the figures of others by themselves (`FiguresInFront`).
class SceneryInFront : public engine::Component {
public:
    static constexpr float kInterval = 0.2f;
    static constexpr float kFadedAlpha = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;
    /// Of the figure as the camera draws it, the share that what stands over it must cover to fade: a post over a
    /// sleeve is seen past, a post over the body is not.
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
    struct FadedSpray {
        engine::Ref<engine::ParticleSystem> spray;
        /// How long none of its drops has flown over the player.
        float clearFor = 0;
    };
    std::vector<FadedSpray> fadedSprays;
};

} // namespace VELMODEV
