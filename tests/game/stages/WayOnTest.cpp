// From the fifth star level of Blossom Meadow on, the pad that the arrows lead to next is a short walk from the one
// just paid: a newcomer who follows them is not sent from one end of the park to the other and back for each job.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "game/characters/player/Player.h"
#include "game/core/Enums.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;
using Qorn::TriggerManager;

namespace {

/// One walk of the tour: at what star level it began, to which pad, how long.
struct Leg {
    int level;
    std::string pad;
    float walked;
};

class WayOn : public GameTest {
protected:
    /// Along the ground that the player walks, as the arrows measure it.
    static float Walk(Vec3 from, Vec3 to) {
        const unsigned mask = Player::Instance().Sibling<NavAgent>()->areaMask;
        float length = 0;
        Vec3 at = Flat(from);
        for (const Vec3 corner : FindNavPath(Flat(from), Flat(to), mask))
            length += glm::distance(Flat(corner), std::exchange(at, Flat(corner)));
        return length + glm::distance(at, Flat(to));
    }

    /// The park played by a newcomer who pays each pad the arrows lead to as soon as it shows: of the pads on offer,
    /// those that give stars while there is a level to reach, else those that open the way to some, else any, and of
    /// them the nearest walk from where they stand.
    static std::vector<Leg> FollowTheArrows() {
        const StageSettingData& stage = GameInfo::SelectedStageSetting();
        const auto& table = stage.TriggerInfo;
        std::map<std::string, Vec3> places;
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict)
            places[key] = pad->GetNode().Position();

        std::set<std::string> paid;
        int stars = 0;
        const auto levelOf = [&](int points) {
            int level = 1;
            for (const auto& [row, setting] : stage.LevelInfo) level += setting.MaxStarPoint <= points ? 1 : 0;
            return std::min(level, stage.MaxLevel);
        };
        const auto opensAt = [&](const std::string& key) {
            for (const Area area : kAreas) {
                if (key.find(NameOf(area)) != std::string::npos) return stage.AreaInfo.at(area);
            }
            return -1;
        };
        const auto onOffer = [&](const std::string& key) {
            if (paid.contains(key) || key == kEndTriggerKey) return false;
            const TriggerInfoData& row = table.at(key);
            if (const int limit = opensAt(key); limit >= 0) return stars >= limit;
            return std::ranges::all_of(row.needkey, [&](const std::string& needed) { return paid.contains(needed); });
        };
        // Whether paying it opens, through pads that give none, one that gives stars.
        const auto leadsToStars = [&](const std::string& key) {
            std::vector<std::string> ahead{key};
            std::set<std::string> seen{key};
            while (!ahead.empty()) {
                const std::string from = ahead.back();
                ahead.pop_back();
                for (const auto& [next, row] : table) {
                    if (std::ranges::find(row.needkey, from) == row.needkey.end() || !seen.insert(next).second)
                        continue;
                    if (row.exp > 0) return true;
                    ahead.push_back(next);
                }
            }
            return false;
        };

        std::vector<Leg> legs;
        Vec3 here = places.at(table.begin()->first);
        for (;;) {
            const bool levelToReach = levelOf(stars) < stage.MaxLevel;
            std::vector<std::string> starred;
            std::vector<std::string> towardStars;
            std::vector<std::string> any;
            for (const auto& [key, row] : table) {
                if (!onOffer(key)) continue;
                any.push_back(key);
                if (!levelToReach) continue;
                if (row.exp > 0) {
                    starred.push_back(key);
                } else if (leadsToStars(key)) {
                    towardStars.push_back(key);
                }
            }
            const std::vector<std::string>& choice = !starred.empty()       ? starred
                                                     : !towardStars.empty() ? towardStars
                                                                            : any;
            if (choice.empty()) return legs;
            std::string next;
            float shortest = std::numeric_limits<float>::max();
            for (const std::string& key : choice) {
                const float walked = Walk(here, places.at(key));
                if (walked < shortest) {
                    shortest = walked;
                    next = key;
                }
            }
            legs.push_back({levelOf(stars), next, shortest});
            here = places.at(next);
            paid.insert(next);
            stars += table.at(next).exp;
        }
    }
};

TEST_F(WayOn, FromTheFifthLevelOnTheArrowsLeadToAPadCloseToTheOneJustPaid) {
    // A walk across the park, from one end to the other, is some 30 m; from a ride to the next, some 5 to 12. Once a
    // level the way on may cross to the other half of the park.
    constexpr int kFromLevel = 5;
    constexpr float kAcrossHalfThePark = 20;
    constexpr int kCrossings = 3;
    constexpr float kAllTheWay = 250;
    Play(Stage{0});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);

    const std::vector<Leg> legs = FollowTheArrows();
    std::string tour;
    float walked = 0;
    int crossings = 0;
    for (const Leg& leg : legs) {
        // At the top level there is nothing more to reach, and the arrows lead to whatever is left.
        if (leg.level < kFromLevel || leg.level == GameInfo::SelectedStageSetting().MaxLevel) continue;
        tour += fmt::format("\n  level {}: {:<26} {:5.1f} m", leg.level, leg.pad, leg.walked);
        walked += leg.walked;
        crossings += leg.walked > kAcrossHalfThePark ? 1 : 0;
    }
    EXPECT_LE(crossings, kCrossings) << "walks across half the park" << tour;
    EXPECT_LE(walked, kAllTheWay) << "to the top level" << tour;
    RecordProperty("walked", fmt::format("{:.1f}", walked));
}

} // namespace
