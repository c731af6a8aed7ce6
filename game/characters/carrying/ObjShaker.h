#pragma once

#include "engine/async/Task.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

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

private:
    engine::Task LeanNextFrame();

    float _trashHeight = 0;
    engine::tween::Tween hop;
};

} // namespace VELMODEV::Component::Stackable
