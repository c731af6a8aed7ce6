#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// The pad that takes unwanted goods boxes back from the player.
class StorageRetrun : public engine::Component {
public:
    static constexpr const char* player = "Player";

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Task TakeBoxes();

    bool isStop = false;
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV
