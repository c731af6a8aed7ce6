#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/core/EventStack.h"
#include "game/facilities/TrashType.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::Players {

/// The player's carried stack. It holds one kind of item, except that cups and food trash mix and boxes always fit.
class PlayerObjectTransportation : public engine::Object {
public:
    PlayerObjectTransportation(Player& player, engine::Ref<ObjShaker> objShaker, engine::Ref<CanvasSetCam> canvas);

    int MaxCount = 8;
    EventStack<engine::Ref<engine::Node>> _objStack;

    void InitializeOnStart();

    /// Takes the item if the stack accepts its kind.
    bool PickUpObject(TrashType type, engine::Node& item);
    /// An empty stack accepts anything, and takes on that kind.
    bool IsAvaiableAddObject(TrashType type);
    void AddObject(engine::Node& item);
    bool GetObject(TrashType type, engine::Ref<engine::Node>& item);
    /// Top item first.
    bool GetAllObject(TrashType type, std::vector<engine::Ref<engine::Node>>& items);
    int GetObjectCount() const;
    TrashType GetTransportableObjectType() const { return _tObjType; }
    /// Forgets the kind of an empty stack.
    void UpdateQueue();

    void SetMaxIcon(int count);
    void SetAnimation(int count);
    void SetPhotoZoneTrigger(int count);

private:
    engine::Task FlyOntoStack(engine::Ref<engine::Node> item);
    bool HoldsLitter() const;
    /// While the hands hold litter: says where it goes, once a load, at once unless over a screen, during a shop's
    /// lesson or while the guide's words lead the hands to a bin, which say it themselves.
    engine::Task SayWhereLitterGoes();

    engine::Ref<ObjShaker> _objShaker;
    engine::Ref<Player> _player;
    engine::Ref<CanvasSetCam> _canvas;
    TrashType _tObjType = TrashType::None;
    engine::Task litterHint;
    /// Where litter goes has been said for the load now held.
    bool litterExplained = false;
};

} // namespace VELMODEV::Component::Players
