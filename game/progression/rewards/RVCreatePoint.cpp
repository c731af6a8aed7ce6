/*
 * Puts reward pickups on the star points and takes them back. CreateRVItemLoop serves one pickup
 * type: SetRV reserves a point and draws a pickup from the pool, the loop times it, and
 * ReturnRvItemToPool undoes both if it was not used. Points are reserved by index in
 * rvRandomPosNumList, which the mascot's visitors share through GetRandomPoint, so each
 * reservation needs its own ResetRvPoint. A used pickup is reported by its loop's id in
 * postUseInterval.
 */
#include "game/progression/rewards/RVCreatePoint.h"

#include <algorithm>
#include <iterator>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/DancingMascotManager.h"
#include "game/progression/rewards/RVItem.h"
#include "game/ui/hud/UIIndicator.h"

namespace VELMODEV::Ads {

using namespace engine;

namespace {

/// Seconds without a mascot after one was ignored, and after one has danced.
constexpr float kIgnoredMascotPause = 30;
constexpr float kDancedMascotPause = 10;

// The kick scooter's row times every Speed pickup, while the mascot's row depends on the selected
// stage.
const RvItemSettingData& TimersOf(RVItemType type) {
    const auto& rows = GameInfo::RvItemSetting();
    switch (type) {
        case RVItemType::Money: return rows.at(NameOf(MoneyState::Money));
        case RVItemType::Speed: return rows.at(NameOf(RideState::KickScooter));
        case RVItemType::Mascot: return rows.at(NameOf(static_cast<DollState>(DataManager::user().SelectedStage)));
        default: throw std::invalid_argument("Type not matched");
    }
}

Wait UntilDanceEnds() {
    return Until([] { return !DancingMascotManager::Instance().isOn; });
}

} // namespace

int RVCreatePoint::GetInitialDelay(RVItemType type) { return TimersOf(type).InitDelay; }

int RVCreatePoint::GetIdleRespawnTime(RVItemType type) { return TimersOf(type).IdleRespawnTime; }

int RVCreatePoint::GetPostUseRespawnTime(RVItemType type) {
    const RvItemSettingData& row = TimersOf(type);
    // The pause counts from the use, so the reward's own duration is added: a pause of 60 seconds
    // and a duration of 120 make 180. The mascot adds none.
    return row.PostUseRespawnTime + (type == RVItemType::Mascot ? 0 : row.Duration);
}

void RVCreatePoint::OnCreate() {
    TriggerManager::Instance().rvCreatPoint = this;
    // Has to come before OnStart appends the opened areas' points, because this assignment
    // replaces the whole list.
    rvItemPoints = area0Points;
}

void RVCreatePoint::OnStart() {
    // Going by the star points alone would put pickups behind the fence of an area that is not paid yet.
    for (const auto& [area, set] : AreaManager::Instance()._areaSetsDict) {
        if (!set->isLock) UpdateRVPoints(PadOf(area));
    }
}

void RVCreatePoint::UpdateRVPoints(TriggerType type) {
    if (!IsAreaPad(type)) {
        LogError("Target이 null입니다.");
        return;
    }
    const Points& added = type == TriggerType::Area01_Unlock   ? area1Points
                          : type == TriggerType::Area02_Unlock ? area2Points
                                                               : area3Points;
    // New points go to the end because reservations are indexes: with 5 points in the list, 4 more
    // become 5 to 8, and the numbers already held keep their meaning.
    rvItemPoints.insert(rvItemPoints.end(), added.begin(), added.end());
}

Routine RVCreatePoint::CreateRVItemLoop(RVItemType value) {
    const bool forMascot = value == RVItemType::Mascot;
    const auto idle = static_cast<float>(GetIdleRespawnTime(value));
    co_await Delay(static_cast<float>(GetInitialDelay(value)));

    // One id serves all of this loop's pickups, and a use is reported under it.
    const int loopId = ++id;
    while (!ExtensionMethods::isCancel()) {
        // Once used, the pickup is the pool's again and may be another loop's.
        Ref<RVItem> pickup = SetRV(value, loopId);
        // One that the player has come onto in time stays until they have stopped on it or stepped off.
        const auto held = [&pickup] { return pickup && (pickup->isOffered || pickup->isClaimed || pickup->isReached); };

        for (float elapsed = 0; elapsed < idle || held();) {
            co_await NextFrame();
            elapsed += DeltaTime();
            if (std::erase(postUseInterval, loopId) == 0) continue;

            // Dropping the reference ends the hold and keeps the code after the wait from
            // returning a pickup that is no longer this loop's.
            pickup = nullptr;
            if (forMascot && !mascot) {
                co_await UntilDanceEnds();
                mascot = true;
                elapsed = idle - kDancedMascotPause;
            } else {
                // The rest of the idle time and the pause both still have to pass: with an idle
                // time of 40, a use at 25 and a pause of 180, elapsed becomes -155 and 195 seconds
                // remain. The cap matters for a pickup held past its idle time: a use at 55 gives
                // -140, and without the cap the next one would come 15 seconds early.
                elapsed = std::min(elapsed, idle) - static_cast<float>(GetPostUseRespawnTime(value));
            }
        }

        if (pickup) {
            ReturnRvItemToPool(pickup);
            co_await NextFrame();
        }
        if (forMascot) {
            co_await UntilDanceEnds();
            co_await Delay(mascot ? kDancedMascotPause : kIgnoredMascotPause);
        }
    }
}

RVItem& RVCreatePoint::SetRV(RVItemType a, int rvID) {
    const int point = GetClosestPoint();
    Node& node = ObjectPool::Instance().GetObjectFromPool(rvKey);
    node.SetLocalScale(1).SetPosition(PointAt(point)).SetActive(true);

    RVItem& pickup = node.Get<RVItem>();
    pickup.Init(a, *this, point, rvID);
    // Despite its name, the list takes pickups of every type.
    moneyRVs.emplace_back(pickup);
    return pickup;
}

void RVCreatePoint::ReturnRvItemToPool(const Ref<RVItem>& prevRV) {
    if (!prevRV) {
        LogError("Item is null");
        return;
    }
    RVItem& pickup = prevRV;
    // A mascot that is taken back takes its countdown off the HUD with it.
    if (pickup.rvItemType == RVItemType::Mascot) {
        UIIndicator::Instance().RemoveBuff(GameInfo::RvItemSetting().at(pickup.GetState(RVItemType::Mascot)));
    }
    ResetRvPoint(pickup.getRandomNum);
    // An older entry for the point is replaced, so the list never outgrows the points and the rest
    // counts from the latest return.
    std::erase_if(leftSpots, [&](const auto& spot) { return spot.first == pickup.getRandomNum; });
    leftSpots.emplace_back(pickup.getRandomNum, GameTime());
    pickup.isOne = false;
    std::erase(moneyRVs, &pickup);
    ObjectPool::Instance().ReturnObjectToPool(pickup.GetNode());
}

Vec3 RVCreatePoint::PointAt(int index) const { return rvItemPoints.at(static_cast<std::size_t>(index))->Position(); }

std::vector<int> RVCreatePoint::FreePoints() const {
    std::vector<int> free;
    for (int i = 0; i < std::ssize(rvItemPoints); ++i) {
        if (std::ranges::count(rvRandomPosNumList, i) == 0) free.push_back(i);
    }
    return free;
}

bool RVCreatePoint::Resting(int point) const {
    return std::ranges::any_of(
        leftSpots, [&](const auto& spot) { return spot.first == point && GameTime() - spot.second < kSpotRests; });
}

int RVCreatePoint::GetClosestPoint() {
    const std::vector<int> free = FreePoints();
    // With every point taken, point 0 is shared, so its number may stand in the list several
    // times.
    if (free.empty()) return rvRandomPosNumList.emplace_back(0);
    const Vec3 player = Player::Instance().GetNode().Position();
    const auto distance = [&](int point) { return glm::distance(PointAt(point), player); };
    const auto clearOfThePlayer = [&](int point) {
        return glm::distance(Flat(PointAt(point)), Flat(player)) >= kUnderThePlayer;
    };
    // The nearest of the points clear of the player and of the spots just left; else of those clear of the player;
    // else of them all.
    std::vector<int> choice;
    // Take free points at distances 1, 4 and 9 on level ground and a limit of 2: if the second is
    // resting, the third is chosen; if the third is taken as well, the second is used although it
    // rests.
    std::ranges::copy_if(free, std::back_inserter(choice),
                         [&](int point) { return clearOfThePlayer(point) && !Resting(point); });
    if (choice.empty()) std::ranges::copy_if(free, std::back_inserter(choice), clearOfThePlayer);
    if (choice.empty()) choice = free;
    return rvRandomPosNumList.emplace_back(std::ranges::min(choice, {}, distance));
}

int RVCreatePoint::GetRandomPoint() {
    std::vector<int> free = FreePoints();
    // Point 0 is kept as the fallback, so a visitor is sent there only when no other point is
    // free.
    std::erase(free, 0);
    return rvRandomPosNumList.emplace_back(free.empty() ? 0 : Dice().Pick(free));
}

void RVCreatePoint::ResetRvPoint(int number) {
    // Point 0 may have several holders, and each gives back only its own share.
    if (const auto held = std::ranges::find(rvRandomPosNumList, number); held != rvRandomPosNumList.end())
        rvRandomPosNumList.erase(held);
}

} // namespace VELMODEV::Ads
