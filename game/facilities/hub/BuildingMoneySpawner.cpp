/*
 * Keeps the money pile of one facility. Income adds a visit's takings to Money, copies the total
 * to the record and resizes the stacks, and the pile's trigger volume hands everything to the
 * player who stands in it. MoneySpawnerInit has to run before either, because it sets the record,
 * the stacks and the income table. Money and the record's SaveMoney are changed together, so that
 * the record matches the pile.
 */
#include "game/facilities/hub/BuildingMoneySpawner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/pool/Looks.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/StageData.h"
#include "game/core/save/User.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/boost/AdBuff.h"
#include "game/ui/hud/UIManager.h"

using namespace engine;

namespace VELMODEV {

void BuildingMoneySpawner::MoneySpawnerInit(FacilityKeys facilityKey) {
    key = facilityKey;
    _buildingData = &DataManager::stageData().buildingDatas.at(key);
    _moneyParentTransform = GetNode().Child(0);
    // Made once, so a repeated init keeps the same stacks.
    if (!_moneyMeshScaleController) _moneyMeshScaleController.emplace(*_moneyParentTransform);
    ShowAmount();
    IncomeSetting(_buildingData->ModelingIndex);
}

// An index other than Premium counts as normal. A facility without an income table gets an empty
// list, and Income must not be called on it, since at() throws.
void BuildingMoneySpawner::IncomeSetting(int variantIndex) {
    const bool premium = variantIndex == IntOf(BuildingProductType::Premium);
    _buildingmoneytype = premium ? BuildingProductType::Premium : BuildingProductType::Normal;
    const std::vector<int>* income = GameInfo::GetInComeMoney(key, _buildingmoneytype);
    _buildingIncome = income ? *income : std::vector<int>{};
}

void BuildingMoneySpawner::Income() {
    const AdBuff& boost = AdBuff::Instance();
    const int multiplier = boost.RvList == MainPlaceRvList::Dollars ? boost.BuffAmount : 1;
    const int before = Money;
    // With 40 in the pile, an income of 12 and a multiplier of 2, the pile holds 64. The sum is
    // worked out in double and then cut to a whole number.
    Money = Truncate(Money + static_cast<double>(_buildingIncome.at(_buildingData->Level)) * multiplier);
    _buildingData->SaveMoney = Money;
    ShowAmount();
    // A diner pays at the counter and eats at a table, where the player serves them: what came in rises from the pile,
    // which grows too little to be seen at a glance.
    if (key == FacilityKeys::SnackShop && Money > before && GetNode().IsActive())
        UIManager::Instance().ShowTakings(GetNode().Position(), Money - before);
}

// A pile of 450 looks like one of 300 but still pays out 450.
void BuildingMoneySpawner::ShowAmount() { _moneyMeshScaleController->SetScale(std::min(Money, LIMIT_AMOUNT)); }

// Tests the player's shape against the piles at the moment of the call instead of relying on
// trigger events. A player without a collider stands at no pile.
bool BuildingMoneySpawner::HoldsThePlayer() {
    const Ref<Collider> body = Player::Instance().GetNode().Get<Collider>();
    if (!body) return false;
    const Shape standing = body->WorldShape();
    return std::ranges::any_of(CurrentScene().FindAll<BuildingMoneySpawner>(), [&](const auto& pile) {
        const Ref<Collider> volume = pile->GetNode().template Get<Collider>();
        return (pile->Money > 0 || pile->_emptiedForThePlayer) && volume && volume->IsLive() &&
               volume->WorldShape().Overlaps(standing);
    });
}

void BuildingMoneySpawner::OnTriggerExit(Collider& other) {
    if (!Player::Owns(other)) return;
    _emptiedForThePlayer = false;
    _gathering = {};
}

void BuildingMoneySpawner::OnTriggerStay(Collider& other) {
    constexpr float kCollectSeconds = 0.2f;
    if (Money <= 0 || !Player::Owns(other)) return;
    // Time counts only while there is money and the player is in the volume. At 0.06 seconds a
    // call, the fourth call collects.
    _timer += DeltaTime();
    if (_timer < kCollectSeconds) return;

    _timer = 0;
    Vibration::Vibrate();
    // Has to come before ClearMoney, because the coins are counted from the heights of the stacks.
    FlyCoins(other.GetNode());
    // Visitors go on paying while the player stands there: the figure over them keeps the count of all they took.
    UIManager::Instance().SetPopUpUI(_gathering, other.GetNode().Position(), Money);
    SoundManager::PlaySFXOneShot(SFX::SE_CollectMoney);
    // Credits the amount and empties the pile in one step, so the figure above has to read Money
    // first.
    DataManager::user().AddMoney(std::exchange(Money, 0));
    _emptiedForThePlayer = true;
    _buildingData->SaveMoney = 0;
    _moneyMeshScaleController->ClearMoney();
}

// The heights and the starting point are taken before the first wait, so clearing the pile
// meanwhile does not change the flight. The number of coins follows the total height, held between
// 1 and 6: even a pile with no height sends one, and six take about 0.12 seconds to leave.
Routine BuildingMoneySpawner::FlyCoins(Ref<Node> collector) {
    constexpr float kCoinInterval = 0.02f;
    const std::vector<float> heights = _moneyMeshScaleController->Heights();
    const float firstHeight = heights.empty() ? 0 : heights.front();
    const Vec3 top = GetNode().Position() + kUp * (firstHeight / MoneyMeshScaleController::kHeightPerWorldUnit);
    const int shown = Truncate(std::nearbyint(std::reduce(heights.begin(), heights.end()))) /
                      MoneyMeshScaleController::kHeightPerUnit;

    for (int left = std::clamp(shown, minMoneyObj, maxMoneyObj); left > 0; --left) {
        co_await Delay(kCoinInterval);
        Node& coin = ObjectPool::Instance().GetObjectFromPool("Money");
        ShowStageLook(coin);
        coin.SetPosition(top).SetLocalScale({1, 4, 1}).SetActive(true);
        ExtensionMethods::MoveInRandomArc(coin, collector, true);
    }
}

} // namespace VELMODEV
