#pragma once

#include "engine/async/Task.h"
#include "game/facilities/rides/RideLines.h"
#include "game/facilities/rides/Rider.h"

namespace VELMODEV {

/// The lift-and-slide ride: a looping lift carries riders from the start box to the end box, where they walk a line
/// and slide down another.
class Attraction_Type2 : public engine::Component, public RideLines {
public:
    /// Seconds of the boarding walk, the exit walk and the slide. Zero leaves that leg out.
    float StartTime = 1;
    float WalkTime = 4;
    float AttractTime = 2;
    engine::Ref<OnTriggerStartBox> StartCol;
    engine::Ref<OnTriggerEndBox> EndCol;
    Markers startWalkLine;

    engine::Ref<Building> building;
    engine::Ref<Attraction_Type2_animcontroll> attractionType2Animcontrol;
    Line StartWalkLine;
    /// A visitor who boarded during an upgrade and may not get off yet.
    engine::Ref<VisitorUnit> waitVisitor;

    engine::Ref<OnTriggerStartBox> StartBox() const { return StartCol; }

    void AttractionType2_ServiceStart(VisitorUnit& visitor);
    /// Sends a rider who has left the lift along the exit walk and down the slide.
    void LoopAttractionEnd(const Rider& rider);
    engine::Routine WaitForGuestDuringUpgrade(engine::Ref<VisitorUnit> visitor);
    void LeaveVisitor(VisitorUnit& visitor);

private:
    void OnCreate() override;

    int Level() const;
    void Slide(const Rider& rider, int pair);
    void Release(const Rider& rider);
};

} // namespace VELMODEV
