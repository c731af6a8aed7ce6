#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// A hire area: a speech bubble talks for as long as the player stands in it.
class UIHireWorker : public engine::Component {
public:
    std::string colLayer = "Player";

    void PopUpUI();
    /// Returns this area's bubble, unless it has finished and another area has taken it since.
    void CloseUI();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Node> ui;
};

// These two mark nodes and have no behaviour.
class HireAttribute : public engine::Component {};
class UIHireWorkerPopUp : public engine::Component {};

} // namespace VELMODEV
