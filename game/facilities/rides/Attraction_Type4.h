#pragma once

#include "engine/animation/Animator.h"
#include "game/facilities/rides/RideLines.h"
#include "game/facilities/rides/Rider.h"

namespace VELMODEV {

/// The seat ride: visitors hop straight onto their seats, ride together and get up one by one. Towels left on it close
/// it until they are picked up.
class Attraction_Type4 : public engine::Component {
public:
    static constexpr const char* trashKey = "Trash";

    /// Seats by level.
    std::vector<int> _maximumPeople;
    engine::Ref<engine::Animator> lv0_playanimator;
    std::vector<engine::Ref<engine::Animator>> lv1_playanimator, lv2_playanimator;
    Markers lv0_liftseat_A;
    Markers lv1_liftseat_A, lv1_liftseat_B, lv1_liftseat_C;
    Markers lv2_liftseat_A, lv2_liftseat_B, lv2_liftseat_C;
    Markers trashPoint;

    AttractionStatus attractionStatus = AttractionStatus::Entrance;
    std::vector<engine::Ref<VELMODEV::Trashes>> Trashes;
    /// In seating order.
    std::vector<engine::Ref<VisitorUnit>> Visitors;

    /// True from the last rider sitting down until the last has got up.
    bool IsMaxVisitor() const;
    engine::Ref<engine::Animator> SearchAnim(int level, int index);
    Markers& SearchSeat(int level, int index);
    engine::Ref<engine::Animator> CurrentAnim();
    Markers& CurrentSeat();

    void Attraction_Entrance(VisitorUnit& visitor);
    /// The visitor gets up and stands at `pos`.
    void Attraction_Exit(VisitorUnit& visitor, engine::Vec3 pos);
    void AllVisitors_AnimStateChange(Animation::Customer::AnimState animState);
    /// Poses the riders again after an upgrade.
    void VsitiorAnimSet();

    /// Drops a towel and closes the ride.
    void TrashPlacement();
    /// Drops a towel, if a trash point is free.
    void CreateTrash();
    /// A towel was picked up.
    void GetTrash(VELMODEV::Trashes& towel);

    void BringVisitor(bool preview);
    void ReturnVisitor(bool preview);

private:
    void OnCreate() override;
    void OnStart() override;
    /// After the facility's restore, whose count of the park's capacity it corrects.
    int StartOrder() const override { return 1; }

    int SeatCount() const;
    void StartRide();
    void BeginExit();
    void DirtyCheck();

    engine::Ref<Building> building;
};

} // namespace VELMODEV
