#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/Errands.h"
#include "game/core/Enums.h"
#include "game/facilities/Fwd.h"

namespace engine {
class NavAgent;
}

namespace VELMODEV {

/// One visitor: through the ticket office, round some facilities drawn at random, and out again. It chooses and walks;
/// the facility's hub lines it up, serves it and says when a visit is over.
class VisitorUnit : public engine::Component, public AttachPoints {
public:
    engine::Ref<CharacterModel> modeling;
    /// An optional stand-in, hidden at creation.
    engine::Ref<CharacterModel> defaultModeling;
    engine::Ref<VisitorUI> _visitorUI;
    /// A draw from 0 to 99 that does not exceed this makes a VIP.
    int vipPercent = 10;
    engine::Ref<engine::Animator> anim;
    engine::Ref<VisitorAnimController> visitorAnimCont;
    engine::Ref<UsableObjController> _usableObjCont;
    engine::Ref<engine::NavAgent> navMeshAgent;
    engine::Ref<NavMeshAreaMaskModifier> navmodifier;
    engine::Ref<VisitorSpawner> _visitorSpawner;
    Errands actionQueue;
    /// Visits after the ticket office: allowed, and made.
    int maxRideAttraction = 2;
    int currentRideAttraction = 0;
    /// The ticket office stands for none.
    FacilityKeys prevVisit = FacilityKeys::TicketOffice;
    bool isEquip = false;
    /// Finished visits, the ticket office included.
    int visitLevel = 0;
    FacilityKeys visit = FacilityKeys::TicketOffice;
    /// Its line at the facility, and its slot in that line.
    int currentWaitingListNum = 0;
    int currentWaitingListCount = 0;
    engine::Ref<Building> building;
    /// Tells whatever tween is carrying the visitor to stop.
    bool isTrfMoveStop = false;
    /// The goods that it wears, or has dropped and nobody has picked up.
    engine::Ref<Trashes> _equipItem;

    /// Readies a visitor from the pool and sends it to the ticket office.
    void SetSpawner(VisitorSpawner& spawner);
    /// Readies an idle extra.
    void PairSpawn(VisitorSpawner& spawner);
    void ModelingReturn();

    /// Counts the visitor in FacilityManager's currentUserCount. The ticket office calls this before SetVisit.
    void TakeParkPlace();
    /// Takes it out of that count, if it is in it.
    void GiveUpParkPlace();
    bool HoldsParkPlace() const { return holdsParkPlace; }

    /// Chooses the next facility and goes there, or leaves when none has room.
    void SetVisit();
    /// A visit is over: go on to another, or leave.
    void NextOrder();
    void LeaveOrder();
    /// It has reached a slot behind somebody.
    void WatingLineArrival();
    /// It is at the head of its line.
    void VisitComplete();

    /// Walks to a point and then runs the action. With its agent off it stays put and the action waits.
    void AddToQueue(Errands::Action action, engine::Vec3 point);
    /// The same in a straight line, without navigation.
    void AddToQueueTrfMove(Errands::Action action, engine::Vec3 point);
    /// Stops, forgets its actions and switches its agent off.
    void StopMove();

    /// Puts an item on its head, or has it dropped soon.
    void SetEquip(bool active, engine::Ref<Trashes> item);
    void ReturnEquipItem();

private:
    void OnCreate() override;
    void OnDisable() override;

    void Init(VisitorSpawner& spawner);
    void WearRandomSkin();
    void SetAnim(VisitorAnimState state);
    void MoveToVisitPlace(engine::Vec3 point);
    /// Stands still and forgets its actions.
    void Halt();
    engine::Routine WaitForNavArrival();
    /// Sets out for the facility if it will have the visitor.
    bool CheckFacility(FacilityKeys key);
    void ArriveMainPool();
    void AskForService();
    void GoExit();
    void LeavePark();

    engine::Routine WaitForNavArrivalCo;
    engine::tween::Tween moveTween;
    bool holdsParkPlace = false;
};

} // namespace VELMODEV
