#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// A visitor poses, and the player takes the picture. The spot is the first seat of the seat ride on the same node.
class PhotoZone : public engine::Component {
public:
    static constexpr const char* propKey = "Wand";
    static constexpr const char* animPlayKey = "PhotoZone_Play";
    static constexpr const char* animStopKey = "PhotoZone_Idle";

    /// The camera's animator, whose events drive the photo.
    engine::Ref<engine::Animator> photozoneWorker;
    /// Where the visitor walks afterwards.
    engine::Ref<engine::Node> completePos;
    float uiTimer = 2;
    engine::Ref<engine::Node> uiObj;
    engine::Ref<engine::ui::Image> gaugeImage;
    /// Figures with an animator state "waving".
    std::vector<engine::Ref<engine::Node>> supporter;
    float entranceTime = 0;
    float exitTime = 1;

    void Entrance(VisitorUnit& visitor);
    /// The visitor has reached the spot.
    void Play(VisitorUnit& visitor);
    /// The picture is taken.
    void ExitVisitors();
    void Exit(VisitorUnit& visitor);
    /// Sets the supporters waving, whatever the argument.
    engine::Routine SupporterOn(bool onOff);
    /// Shows the gauge and fills it over `uiTimer`.
    engine::Routine RunGauge();

private:
    void OnCreate() override;

    engine::Vec3 ServePadPosition() const;
    void Pose(VisitorUnit& visitor);
    void HandWandTo(VisitorUnit& visitor);
    void SendOn(VisitorUnit& visitor);

    engine::Ref<engine::Node> wand;
    engine::Ref<Building> building;
    engine::Ref<Attraction_Type4> attraction;
    engine::tween::Tween exitSequence;
};

} // namespace VELMODEV
