#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

namespace engine::ui {
class Image;
} // namespace engine::ui

namespace VELMODEV::Component::Stackable {

/// Holds the player's tower of items and leans it. Its children are the holders, one for each RideState.
class ObjShaker : public engine::Component {
public:
    engine::Ref<engine::Node> objHolder;
    /// What the slot worked out last was for.
    bool isGoods = false;
    bool isFoods = false;
    float padding = 0.01f;
    float growthFactor = 1.04f;
    int startExponentialIndex = 7;
    /// Bursts over the tower as something lands on it.
    engine::Ref<engine::ParticleSystem> sparkle;

    /// Moves the tower to the holder of the player's vehicle.
    void HolderSet();
    /// The place of the count-th item: the holder's world x and z, and the height within the holder.
    engine::Vec3 SetHolderChildPos(int count, TrashType type);
    /// Leans the tower, the more the higher up.
    void SetAngle();
    /// Straightens it.
    void SetInit();
    /// Something has landed on the tower: it swells and settles. With `sparks`, for a thing walked over that the
    /// player may not have looked at, sparks fly up from its top as well, to be seen from whatever side the body hides
    /// the hands.
    void Bounce(bool sparks);

    /// How much of the tower shows while it gives way to something that must be read beneath it on the screen.
    static constexpr float kSeeThrough = 0.3f;
    /// How much of it shows now.
    float Opacity() const { return opacity; }

private:
    static constexpr float kFadeSeconds = 0.15f;

    /// Where the tower lies over a price, a sign or a figure in the park, it goes see-through, as a ride does over the
    /// player: it stands over the head, and a player who carries it must still read what a pad costs and what opens an
    /// area.
    void OnLateUpdate() override;
    void OnDisable() override;
    /// Draws what the tower holds now at `opacity`, and whatever has left it whole again.
    void ShowTower();
    static engine::Ref<engine::ui::Image> HeadSign();

    engine::Task LeanNextFrame();

    float opacity = 1;
    /// What was drawn see-through, to be made whole once it leaves the tower.
    std::vector<engine::Ref<engine::MeshRenderer>> faded;

    float _trashHeight = 0;
    engine::tween::Tween hop;
};

} // namespace VELMODEV::Component::Stackable
