#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "game/facilities/rides/RideLines.h"
#include "game/facilities/rides/Rider.h"

namespace VELMODEV {

/// Plays the clip of one model of a group ride, and reports its end.
class Attraction_Type3_AnimControll : public engine::Component {
public:
    /// The event with which the clip must end.
    static constexpr const char* kEndEvent = "AttractionAnimEnd";

    engine::Ref<Attraction_Type3> attraction;
    engine::Ref<engine::Animator> animator;

    void Init(Attraction_Type3& ride);
    /// Plays the clip once, stretched to the using time.
    void AttractionAnimPlay();
    void AttractionAnimEnd();

private:
    void OnAnimationEvent(std::string_view name) override;
};

/// The animated group ride: riders walk in and sit, the model plays once it is full, and they walk out in reverse.
class Attraction_Type3 : public engine::Component {
public:
    using Controllers = std::vector<engine::Ref<Attraction_Type3_AnimControll>>;

    /// Seconds; zero seats riders at once.
    float EntranceWalkTime = 0;
    float ExitWalkTime = 0;
    /// Seats by level.
    std::vector<int> _maximumPeople;
    Markers Entrance_WalkLine, Exit_WalkLine;
    Markers Lv0_Attraction_A;
    Markers Lv1_Attraction_A, Lv1_Attraction_B, Lv1_Attraction_C;
    Markers Lv2_Attraction_A, Lv2_Attraction_B, Lv2_Attraction_C;
    /// By variant.
    Controllers Lv0_Attraction_controller, Lv1_Attraction_controller, Lv2_Attraction_controller;

    AttractionStatus attractionStatus = AttractionStatus::Entrance;
    /// The group in order of arrival. An empty entry is the player.
    std::vector<engine::Ref<VisitorUnit>> entranceVisitorList;
    /// Riders who have sat down and are not yet out.
    int ridingVisitorNum = 0;

    bool IsMaxVisitor() const;
    float AttractionUsingTimer() const;
    Controllers& ControllersOf(int level);
    engine::Ref<engine::Animator> SearchAnim(int level, int index);
    Markers& SearchSeat(int level, int index);

    void Attraction_Entrance(VisitorUnit& visitor);
    void Attraction_Entrance(Player& player);
    /// Ends the ride and sends the group out.
    void Attraction_Exit();
    void AllVisitors_AnimStateChange(Animation::Customer::AnimState animState);

    void BringVisitor(bool preview);
    void ReturnVisitor(bool preview);

private:
    void OnCreate() override;
    void OnStart() override;
    /// Before the facility's restore, so that the park's capacity counts the seats of the saved level.
    int StartOrder() const override { return -1; }

    void ApplySeatCount();
    void WalkIn(const Rider& rider);
    void TakeSeat(const Rider& rider);
    /// The player cannot get off, so a ride that nobody is coming to fill leaves with the seats it has.
    engine::Task CloseForThePlayer();
    /// Visitors are in the line or on their way to it, and will be served.
    bool CanBeFilled() const;
    void StartWhenFull();
    void RestModels();
    void WalkOut(const Rider& rider);
    void CompleteExit();

    engine::Ref<Building> building;
    engine::Ref<engine::Animator> anim;
    Line entranceLine, exitLine;
    /// Those on their seats right now, by seat.
    std::vector<Rider> seated;
    /// The group is complete although seats are free.
    bool closedEarly = false;
    engine::Task playersWait;
};

} // namespace VELMODEV
