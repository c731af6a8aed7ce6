#pragma once

#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The state of the main plaza's income boost. It is never saved.
class AdBuff : public Singleton<AdBuff> {
public:
    /// The boost's row in the table of rewarded items.
    static constexpr const char* kRowName = "MainPlace";

    MainPlaceRvList RvList = MainPlaceRvList::None;
    /// What income is multiplied by while the phase is Dollars.
    int BuffAmount = 1;
    /// From the start of the boost to the end of its cooldown.
    bool IsBuffActive = false;

    void InitBuff();
    void ApplyUpgradeIncome();
    void EndBuff();
    void EndCoolDown();
};

} // namespace VELMODEV
