#pragma once

#include "game/progression/pads/MoneyTrigger.h"

namespace VELMODEV {

/// The pad that opens an area.
class AreaUnlockTrigger : public MoneyTrigger {
public:
    bool IsBought() const override;

private:
    void Deliver() override;
};

} // namespace VELMODEV
