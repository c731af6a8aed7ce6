#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/hub/MoneyMeshScaleController.h"
#include "game/ui/hud/UIManager.h"

namespace VELMODEV {

/// The pile of takings beside a facility. Its first child holds the stacks of notes.
class BuildingMoneySpawner : public engine::Component {
public:
    /// The pile stops growing at this amount, though it goes on counting.
    static constexpr int LIMIT_AMOUNT = 300;
    static constexpr int minMoneyObj = 1;
    static constexpr int maxMoneyObj = 6;
    /// The name of the picture of money among the sprites.
    static constexpr const char* kPicture = "UI_Money_Icon_st1";

    FacilityKeys key{};
    int Money = 0;

    void MoneySpawnerInit(FacilityKeys facilityKey);
    /// Chooses between the normal and the premium income.
    void IncomeSetting(int variantIndex);
    /// Adds the takings of one visit.
    void Income();
    /// Whether the player stands at a pile for its money: one that holds some, or that they have emptied and not yet
    /// stepped off. A pile lies beside the counter or the pads of its facility, and its volume may reach into theirs.
    static bool HoldsThePlayer();

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Routine FlyCoins(engine::Ref<engine::Node> collector);
    void ShowAmount();

    BuildingProductType _buildingmoneytype{};
    engine::Ref<engine::Node> _moneyParentTransform;
    std::optional<MoneyMeshScaleController> _moneyMeshScaleController;
    BuildingData* _buildingData = nullptr;
    std::vector<int> _buildingIncome;
    float _timer = 0;
    /// The player has taken this pile's money and is still in its volume.
    bool _emptiedForThePlayer = false;
    /// What the player has taken since they stepped on, while its figure still rises.
    UIManager::Gathering _gathering;
};

} // namespace VELMODEV
