#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV::Component::Visitors {

/// Brings visitors to the entrance, one a second while there is room, and takes them back at the exit.
class VisitorSpawner : public engine::Component {
public:
    static constexpr const char* VisitorKey = "Visitor";
    static constexpr const char* NoActionVisitorKey = "MascotVisitor";

    bool isSpawn = false;
    /// Seconds between two visitors.
    int _spawnTime = 1;
    /// Offsets from the spawner.
    engine::Vec3 _enterPos = engine::kZero;
    engine::Vec3 _exitPos = engine::kZero;
    /// The visitors of the spawn loop that are in play. Idle extras are not among them.
    std::vector<engine::Ref<VisitorUnit>> visitorList;

    int _curActiveCount() const { return static_cast<int>(visitorList.size()); }
    static int _activeCapacity();

    void StartSpawn();
    void ReturnVisitor(VisitorUnit& visitor);
    /// Ends the spawning and stops every visitor where it stands, before a stage change.
    engine::Task VisitorAllStop();
    /// An idle visitor with its agent off, for the caller to place and direct.
    engine::Node& NoActionVisitorSpawn();
    /// The pool name of one of the stage's VIP or ordinary skins, drawn at random.
    std::string DrawSkin(bool vip) const;

private:
    void OnCreate() override;

    engine::Routine SpawnLoop();
    bool HasRoom() const;
    void SpawnVisitor();

    engine::Ref<Building> TickBooth;
    /// Skin codes.
    std::vector<std::string> normalSkinData;
    std::vector<std::string> vipSkinData;
};

} // namespace VELMODEV::Component::Visitors
