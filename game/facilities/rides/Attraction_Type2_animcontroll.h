#pragma once

#include "engine/animation/Animator.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/rides/RideLines.h"

namespace VELMODEV {

/// Starts and stops the lift of a lift-and-slide ride, and keeps its riders in their seats over a model switch.
class Attraction_Type2_animcontroll : public engine::Component {
public:
    /// Hidden when the lift first starts.
    Markers offObject;
    /// A lift moves at the pace of its float parameter "Speed".
    engine::Ref<engine::Animator> lv0_playanimator;
    std::vector<engine::Ref<engine::Animator>> lv1_playanimator, lv2_playanimator;
    /// A seat's only child is its rider.
    Markers lv0_liftseat_A;
    Markers lv1_liftseat_A, lv1_liftseat_B, lv1_liftseat_c;
    Markers lv2_liftseat_A, lv2_liftseat_B, lv2_liftseat_c;

    engine::Ref<engine::Animator> SearchAnim(int level, int index);
    Markers& SearchSeat(int level, int index);
    engine::Ref<engine::Animator> currentanim();
    Markers& currentseat();

    void Attraction_Type2_LoopStart();
    /// Freezes the lift, riders and all.
    void Attraction_Type2_LiftDirty();
    /// Sets the lift to the phase that the facility remembers.
    void SitPlay();

    void BringVisitor(bool preview);
    void ReturnVisitor(bool preview);

private:
    void OnCreate() override;

    engine::Ref<Building> _building;
    engine::Ref<engine::Animator> anim;
    /// The riders between two models, by seat.
    Markers VisitorTranforms;
    bool first = true;
};

} // namespace VELMODEV
