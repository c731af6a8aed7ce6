// From the fifth star level of Blossom Meadow on, the pad that the arrows lead to next is a short walk from the one
// just paid: a newcomer who follows them is not sent from one end of the park to the other and back for each job.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/core/Enums.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/hub/Building.h"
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
    std::string from;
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
        std::string hereKey = table.begin()->first;
        Vec3 here = places.at(hereKey);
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
            legs.push_back({levelOf(stars), hereKey, next, shortest});
            hereKey = next;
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

float DistanceToLeg(Vec3 point, Vec3 start, Vec3 end) {
    const Vec2 at{point.x, point.z};
    const Vec2 from{start.x, start.z};
    const Vec2 leg = Vec2{end.x, end.z} - from;
    const float squared = glm::dot(leg, leg);
    const float along = squared > 0 ? std::clamp(glm::dot(at - from, leg) / squared, 0.0f, 1.0f) : 0.0f;
    return glm::length(from + leg * along - at);
}

class RidePadsOffTheWay : public WayOn, public testing::WithParamInterface<int> {};

// A ride's pad takes aboard, for the length of a ride, whoever touches it. Nobody who stands anywhere on a pay pad, nor
// who walks the way the arrows lead from one pad to the next, comes within a body's width of a place that boards.
TEST_P(RidePadsOffTheWay, NoRidePadIsWithinABodysReachOfAPayPadOrOfTheWayTheArrowsLeadAlong) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Shape standing = player.WorldShape();
    const Vec3 bodyAboveFeet = standing.center - player.GetNode().Position();
    const float reach = 2 * standing.radius;
    constexpr float kStep = 0.05f;
    const auto feetTouching = [&](const Shape& volume, Vec3 around, float within) {
        std::vector<Vec3> feet;
        const int steps = static_cast<int>(within / kStep);
        for (int x = -steps; x <= steps; ++x) {
            for (int z = -steps; z <= steps; ++z) {
                const Vec3 at = around + Vec3{static_cast<float>(x) * kStep, 0, static_cast<float>(z) * kStep};
                Shape body = standing;
                body.center = at + bodyAboveFeet;
                if (body.Overlaps(volume)) feet.push_back(at);
            }
        }
        return feet;
    };

    struct RidePad {
        std::string ride;
        Vec3 middle;
        std::vector<Vec3> boarding;
        /// The ride's own pads that must be paid before its ride pad shows.
        std::vector<std::string> shownAfter;
        /// Where those who come to the ride join its line: its last place.
        Vec3 mouth;
    };
    std::vector<RidePad> ridePads;
    for (const Ref<PlayerRideAttractionTrigger>& pad :
         CurrentScene().FindAll<PlayerRideAttractionTrigger>(Include::Inactive)) {
        Node& root = *pad->building->GetNode().Parent();
        const Vec3 middle = pad->GetNode().Position();
        ASSERT_FALSE(pad->building->line1Point.empty()) << root.name;
        RidePad ride{root.name,
                     middle,
                     feetTouching(pad->GetNode().Get<Collider>()->WorldShape(), middle, 1),
                     {},
                     Flat(pad->building->line1Point.back()->Position())};
        ASSERT_FALSE(ride.boarding.empty()) << root.name;
        for (const Ref<MoneyTrigger>& own : root.GetAllInChildren<MoneyTrigger>(Include::Inactive)) {
            if (own->TriggerType == TriggerType::_Unlock || own->TriggerType == TriggerType::_Staff)
                ride.shownAfter.push_back(own->_triggerKey);
        }
        ridePads.push_back(std::move(ride));
    }
    ASSERT_FALSE(ridePads.empty());

    // Whoever joins a line stands at its mouth, and a player who walks round the line passes it.
    std::vector<std::string> nearMouths;
    std::string measured;
    for (const RidePad& ride : ridePads) {
        float closest = std::numeric_limits<float>::max();
        for (const Vec3& boards : ride.boarding) closest = std::min(closest, glm::distance(Flat(boards), ride.mouth));
        if (closest < reach) {
            nearMouths.push_back(ride.ride);
            measured +=
                fmt::format("\n  the mouth of the line of {} is {:.2f} m from its ride pad", ride.ride, closest);
        }
    }
    EXPECT_THAT(nearMouths, testing::IsEmpty()) << measured;

    std::set<std::string> nearPads;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive)) {
        if (pad->TriggerType == TriggerType::End) continue;
        const Ref<Collider> volume = pad->GetNode().Get<Collider>();
        if (!volume) continue;
        const Vec3 at = pad->GetNode().Position();
        std::vector<Vec3> paying;
        for (const RidePad& ride : ridePads) {
            if (glm::distance(Flat(at), Flat(ride.middle)) > 4) continue;
            if (paying.empty()) paying = feetTouching(volume->WorldShape(), at, 2);
            float closest = std::numeric_limits<float>::max();
            for (const Vec3& on : paying) {
                for (const Vec3& boards : ride.boarding)
                    closest = std::min(closest, glm::distance(Flat(on), Flat(boards)));
            }
            if (closest < reach) {
                nearPads.insert(fmt::format("{} by {}", pad->_triggerKey, ride.ride));
                measured +=
                    fmt::format("\n  {} stands {:.2f} m from the ride pad of {}", pad->_triggerKey, closest, ride.ride);
            }
        }
    }

    const unsigned mask = Player::Instance().Sibling<NavAgent>()->areaMask;
    std::map<std::string, Vec3> places;
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) places[key] = pad->GetNode().Position();
    std::set<std::string> paid;
    std::set<std::string> nearWays;
    const std::vector<Leg> legs = FollowTheArrows();
    ASSERT_GT(legs.size(), 10U);
    for (const Leg& leg : legs) {
        std::vector<Vec3> way{Flat(places.at(leg.from))};
        for (const Vec3 corner : FindNavPath(way.front(), Flat(places.at(leg.pad)), mask)) way.push_back(Flat(corner));
        way.push_back(Flat(places.at(leg.pad)));
        for (const RidePad& ride : ridePads) {
            if (!std::ranges::all_of(ride.shownAfter, [&](const std::string& key) { return paid.contains(key); }))
                continue;
            float closest = std::numeric_limits<float>::max();
            for (const Vec3& boards : ride.boarding) {
                for (std::size_t i = 1; i < way.size(); ++i)
                    closest = std::min(closest, DistanceToLeg(boards, way[i - 1], way[i]));
            }
            if (closest < reach) {
                nearWays.insert(fmt::format("{} to {} past {}", leg.from, leg.pad, ride.ride));
                measured += fmt::format("\n  {} to {} passes {:.2f} m from the ride pad of {}", leg.from, leg.pad,
                                        closest, ride.ride);
            }
        }
        paid.insert(leg.pad);
    }
    // A lift ride turned from the camera keeps its pad by the gate, beside its build pad: anywhere right of the gate
    // the volume of its pile, stretched back behind a tall stack, would reach the pad. This list may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillByTheBuildPad{{
        {},
        {"Roller03_Lv2 by Roller03", "Roller03_Unlock by Roller03"},
        {"Rail02_Lv2 by Rail02", "Rail02_Unlock by Rail02"},
        {"Roller02_Lv2 by Roller02", "Roller02_Unlock by Roller02"},
        {"Rail02_Lv2 by Rail02", "Rail02_Unlock by Rail02", "Roller07_Lv2 by Roller07", "Roller07_Unlock by Roller07"},
        {"Rail02_Lv2 by Rail02", "Rail02_Unlock by Rail02"},
        {"Rail01_Lv2 by Rail01", "Rail01_Unlock by Rail01", "Rail02_Lv2 by Rail02", "Rail02_Unlock by Rail02",
         "Roller07_Lv2 by Roller07", "Roller07_Unlock by Roller07"},
    }};
    EXPECT_EQ(nearPads, kStillByTheBuildPad.at(GetParam())) << measured;
    // The pocket in front of a ride's deck, between its pay pads and the deck, is 1.7 m deep, and the ride's pad
    // stands in it: a way that runs from one of the ride's pay pads round the far front corner of its deck, or along
    // the whole front from one side to the other, crosses the pocket aslant wherever the pad stands in it. These ways
    // still pass a ride's pad. This list may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillPassing{{
        {"KidsRide02_Lv2 to Area03_Unlock past KidsRide02", "Roller03_Lv2 to Viking_Lv2 past Viking"},
        {},
        {"KidsRide02_Lv1 to Area01_Unlock past KidsRide02", "GoodsShop_01_Unlock to SnackShop_Lv1 past KidsRide02"},
        {"GoodsShop_01_Unlock to SnackShop_Lv1 past Roller03", "Viking_Lv1 to TicketOffice_Lv2 past Viking",
         "TicketOffice_Lv2 to GoodsShop_02_Unlock past Viking", "Roller02_Lv2 to Roller03_Lv2 past Roller03",
         "Roller03_Lv2 to Clean02Worker_Unlock past Roller03",
         "Clean02Worker_Unlock to Delivery01Worker_Lv1 past Roller02"},
        {"Delivery01Worker_Lv1 to Rail02_Lv1 past Roller07"},
        {"Viking_Lv2 to Roller06_Lv2 past Viking"},
        {"Roller01_Unlock to KidsRide02_Lv2 past KidsRide02"},
    }};
    EXPECT_EQ(nearWays, kStillPassing.at(GetParam())) << measured;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, RidePadsOffTheWay, testing::Range(0, content::kStageCount),
                         [](const testing::TestParamInfo<int>& stage) { return NameOf(Stage{stage.param}); });

} // namespace
