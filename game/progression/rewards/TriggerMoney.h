#pragma once

#include "engine/scene/Node.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// A pile from the mascot's show, collected by standing on it. Its children are its looks, one per stage.
class TriggerMoney : public engine::Component {
public:
    int Money = 0;

    void Init(int moneyAmount);

private:
    void OnTriggerStay(engine::Collider& other) override;

    float _timer = 0;
};

} // namespace VELMODEV
