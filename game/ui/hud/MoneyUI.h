#pragma once

#include "engine/ui/Fwd.h"
#include "game/core/Singleton.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// The counters of stage money and pass tickets. It also gives an untouched stage its starting money.
class MoneyUI : public Singleton<MoneyUI> {
public:
    engine::Ref<engine::ui::Label> moneyText;
    engine::Ref<engine::ui::Image> moneyIcon;
    engine::Ref<engine::ui::Label> passticket;
    engine::Ref<engine::ui::Image> passTicket;

    void UpdateUIMoney();
    void UpdateUIDiamond();
    bool CheckToBuyPassTickets(int cost) const;

private:
    void OnStart() override;
};

} // namespace VELMODEV
