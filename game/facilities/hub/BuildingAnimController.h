#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// The values of the "State" parameter of a facility's animator.
enum class BuildingAnimState { Birth, Idle, Attract, Dirty, Broken };

/// Drives the facility's own animator and that of the ride model on view.
class BuildingAnimController : public engine::Component {
public:
    /// The state of a ride model's animator that plays the ride.
    static constexpr const char* kPlayState = "AttractionPlay";

    engine::Ref<engine::Animator> anim;

    void AnimControllerInit(Building& hub);
    void SetAnim(BuildingAnimState state);
    void SetLevel(int level);
    /// Has a newly shown model take up the ride where the last one left it.
    void Upgrade(int index, bool preview);
    /// Stops a seat ride's new model unless it is in the middle of a ride.
    void UpgradeAfter();

private:
    engine::Ref<engine::Animator> GetChildAnimator(int level, int index);
    void StartRideModel();
    void ParkRideModel();
    /// Times the ride's clip to the using time.
    void Attract();
    static void HoldFirstPose(engine::Animator& model);

    FacilityKeys key{};
    engine::Ref<engine::Animator> _ChildAnimator;
    /// The using time that the scene gave, before the tutorial shortens it.
    float prevTimer = 0;
    engine::Ref<Building> building;
    BuildingData* buildingData = nullptr;
    engine::tween::Tween tween;
};

} // namespace VELMODEV
