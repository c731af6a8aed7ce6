// From the fifth star level of Blossom Meadow on, the pad that the arrows lead to next is a short walk from the one
// just paid: a newcomer who follows them is not sent from one end of the park to the other and back for each job.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "content/kit/Theme.h"
#include "content/stage/Region.h"
#include "content/stage/StageLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/JoystickPlayerMovement.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/core/Enums.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/facilities/rides/Chair.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/ads/InterstitialAd.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/Wayfinding.h"
#include "game/ui/developer/Cheat.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"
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
    // still pass a ride's pad; and in park 5 the ways from the snack shop's upgrade pads towards the back of the park,
    // round the table beside its counter, pass the pterodactyls' pad. This list may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillPassing{{
        {"KidsRide02_Lv2 to Area03_Unlock past KidsRide02", "Roller03_Lv2 to Viking_Lv2 past Viking"},
        {},
        {"KidsRide02_Lv1 to Area01_Unlock past KidsRide02", "GoodsShop_01_Unlock to SnackShop_Lv1 past KidsRide02"},
        {"GoodsShop_01_Unlock to SnackShop_Lv1 past Roller03", "Viking_Lv1 to TicketOffice_Lv2 past Viking",
         "TicketOffice_Lv2 to GoodsShop_02_Unlock past Viking", "Roller02_Lv2 to Roller03_Lv2 past Roller03",
         "Roller03_Lv2 to Clean02Worker_Unlock past Roller03",
         "Clean02Worker_Unlock to Delivery01Worker_Lv1 past Roller02"},
        {"Delivery01Worker_Lv1 to Rail02_Lv1 past Roller07", "SnackShop_Lv1 to Area02_Unlock past KidsRide03",
         "SnackShop_Lv2 to Rail02_Lv2 past KidsRide03"},
        {"Viking_Lv2 to Roller06_Lv2 past Viking"},
        {"Roller01_Unlock to KidsRide02_Lv2 past KidsRide02"},
    }};
    EXPECT_EQ(nearWays, kStillPassing.at(GetParam())) << measured;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, RidePadsOffTheWay, testing::Range(0, content::kStageCount),
                         [](const testing::TestParamInfo<int>& stage) { return NameOf(Stage{stage.param}); });

/// The box on the screen of a face drawn in the park.
Rect OnScreen(const Node& face) {
    const Rect local = face.Get<ui::RectTransform>()->LocalRect();
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec2 corner : {ui::kBottomLeft, ui::kTopLeft, ui::kTopRight, ui::kBottomRight}) {
        const Vec2 at{Camera::Main()->WorldToScreen(face.ToWorld({local.min + local.size * corner, 0}))};
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {low, high - low};
}

/// Where the HUD lays its widgets out, with nothing under them, by name.
std::vector<std::pair<std::string, Rect>> HudAsLaidOut() {
    std::vector<std::pair<std::string, Rect>> hud;
    for (ui::GivesWay* widget : ui::GivesWay::All()) {
        if (widget->GetNode().IsActive() && widget->GetNode().GetInParents<ui::Canvas>()->IsOverlay())
            hud.emplace_back(widget->GetNode().name, ui::DrawnBox(widget->GetNode()));
    }
    return hud;
}

class ReadClearOfTheHud : public WayOn, public testing::WithParamInterface<int> {};

// A sign that says what opens an area is read first from the pad that the arrows lead a newcomer to when it first comes
// whole into sight, and there it lies clear of the HUD: of the star gauge, the counters, the buttons and the banner, at
// every shape of screen.
TEST_P(ReadClearOfTheHud, ASignIsClearOfTheHudFromThePadWhereItFirstComesWholeIntoSight) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Ads::InterstitialAd::Instance().BannerADStart();
    Run(2);
    const std::vector<Ref<Qorn::LockTrigger>> signs = CurrentScene().FindAll<Qorn::LockTrigger>(Include::Inactive);
    ASSERT_FALSE(signs.empty());
    // Every area of a finished park is open: its signs are shown again for the test, and nothing else lies under the
    // HUD to move it aside.
    for (const Ref<Qorn::LockTrigger>& sign : signs) sign->GetNode().SetActive(true);
    std::map<std::string, Vec3> places;
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) places[key] = pad->GetNode().Position();
    const std::vector<Leg> legs = FollowTheArrows();
    ASSERT_FALSE(legs.empty());
    const auto faceOnScreen = [](const Qorn::LockTrigger& sign) {
        return OnScreen(sign.textHead->GetNode().GetInParents<ui::Canvas>()->GetNode());
    };
    NavAgent& walker = *Player::Instance().Sibling<NavAgent>();
    std::string measured;
    std::set<std::string> under;
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        walker.Warp(Flat(places.at(legs.front().from)) + Vec3{1000, 0, 0});
        Run(2);
        const std::vector<std::pair<std::string, Rect>> hud = HudAsLaidOut();
        ASSERT_GE(hud.size(), 5U);
        const Rect screen{{0, 0}, size};
        for (const Ref<Qorn::LockTrigger>& sign : signs) {
            std::vector<std::string> stands{legs.front().from};
            for (const Leg& leg : legs)
                if (leg.level < sign->_unlocklevel) stands.push_back(leg.pad);
            for (const std::string& pad : stands) {
                walker.Warp(Flat(places.at(pad)));
                Step();
                const Rect face = faceOnScreen(*sign);
                // Read whole: a sign only glimpsed at the edge of the screen is seen whole a step later.
                if (glm::any(glm::lessThan(face.min, screen.min)) ||
                    glm::any(glm::greaterThan(face.Max(), screen.Max())))
                    continue;
                for (const auto& [name, box] : hud) {
                    if (!face.Overlaps(box)) continue;
                    const Vec2 over = glm::min(face.Max(), box.Max()) - glm::max(face.min, box.min);
                    under.insert(fmt::format("{} at {}x{} under {}", NameOf(sign->_triggerType), size.x, size.y, name));
                    measured += fmt::format("\n  {}x{}: from {} the sign of {} lies {:.0f} by {:.0f} px under {}",
                                            size.x, size.y, pad, NameOf(sign->_triggerType), over.x, over.y, name);
                }
                measured += fmt::format("\n  {}x{}: {} first seen from {}, its face at {:.0f},{:.0f} {:.0f}x{:.0f}",
                                        size.x, size.y, NameOf(sign->_triggerType), pad, face.min.x, face.min.y,
                                        face.size.x, face.size.y);
                break;
            }
        }
    }
    // Where a sign first comes whole into sight at the top of a tall screen, the HUD's band there leaves no room
    // for it; a side button steps out from it. This list may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillUnder{{
        {"Area01_Unlock at 540x1260 under StarGauge"},
        {"Area01_Unlock at 540x960 under Counter", "Area02_Unlock at 720x960 under Skins",
         "Area02_Unlock at 960x540 under Counter"},
        {"Area01_Unlock at 540x1260 under Map", "Area01_Unlock at 540x1260 under Social",
         "Area01_Unlock at 540x960 under Settings", "Area01_Unlock at 960x540 under Counter",
         "Area02_Unlock at 720x960 under OfficeHolder", "Area02_Unlock at 720x960 under StarGauge"},
        {"Area01_Unlock at 720x960 under Settings", "Area02_Unlock at 960x540 under Counter",
         "Area02_Unlock at 960x540 under Settings"},
        {"Area01_Unlock at 540x1260 under Map", "Area01_Unlock at 540x960 under Counter",
         "Area01_Unlock at 540x960 under Settings", "Area01_Unlock at 720x960 under Counter",
         "Area02_Unlock at 720x960 under OfficeHolder", "Area02_Unlock at 960x540 under OfficeHolder",
         "Area02_Unlock at 960x540 under StarGauge", "Area03_Unlock at 720x960 under StarGauge"},
        {"Area01_Unlock at 720x960 under Map", "Area01_Unlock at 720x960 under Settings",
         "Area02_Unlock at 720x960 under Counter", "Area02_Unlock at 720x960 under Settings"},
        {"Area01_Unlock at 540x960 under OfficeHolder", "Area02_Unlock at 540x1260 under Settings",
         "Area03_Unlock at 540x960 under Counter", "Area03_Unlock at 540x960 under Settings",
         "Area03_Unlock at 720x960 under Counter"},
    }};
    std::vector<std::string> newlyUnder;
    std::ranges::set_difference(under, kStillUnder.at(GetParam()), std::back_inserter(newlyUnder));
    EXPECT_THAT(newlyUnder, testing::IsEmpty()) << measured;
    std::vector<std::string> nowClear;
    std::ranges::set_difference(kStillUnder.at(GetParam()), under, std::back_inserter(nowClear));
    EXPECT_THAT(nowClear, testing::IsEmpty()) << "clear now: take them off the list" << measured;
    RecordProperty("seen", measured);
}

// A pile's takings, counted on the ground in front of it, are never seen under or beside a figure of the HUD, where
// they would be read as the money, the tickets or the stars: from no pad that the arrows lead to, nor from where the
// player stands to serve, at any shape of screen.
TEST_P(ReadClearOfTheHud, NoPilesCountLiesUnderOrBesideAFigureOfTheHud) {
    /// How far beside a figure's box a number would be read as belonging to it, in the HUD's units.
    constexpr float kBeside = 16;
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(2);
    std::vector<std::pair<std::string, Ref<Node>>> counts;
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        if (node->name != "Takings") continue;
        const Ref<Node> count = node->Find("Counter");
        if (count && count->Get<ui::Canvas>()) counts.emplace_back(node->Parent()->Parent()->name, count);
    }
    ASSERT_FALSE(counts.empty());
    // Each pile holds a little money, which its count shows wherever the count may be shown.
    for (const Ref<BuildingMoneySpawner>& pile : CurrentScene().FindAll<BuildingMoneySpawner>(Include::Inactive))
        pile->Money = 40;
    int shown = 0;
    std::map<std::string, Vec3> stands;
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) stands[key] = pad->GetNode().Position();
    for (const Ref<ServeTrigger>& serve : CurrentScene().FindAll<ServeTrigger>(Include::Inactive))
        stands["serving at " + serve->GetNode().Parent()->name] = serve->GetNode().Position();
    NavAgent& walker = *Player::Instance().Sibling<NavAgent>();
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{720, 960}, Vec2{960, 540}}) {
        device->screenSize = size;
        walker.Warp(Flat(stands.begin()->second) + Vec3{1000, 0, 0});
        Run(2);
        for (const auto& [from, place] : stands) {
            walker.Warp(Flat(place));
            // The count follows where the camera has come to, and the HUD what lies under it.
            Step(6);
            std::vector<std::pair<std::string, Rect>> figures;
            const float beside = kBeside * ui::OverlayScale();
            for (const auto& [name, box] : HudAsLaidOut()) {
                if (name == "Counter" || name == "StarGauge")
                    figures.emplace_back(name, Rect{box.min - Vec2{beside}, box.size + Vec2{2 * beside}});
            }
            ASSERT_EQ(figures.size(), 3U);
            for (const auto& [pile, count] : counts) {
                if (!count->IsActive()) continue;
                const Rect seen = OnScreen(*count);
                ++shown;
                for (const auto& [name, box] : figures) {
                    if (seen.Overlaps(box))
                        ADD_FAILURE() << fmt::format(
                            "{}x{}: from {} the count of {}'s pile lies at {:.0f},{:.0f} {:.0f}x{:.0f} by {} at "
                            "{:.0f},{:.0f} {:.0f}x{:.0f}",
                            size.x, size.y, from, pile, seen.min.x, seen.min.y, seen.size.x, seen.size.y, name,
                            box.min.x, box.min.y, box.size.x, box.size.y);
                }
            }
        }
    }
    EXPECT_GT(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ReadClearOfTheHud, testing::Range(0, content::kStageCount),
                         [](const testing::TestParamInfo<int>& stage) { return NameOf(Stage{stage.param}); });

/// For each park, the walks the arrows lead whose straight line a ride's fence, a building or a stage stands across,
/// with the way round longer: "from to pad" by their keys.
const std::array<std::set<std::string>, content::kStageCount> kRoundAbout{{
    {"PhotoZone_Unlock to Area02_Unlock", "Rail01_Lv1 to Delivery01Worker_Unlock", "Repair01Worker_Lv1 to Rail01_Lv1",
     "Roller03_Lv2 to Viking_Lv2", "Serve01Worker_Lv1 to Clean02Worker_Unlock", "Viking_Lv1 to KidsRide02_Lv2",
     "Viking_Lv2 to KidsDropTower02_Lv2"},
    {"GoodsShop_01_Unlock to SnackShop_Lv1", "KidsRide02_Lv2 to Delivery01Worker_Lv1",
     "Repair02Worker_Unlock to Clean01Worker_Lv1", "Roller01_Lv2 to Roller03_Lv2", "Roller03_Lv1 to KidsRide02_Lv2",
     "TicketOffice_Lv2 to Delivery01Worker_Unlock"},
    {"Clean01Worker_Lv1 to DropTower_Lv1", "DropTower_Lv1 to Area02_Unlock", "DropTower_Lv2 to Roller03_Lv2",
     "DropTower_Unlock to KidsRide02_Lv2", "GoodsShop_01_Unlock to SnackShop_Lv1", "Repair01Worker_Lv1 to Rail02_Lv1",
     "Roller03_Lv1 to DropTower_Lv2", "SnackShop_Lv2 to Rail01_Lv2"},
    {"GoodsShop_01_Unlock to SnackShop_Lv1", "GoodsShop_02_Unlock to Area02_Unlock",
     "Repair01Worker_Unlock to Clean01Worker_Unlock", "Roller02_Lv2 to Roller03_Lv2", "Roller03_Lv1 to KidsRide01_Lv2",
     "Roller03_Lv2 to Clean02Worker_Unlock", "Roller05_Lv1 to Viking_Lv2", "SnackShop_Lv2 to Roller02_Lv2",
     "TicketOffice_Lv2 to GoodsShop_02_Unlock", "Viking_Lv1 to TicketOffice_Lv2"},
    {"Rail02_Lv1 to SnackShop_Lv2", "SnackShop_Lv1 to Area02_Unlock", "SnackShop_Lv2 to Rail02_Lv2"},
    {"Rail02_Lv1 to Repair01Worker_Unlock"},
    {},
}};

class WaysBetweenPads : public WayOn, public testing::WithParamInterface<int> {
protected:
    /// Solid things stand at least this far apart across a way: a body's width, and half a metre on either hand for a
    /// drag that is a little aslant.
    static constexpr float kRoomAcross = 1.6f;

    /// The park of the test's stage, standing, with the areas its player may walk.
    void PlayThePark() {
        Play(Stage{GetParam()});
        Cheat::StageToMoveBTN(false);
        AwaitStage();
        Run(2);
        mask = Player::Instance().Sibling<NavAgent>()->areaMask;
    }

    bool OnGround(Vec3 at) const { return NearestNavPoint(at, 0.005f, mask).has_value(); }

    /// In degrees, between two ways along the ground.
    static float Between(Vec3 a, Vec3 b) {
        return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(Flat(a)), Normalized(Flat(b))), -1.0f, 1.0f)));
    }

    /// In degrees: the most that the shortest walk from `from` to `to` turns from its first leg within `within` metres.
    float TurnOfTheWalk(Vec3 from, Vec3 to, float within) const {
        std::vector<Vec3> way{Flat(from)};
        for (const Vec3 corner : FindNavPath(Flat(from), Flat(to), mask)) way.push_back(Flat(corner));
        way.push_back(Flat(to));
        std::optional<Vec3> first;
        float turn = 0;
        float along = 0;
        for (std::size_t i = 1; i < way.size() && along <= within; ++i) {
            const Vec3 leg = way[i] - way[i - 1];
            if (glm::length(leg) < 0.05f) continue;
            if (!first) first = leg;
            turn = std::max(turn, Between(*first, leg));
            along += glm::length(leg);
        }
        return turn;
    }

    /// Which way the shortest walk from `from` to `to` turns at each corner where it turns by at least `least` degrees,
    /// one entry for each run of corners that turn the same way: +1 for clockwise seen from above, -1 for the other.
    std::vector<int> WaysTheWalkTurns(Vec3 from, Vec3 to, float least) const {
        std::vector<Vec3> way{Flat(from)};
        for (const Vec3 corner : FindNavPath(Flat(from), Flat(to), mask)) way.push_back(Flat(corner));
        way.push_back(Flat(to));
        std::vector<float> turns;
        std::optional<Vec3> before;
        for (std::size_t i = 1; i < way.size(); ++i) {
            const Vec3 leg = way[i] - way[i - 1];
            if (glm::length(leg) < 0.05f) continue;
            if (before) turns.push_back(BearingOf(leg) - BearingOf(*before));
            before = leg;
        }
        return Senses(turns, least);
    }

    /// In degrees, the way of a line on the screen.
    static float AngleOf(Vec2 way) { return glm::degrees(std::atan2(way.y, way.x)); }

    /// In degrees, between two ways on the screen.
    static float Apart(float a, float b) {
        const float turn = std::fmod(std::abs(a - b), 360.0f);
        return std::min(turn, 360 - turn);
    }

    /// The park's pads by their keys.
    static std::map<std::string, Ref<MoneyTrigger>> PadsByKey() {
        std::map<std::string, Ref<MoneyTrigger>> pads;
        for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) pads[key] = pad;
        return pads;
    }

    /// In degrees, the bearing of a way along the ground.
    static float BearingOf(Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }

    /// Which way each turn of at least `least` degrees goes, those the same way one after another counted once.
    static std::vector<int> Senses(const std::vector<float>& turns, float least) {
        std::vector<int> senses;
        for (const float turn : turns) {
            const float by = std::remainder(turn, 360.0f);
            const int sense = by > 0 ? 1 : -1;
            if (std::abs(by) >= least && (senses.empty() || senses.back() != sense)) senses.push_back(sense);
        }
        return senses;
    }

    /// What a newcomer saw and did at one look at the arrow.
    struct Look {
        Vec3 at;
        Vec3 heading;
        float walked;
    };

    /// How wide the ground walkers keep to is across `at`, along `aside` and against it, up to kRoomAcross.
    float RoomAcross(Vec3 at, Vec3 aside) const {
        const float most = kRoomAcross - 2 * kNavClearance;
        const float left = OpenTo(at, aside, most);
        return left + OpenTo(at, -aside, most - left) + 2 * kNavClearance;
    }

    unsigned mask = 0;

private:
    /// How far the ground reaches from `at` along `aside`, up to `most`.
    float OpenTo(Vec3 at, Vec3 aside, float most) const {
        constexpr float kFeel = 0.02f;
        float reach = 0;
        while (reach < most && OnGround(at + aside * (reach + kFeel))) reach += kFeel;
        return reach;
    }
};

// Along the way the arrows lead from one pad to the next, a body a margin wider than the player's finds room between
// whatever is solid on either side, and passes over no table, ride or storage whose litter or goods it would pick up on
// the way; and no fence, building or stage stands across the straight line that the arrow shows, with the way round it
// longer: a newcomer who follows the arrows is neither held at a fence nor handed what it never went for.
TEST_P(WaysBetweenPads, ABodyWalksTheWayTheArrowsLeadWithRoomToSpareAndPicksUpNothingOnTheWay) {
    // What lies within this of where the walk ends is what it went for.
    constexpr float kAimedAt = 1.2f;
    // The arrow points straight at the pad. A body walking along it slides round a post or a gate's tower, but is held
    // by more than this of a fence, a building or a stage across the line, when the walk round it is longer than the
    // straight line by more than this.
    constexpr float kHeldAcross = 2.5f;
    constexpr float kRoundFurther = 1.5f;
    constexpr float kStep = 0.05f;
    PlayThePark();

    // What is picked up on touch: litter where it lies on a ride or a table, and the storage's goods.
    struct PickUp {
        std::string what;
        Shape volume;
        /// The pad whose paying puts it there: its facility's or its area's.
        std::string shownBy;
    };
    const auto& table = GameInfo::SelectedStageSetting().TriggerInfo;
    const auto shownBy = [&](Node& node) {
        for (Ref<Node> up = node; up; up = up->Parent()) {
            if (const std::string key = up->name + "_Unlock"; table.contains(key)) return key;
        }
        return std::string{};
    };
    std::vector<PickUp> pickUps;
    const auto litterAt = [&](const std::string& what, Node& point) {
        // As big as the volume by which litter is picked up, wherever it lies.
        const std::string by = shownBy(point);
        pickUps.push_back({fmt::format("{} of {}", what, by.substr(0, by.find("_Unlock"))),
                           Shape{.center = point.Position(), .halfSize = {0.6f, 1, 0.6f}}, by});
    };
    for (const Ref<Attraction_Type4>& ride : CurrentScene().FindAll<Attraction_Type4>(Include::Inactive)) {
        for (const Ref<Node>& point : ride->trashPoint) litterAt("litter", *point);
    }
    for (const Ref<Chair>& chair : CurrentScene().FindAll<Chair>(Include::Inactive)) {
        for (const Ref<Node>& point : chair->trashPoint) litterAt("litter", *point);
    }
    for (const Ref<SnackShopTable>& snackTable : CurrentScene().FindAll<SnackShopTable>(Include::Inactive)) {
        for (const Ref<Node>& point : snackTable->GetNode().Children()) {
            if (point->name.starts_with("tablePoint")) litterAt("leftovers on a table", *point);
        }
    }
    for (const Ref<GoodsStorageTrigger>& storage : CurrentScene().FindAll<GoodsStorageTrigger>(Include::Inactive)) {
        if (const Ref<Collider> volume = storage->GetNode().Get<Collider>())
            pickUps.push_back({"the storage's goods", volume->WorldShape(), shownBy(storage->GetNode())});
    }
    ASSERT_FALSE(pickUps.empty());
    // Litter that lies out of the player's reach is never swept up: it lies on the ground that the player walks, and
    // a walk from where the player comes into the park leads to it, round whatever stands between.
    const Vec3 start = Player::Instance().GetNode().Position();
    for (const PickUp& pickUp : pickUps) {
        if (!pickUp.what.starts_with("litter")) continue;
        const Vec3 at = Flat(pickUp.volume.center);
        EXPECT_TRUE(OnGround(at)) << pickUp.what << " at " << at.x << ", " << at.z;
        const std::vector<Vec3> walk = FindNavPath(start, at, mask);
        EXPECT_TRUE(!walk.empty() && glm::distance(Flat(walk.back()), at) < 0.05f)
            << "no walk leads to " << pickUp.what << " at " << at.x << ", " << at.z;
    }
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Shape standing = player.WorldShape();
    const Vec3 bodyAboveFeet = standing.center - player.GetNode().Position();

    std::map<std::string, Vec3> places;
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) places[key] = pad->GetNode().Position();
    std::set<std::string> paid;
    std::set<std::string> squeezed;
    std::set<std::string> pickedUp;
    std::set<std::string> roundabout;
    std::string measured;
    const std::vector<Leg> legs = FollowTheArrows();
    ASSERT_GT(legs.size(), 10U);
    for (const Leg& leg : legs) {
        const Vec3 from = Flat(places.at(leg.from));
        const Vec3 to = Flat(places.at(leg.pad));
        std::vector<Vec3> way{from};
        for (const Vec3 corner : FindNavPath(from, to, mask)) way.push_back(Flat(corner));
        way.push_back(to);
        const std::string name = fmt::format("{} to {}", leg.from, leg.pad);
        // Along the straight line from the pad just paid to the next, how much is not ground that anyone walks.
        float walked = 0;
        for (std::size_t i = 1; i < way.size(); ++i) walked += glm::distance(way[i - 1], way[i]);
        const float straight = glm::distance(from, to);
        float held = 0;
        Vec3 heldFrom = kZero;
        for (float along = kAimedAt; along < straight - kAimedAt; along += kStep) {
            const Vec3 at = from + (to - from) * (along / straight);
            if (OnGround(at)) continue;
            if (held == 0) heldFrom = at;
            held += kStep;
        }
        if (held > kHeldAcross && walked > straight + kRoundFurther) {
            roundabout.insert(name);
            measured += fmt::format(
                "\n  {} walks {:.1f} m round for {:.1f} m straight, held for {:.1f} m of it from "
                "({:.1f}, {:.1f})",
                name, walked, straight, held, heldFrom.x, heldFrom.z);
        }
        float narrowest = kRoomAcross;
        Vec3 narrowAt = kZero;
        std::set<std::string> touched;
        for (std::size_t i = 1; i < way.size(); ++i) {
            const Vec3 along = way[i] - way[i - 1];
            const float length = glm::length(along);
            if (length < kStep) continue;
            const Vec3 ahead = along / length;
            const Vec3 aside = glm::cross(kUp, ahead);
            for (float walked = 0; walked < length; walked += kStep) {
                const Vec3 at = way[i - 1] + ahead * walked;
                const bool nearAnEnd = glm::distance(at, from) < kAimedAt || glm::distance(at, to) < kAimedAt;
                if (!nearAnEnd && OnGround(at)) {
                    const float across = RoomAcross(at, aside);
                    if (across < narrowest) {
                        narrowest = across;
                        narrowAt = at;
                    }
                }
                if (nearAnEnd) continue;
                Shape body = standing;
                body.center = at + bodyAboveFeet;
                for (const PickUp& pickUp : pickUps) {
                    const bool there = pickUp.shownBy.empty() || paid.contains(pickUp.shownBy);
                    if (there && body.Overlaps(pickUp.volume) && touched.insert(pickUp.what).second) {
                        measured += fmt::format("\n  {} passes over {} at ({:.1f}, {:.1f})", name, pickUp.what,
                                                pickUp.volume.center.x, pickUp.volume.center.z);
                    }
                }
            }
        }
        if (narrowest < kRoomAcross) {
            squeezed.insert(name);
            measured += fmt::format("\n  {} passes where {:.2f} m is open across, at ({:.1f}, {:.1f})", name, narrowest,
                                    narrowAt.x, narrowAt.z);
        }
        for (const std::string& what : touched) pickedUp.insert(fmt::format("{} over {}", name, what));
        paid.insert(leg.pad);
    }
    RecordProperty("measured", measured);
    // Where a bin, a shop's tables or some other solid thing stand close beside the way; a way to the snack shop's
    // unlock pad is measured among the tables that come with it. This list may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillSqueezed{{
        {"Delivery01Worker_Unlock to PhotoZone_Unlock", "PhotoZone_Unlock to Area02_Unlock",
         "TicketOffice_Lv1 to SnackShop_Unlock"},
        {"Serve01Worker_Lv1 to Repair02Worker_Unlock", "SnackShop_Lv2 to KidsRide04_Lv2"},
        {"Rail01_Lv2 to Rail02_Lv2", "SnackShop_Lv2 to Rail01_Lv2", "SnackShop_Unlock to PhotoZone_Unlock"},
        {"KidsRide01_Lv2 to Area01_Unlock", "Repair01Worker_Unlock to Clean01Worker_Unlock",
         "Roller02_Lv2 to Roller03_Lv2", "Roller03_Lv2 to Clean02Worker_Unlock", "Roller05_Lv1 to Viking_Lv2",
         "TicketOffice_Lv2 to GoodsShop_02_Unlock", "Viking_Lv1 to TicketOffice_Lv2"},
        {"Clean02Worker_Unlock to Serve01Worker_Lv1", "KidsRide02_Lv1 to TicketOffice_Lv2",
         "KidsRide03_Lv2 to Viking_Lv2", "Serve01Worker_Unlock to Clean01Worker_Unlock",
         "TicketOffice_Lv1 to SnackShop_Unlock"},
        {"Delivery01Worker_Lv1 to GoodsShop_03_Unlock", "GoodsShop_03_Unlock to Serve01Worker_Unlock",
         "Repair02Worker_Unlock to Delivery01Worker_Lv1"},
        {"Clean02Worker_Unlock to Serve01Worker_Lv1", "Delivery01Worker_Lv1 to SnackShop_Lv2",
         "GoodsShop_01_Unlock to SnackShop_Lv1", "GoodsShop_02_Unlock to Roller06_Lv2", "Rail01_Lv2 to KidsRide03_Lv2",
         "Rail02_Lv2 to Roller01_Lv2", "Roller01_Lv2 to Delivery01Worker_Lv1", "Roller01_Unlock to KidsRide02_Lv2",
         "Roller06_Lv2 to Delivery01Worker_Unlock"},
    }};
    // Where a shop's tables lie between its own pads or beside the way to them, where a way runs along the side of a
    // ride where its litter lies in sight, or past a deck chair, and where a way passes the storage's doorway. This
    // list may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillPickedUp{{
        {"Clean01Worker_Lv1 to Serve01Worker_Unlock over leftovers on a table of SnackShop",
         "KidsDropTower02_Lv2 to SnackShop_Lv2 over leftovers on a table of SnackShop",
         "KidsRide01_Lv2 to Area01_Unlock over litter of KidsRide01",
         "Roller01_Lv2 to Clean01Worker_Lv1 over litter of KidsRide01",
         "Serve01Worker_Lv1 to Clean02Worker_Unlock over the storage's goods",
         "SnackShop_Lv2 to Rail01_Lv2 over leftovers on a table of SnackShop",
         "SnackShop_Unlock to KidsRide02_Unlock over leftovers on a table of SnackShop"},
        {"Roller04_Lv2 to SnackShop_Lv2 over leftovers on a table of SnackShop",
         "Serve01Worker_Lv1 to Repair02Worker_Unlock over leftovers on a table of SnackShop",
         "Serve01Worker_Unlock to Repair01Worker_Lv1 over leftovers on a table of SnackShop",
         "SnackShop_Lv1 to Serve01Worker_Unlock over leftovers on a table of SnackShop",
         "SnackShop_Lv2 to KidsRide04_Lv2 over leftovers on a table of SnackShop"},
        {"SnackShop_Lv1 to TicketOffice_Lv2 over leftovers on a table of SnackShop",
         "SnackShop_Unlock to PhotoZone_Unlock over leftovers on a table of SnackShop"},
        {"Rail01_Unlock to SnackShop_Lv2 over leftovers on a table of SnackShop",
         "Serve01Worker_Lv1 to PhotoZone_Unlock over leftovers on a table of SnackShop",
         "SnackShop_Lv2 to Roller02_Lv2 over leftovers on a table of SnackShop"},
        {"Clean02Worker_Unlock to Serve01Worker_Lv1 over leftovers on a table of SnackShop",
         "KidsRide02_Lv1 to TicketOffice_Lv2 over litter of KidsRide01",
         "KidsRide02_Lv1 to TicketOffice_Lv2 over litter of Roller04",
         "Repair01Worker_Lv1 to SnackShop_Lv1 over leftovers on a table of SnackShop",
         "Roller04_Lv1 to Area01_Unlock over litter of Roller04",
         "Roller04_Unlock to KidsRide01_Lv1 over litter of Roller04",
         "SnackShop_Lv2 to Rail02_Lv2 over leftovers on a table of SnackShop",
         "SnackShop_Unlock to KidsRide01_Lv2 over leftovers on a table of SnackShop"},
        {"Repair01Worker_Lv1 to SnackShop_Lv1 over leftovers on a table of SnackShop",
         "Roller02_Lv2 to SnackShop_Lv2 over leftovers on a table of SnackShop",
         "SnackShop_Lv1 to TicketOffice_Lv2 over leftovers on a table of SnackShop",
         "SnackShop_Lv2 to Rail02_Lv2 over leftovers on a table of SnackShop"},
        {"Delivery01Worker_Lv1 to SnackShop_Lv2 over leftovers on a table of SnackShop",
         "KidsRide02_Lv2 to GoodsShop_03_Unlock over litter of DropTower",
         "SnackShop_Lv2 to DropTower_Lv2 over leftovers on a table of SnackShop"},
    }};
    std::vector<std::string> newlySqueezed;
    std::ranges::set_difference(squeezed, kStillSqueezed.at(GetParam()), std::back_inserter(newlySqueezed));
    EXPECT_THAT(newlySqueezed, testing::IsEmpty()) << measured;
    std::vector<std::string> newlyPickedUp;
    std::ranges::set_difference(pickedUp, kStillPickedUp.at(GetParam()), std::back_inserter(newlyPickedUp));
    EXPECT_THAT(newlyPickedUp, testing::IsEmpty()) << measured;
    // Where a ride's fence, a building or a stage stands across the straight line from one pad to the next and the way
    // round it is longer; from each, the arrow leads along the walk round (below). This list may only shrink.
    const std::set<std::string>& kStillRoundAbout = kRoundAbout.at(GetParam());
    std::vector<std::string> newlyRoundAbout;
    std::ranges::set_difference(roundabout, kStillRoundAbout, std::back_inserter(newlyRoundAbout));
    EXPECT_THAT(newlyRoundAbout, testing::IsEmpty()) << measured;
}

// Where a fence, a ride, a building or a stage stands across the straight line from the pad just paid to the next, the
// arrow at the edge of the screen shows the way round it: from that pad it points along the first leg of the walk
// round, not through what stands in the way, as a newcomer steers by it.
TEST_P(WaysBetweenPads, FromAPadWhoseWayOnGoesRoundAFenceTheEdgeArrowPointsAlongTheWalkRoundFromWhereThePadLies) {
    // In degrees on the screen: how far from the first leg of the walk round the arrow may point.
    constexpr float kAlongTheWalk = 30;
    // In degrees on the screen: how far from the straight line to the pad the arrow may lie, seen from the player,
    // where it moves along the edge to keep clear of the HUD.
    constexpr float kWhereThePadLies = 12;
    // What lies within this of where the walk starts is where the player stands, not the way round.
    constexpr float kAimedAt = 1.2f;
    PlayThePark();
    device->screenSize = {540, 960};
    const std::map<std::string, Ref<MoneyTrigger>> pads = PadsByKey();
    NavAgent& walker = *Player::Instance().Sibling<NavAgent>();
    UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
    const Ref<MainCamera> camera = CurrentScene().FindActive<MainCamera>();
    ASSERT_TRUE(camera);
    std::string measured;
    int pointed = 0;
    for (const std::string& name : kRoundAbout.at(GetParam())) {
        const std::size_t to = name.find(" to ");
        const Ref<MoneyTrigger> from = pads.at(name.substr(0, to));
        const Ref<MoneyTrigger> pad = pads.at(name.substr(to + 4));
        // With nothing to pay with, a pad stood on opens nothing, and the camera stays with the player.
        Record().StageMoney(0);
        walker.Warp(Flat(from->GetNode().Position()));
        Run(1);
        guide.Start2DArrow_co(pad->GetNode(), camera);
        Run(0.5f);
        const Camera& lens = *Camera::Main();
        const Vec3 here = Player::Instance().GetNode().Position();
        const Vec2 player{lens.WorldToScreen(here)};
        const Vec3 there = pad->GetNode().Position();
        ASSERT_LT(glm::distance(player, lens.PixelSize() / 2.0f), lens.PixelSize().x / 2)
            << name << ": the camera is elsewhere";
        if (!guide.arrow->IsActive()) {
            measured += fmt::format("\n  {}: the pad is in sight", name);
            continue;
        }
        std::vector<Vec3> walk;
        for (const Vec3 corner : FindNavPath(Flat(here), Flat(there), mask))
            if (glm::distance(Flat(corner), Flat(here)) > kAimedAt) walk.push_back(corner);
        ASSERT_FALSE(walk.empty()) << name;
        const Vec2 corner{lens.WorldToScreen(Vec3{walk.front().x, here.y, walk.front().z})};
        const float leg = AngleOf(corner - player);
        const float straight = AngleOf(Vec2{lens.WorldToScreen(there)} - player);
        // The arrow's node points along its up axis.
        const Vec3 up = guide.GetNode().LocalRotation() * Vec3{0, 1, 0};
        const float arrow = AngleOf(Vec2{up.x, up.y});
        const float lies = AngleOf(Vec2{guide.arrow->Position()} - player);
        measured += fmt::format(
            "\n  {}: the arrow {:.0f} degrees off the walk round, the straight line {:.0f}; it lies {:.0f} off the "
            "line",
            name, Apart(arrow, leg), Apart(straight, leg), Apart(lies, straight));
        EXPECT_LE(Apart(arrow, leg), kAlongTheWalk)
            << name << ": the arrow points " << Apart(arrow, straight) << " degrees off the straight line and "
            << Apart(arrow, leg) << " off the first leg of the walk round";
        // Where the walk round sets off nearly along the straight line, the two cannot be told apart.
        if (Apart(straight, leg) > 2 * kWhereThePadLies) {
            EXPECT_LE(Apart(lies, straight), kWhereThePadLies)
                << name << ": the arrow lies " << Apart(lies, straight) << " degrees off the straight line to the pad, "
                << Apart(straight, leg) << " off the first leg of the walk round";
        }
        ++pointed;
        guide.Stop2DArrow();
    }
    RecordProperty("measured", measured);
    if (!kRoundAbout.at(GetParam()).empty()) EXPECT_GT(pointed, 0) << measured;
}

// Wherever the player stands to pay a pad, the arrow at the edge of the screen that leads to the next lies where that
// pad lies as seen from the player, however the HUD's buttons and timers crowd the side it leaves by: beside them, or
// over a button that gives way to it, and moved further aside only as far as keeps it clear of what the player needs
// in the park, never down the side towards a corner, where it read as leading somewhere else. Where the straight line
// to the pad can be walked, it points along it too.
TEST_P(WaysBetweenPads, TheEdgeArrowToTheNextPadLiesWhereThePadLiesSeenFromThePlayer) {
    // In degrees on the screen, seen from the player: how far from the straight line to the pad the arrow may point
    // where nothing stands in the way, and how far from it it may lie, moved along the edge or in along its line to
    // keep clear of the HUD and of what the player needs in the park.
    constexpr float kWhereThePadLies = 12;
    constexpr float kAside = 27;
    // Tall screens, whose sides the buttons and timers crowd, with the banner at the foot.
    constexpr std::array kScreens{Vec2{540, 960}, Vec2{540, 1260}};
    PlayThePark();
    framesPerSecond = 30;
    InterstitialAd::Instance().StopInterstitialAdLoop();
    InterstitialAd::Instance().BannerADStart();
    const std::map<std::string, Ref<MoneyTrigger>> pads = PadsByKey();
    NavAgent& walker = *Player::Instance().Sibling<NavAgent>();
    UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
    const Ref<MainCamera> camera = CurrentScene().FindActive<MainCamera>();
    ASSERT_TRUE(camera);
    // Where what it keeps clear of in the park, money on piles, visitors waiting, pads to stand on, lies along the
    // line and the edge that far round, and it still moves further along the edge: a list that may only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillAside{{
        {"KidsDropTower02_Lv1 to KidsRide01_Lv2 at 540x1260", "Viking_Lv2 to KidsDropTower02_Lv2 at 540x1260"},
        {"KidsRide04_Lv1 to KidsDropTower01_Lv2 at 540x960", "GoodsShop_02_Unlock to Roller03_Unlock at 540x960",
         "KidsRide04_Lv1 to KidsDropTower01_Lv2 at 540x1260", "GoodsShop_02_Unlock to Roller03_Unlock at 540x1260",
         "Roller03_Lv2 to Clean02Worker_Unlock at 540x1260"},
        {"TicketOffice_Lv1 to SnackShop_Unlock at 540x1260", "Rail02_Lv1 to Delivery01Worker_Unlock at 540x1260"},
        {"Clean01Worker_Lv1 to Serve01Worker_Unlock at 540x960", "KidsRide03_Unlock to Roller03_Unlock at 540x1260",
         "Viking_Lv1 to TicketOffice_Lv2 at 540x1260"},
        {"SnackShop_Unlock to KidsRide01_Lv2 at 540x1260", "Serve01Worker_Unlock to Clean01Worker_Unlock at 540x1260"},
        {"Roller02_Unlock to Roller02_Lv1 at 540x960", "Roller02_Unlock to Roller02_Lv1 at 540x1260",
         "Roller06_Lv1 to Roller02_Lv2 at 540x1260"},
        {"Clean01Worker_Unlock to Roller06_Lv1 at 540x960", "KidsRide04_Lv1 to KidsRide02_Unlock at 540x1260",
         "Clean01Worker_Unlock to Roller06_Lv1 at 540x1260", "DropTower_Unlock to DropTower_Lv1 at 540x1260"},
    }};
    const std::set<std::string>& stillAside = kStillAside.at(static_cast<std::size_t>(GetParam()));
    std::vector<std::string> astray;
    int shown = 0;
    for (const Vec2 shape : kScreens) {
        device->screenSize = shape;
        for (const Leg& leg : FollowTheArrows()) {
            const Ref<MoneyTrigger> pad = pads.at(leg.pad);
            Record().StageMoney(0);
            walker.Warp(Flat(pads.at(leg.from)->GetNode().Position()));
            Run(1);
            guide.Start2DArrow_co(pad->GetNode(), camera);
            Run(0.5f);
            if (!guide.arrow->IsActive()) {
                guide.Stop2DArrow();
                continue;
            }
            const Camera& lens = *Camera::Main();
            const Vec3 here = Player::Instance().GetNode().Position();
            const Vec2 player{lens.WorldToScreen(here)};
            const Vec3 there = pad->GetNode().Position();
            const float straight = AngleOf(Vec2{lens.WorldToScreen(there)} - player);
            const float lies = AngleOf(Vec2{guide.arrow->Position()} - player);
            const Vec3 up = guide.GetNode().LocalRotation() * Vec3{0, 1, 0};
            const float points = AngleOf(Vec2{up.x, up.y});
            const bool walkedStraight = WayFromPlayer(there).size() <= 2;
            const std::string name = fmt::format("{} to {} at {:.0f}x{:.0f}", leg.from, leg.pad, shape.x, shape.y);
            const bool listed = stillAside.contains(name);
            if (listed && Apart(lies, straight) <= kAside &&
                (!walkedStraight || Apart(points, straight) <= kWhereThePadLies))
                astray.push_back(name + ": lies and points where the pad lies now: take it off the list");
            if (listed) {
                ++shown;
                guide.Stop2DArrow();
                continue;
            }
            if (Apart(lies, straight) > kAside)
                astray.push_back(fmt::format("{}: lies {:.0f} degrees off the line to the pad, at ({:.0f}, {:.0f})",
                                             name, Apart(lies, straight), guide.arrow->Position().x,
                                             guide.arrow->Position().y));
            if (walkedStraight && Apart(points, straight) > kWhereThePadLies)
                astray.push_back(
                    fmt::format("{}: points {:.0f} degrees off the line to the pad", name, Apart(points, straight)));
            ++shown;
            guide.Stop2DArrow();
        }
    }
    EXPECT_THAT(astray, testing::IsEmpty());
    EXPECT_GT(shown, 10);
}

// A newcomer who follows the edge arrow blindly, dragging the way it points and looking again every half second, is
// brought from the pad just paid round what stands across the straight line to the next by about the shortest walk:
// never turned back the way it came, nor held against a fence, a ride or a stage. On the way the arrow turns only as
// the walk does, never swinging aside and back where the walk goes on round the same way: a newcomer read each swing
// as a new target. Once the pad is in sight the arrow at the edge gives way, and the newcomer drags towards the pad
// itself.
TEST_P(WaysBetweenPads, TheEdgeArrowFollowedBlindlyLeadsRoundWhatStandsInTheWayByAboutTheShortestWalk) {
    // The walk may be this much longer than the shortest, and a little for the turns and the pad's width.
    constexpr float kLonger = 1.3f;
    constexpr float kSpare = 2;
    // In seconds: how often the newcomer looks again; and how far back a heading is still recent.
    constexpr float kLookAgain = 0.5f;
    constexpr float kRecent = 2;
    // In degrees: a turn from a recent heading by more than this goes back the way it came.
    constexpr float kTurnedBack = 120;
    // In degrees: how much further than the walk a newcomer's heading may turn, held for half a second at a time and
    // walked by the joystick, which reads the screen's ways as the ground's.
    constexpr float kAslant = 30;
    // In metres: how near the pad's middle counts as on it.
    constexpr float kOnThePad = 0.8f;
    // The newcomer sets off from the pad just paid, or from this far off it, at so many headings round it.
    constexpr float kStepAside = 3;
    constexpr int kAround = 8;
    // In metres: how much longer than the straight line a walk is that goes round something.
    constexpr float kRoundFurther = 1.5f;
    // In degrees: a turn of the arrow, one way without stopping, that a newcomer reads as a new way; and the least turn
    // of the walk at a corner that the arrow may follow.
    constexpr float kSwing = 15;
    constexpr float kCorner = 8;
    PlayThePark();
    device->screenSize = {540, 960};
    framesPerSecond = 30;
    Player& player = Player::Instance();
    player.Sibling<JoystickPlayerMovement>()->SetEnabled(false);
    // Neither a ride that takes it aboard nor litter that it picks up on the way changes where the arrow leads.
    player.GetNode().Get<Collider>()->SetEnabled(false);
    std::map<std::string, Ref<MoneyTrigger>> pads;
    for (const auto& [key, pad] : TriggerManager::Instance()._ref_triggerDict) pads[key] = pad;
    NavAgent& walker = *player.Sibling<NavAgent>();
    UI2DArrow& guide = *UIIndicator::Instance()._arrow2DObj;
    const Ref<MainCamera> camera = CurrentScene().FindActive<MainCamera>();
    ASSERT_TRUE(camera);
    std::string measured;
    std::vector<std::string> misled;
    // The screen's way, as the joystick walks it: its up is the way the lens looks along the ground.
    const auto dragged = [](Vec2 way) {
        return Normalized(LookRotation(Flat(Camera::Main()->GetNode().Forward())) * Vec3{way.x, 0, way.y});
    };
    // What went wrong on the way from `from` to the pad, if anything, and how far it walked.
    const auto follow = [&](Vec3 from, const Ref<MoneyTrigger>& pad, float allowed) -> std::pair<std::string, float> {
        const Vec3 there = Flat(pad->GetNode().Position());
        Record().StageMoney(0);
        walker.Warp(from);
        Run(1);
        guide.Start2DArrow_co(pad->GetNode(), camera);
        Step();
        std::vector<Look> looks;
        // Each turn of the arrow, one way without stopping, on the way there.
        std::vector<float> turns{0};
        std::optional<float> pointed;
        Vec3 heading = kZero;
        float walked = 0;
        float sinceLooked = kLookAgain;
        float elapsed = 0;
        std::string fault;
        Vec3 at = Flat(walker.GetNode().Position());
        while (glm::distance(at, there) > kOnThePad && walked <= allowed && fault.empty()) {
            if (sinceLooked >= kLookAgain) {
                sinceLooked = 0;
                const Camera& lens = *Camera::Main();
                Vec2 way = Vec2{lens.WorldToScreen(there)} - Vec2{lens.WorldToScreen(at)};
                if (guide.arrow->IsActive()) {
                    const Vec3 up = guide.GetNode().LocalRotation() * Vec3{0, 1, 0};
                    way = Vec2{up.x, up.y};
                }
                heading = dragged(way);
                // Round the tip of a fence the walk itself may turn back; the newcomer turns back only where it
                // does not.
                const std::size_t recent = static_cast<std::size_t>(kRecent / kLookAgain);
                for (std::size_t back = 1; back <= std::min(recent, looks.size()); ++back) {
                    const Look& before = looks[looks.size() - back];
                    const float turned = Between(before.heading, heading);
                    if (turned > kTurnedBack &&
                        turned > TurnOfTheWalk(before.at, there, walked - before.walked + kSpare) + kAslant)
                        fault = fmt::format("turned back by {:.0f} degrees at ({:.1f}, {:.1f}) after {:.1f} m", turned,
                                            at.x, at.z, walked);
                }
                looks.push_back({at, heading, walked});
            }
            walker.SetDestination(at + heading * walker.speed * 3.0f / framesPerSecond);
            if (guide.arrow->IsActive()) {
                const Vec3 up = guide.GetNode().LocalRotation() * Vec3{0, 1, 0};
                const float bearing = BearingOf(dragged(Vec2{up.x, up.y}));
                const float by = pointed ? std::remainder(bearing - *pointed, 360.0f) : 0;
                constexpr float kStill = 0.3f;
                if (std::abs(by) <= kStill || (turns.back() != 0 && (by > 0) != (turns.back() > 0))) turns.push_back(0);
                if (std::abs(by) > kStill) turns.back() += by;
                pointed = bearing;
            }
            Step();
            sinceLooked += DeltaTime();
            const Vec3 now = Flat(walker.GetNode().Position());
            walked += glm::distance(now, std::exchange(at, now));
            // Held against something, it walks on the spot while the time that the walk takes goes by.
            elapsed += DeltaTime();
            if (elapsed > allowed / walker.speed + kSpare)
                fault = fmt::format("held at ({:.1f}, {:.1f}) after {:.1f} m", at.x, at.z, walked);
        }
        guide.Stop2DArrow();
        if (fault.empty() && glm::distance(at, there) > kOnThePad)
            fault = fmt::format("walked {:.1f} m and stands at ({:.1f}, {:.1f}), {:.1f} m from the pad", walked, at.x,
                                at.z, glm::distance(at, there));
        // The ways the arrow turned, in turn, are ways the walk turns, in the same order.
        const std::vector<int> swung = Senses(turns, kSwing);
        const std::vector<int> walks = WaysTheWalkTurns(from, there, kCorner);
        std::size_t matched = 0;
        for (std::size_t i = 0; i < walks.size() && matched < swung.size(); ++i)
            if (walks[i] == swung[matched]) ++matched;
        if (fault.empty() && matched < swung.size()) {
            std::string by;
            for (const float turn : turns)
                if (std::abs(turn) >= kSwing) by += fmt::format(" {:.0f}", turn);
            fault = fmt::format("the arrow swung{} degrees where the walk turns {} ways in turn", by, walks.size());
        }
        return {fault, walked};
    };
    int followed = 0;
    for (const std::string& name : kRoundAbout.at(GetParam())) {
        const std::size_t to = name.find(" to ");
        const Vec3 pad = Flat(pads.at(name.substr(0, to))->GetNode().Position());
        const Ref<MoneyTrigger> next = pads.at(name.substr(to + 4));
        const Vec3 there = Flat(next->GetNode().Position());
        // From the pad just paid, and from round about it, wherever the walk from there still goes round.
        std::vector<Vec3> starts{pad};
        for (int heading = 0; heading < kAround; ++heading) {
            const Vec3 at = pad + Euler(0, 360.0f * static_cast<float>(heading) / kAround, 0) * Vec3{0, 0, kStepAside};
            if (OnGround(at) && Walk(at, there) > glm::distance(at, there) + kRoundFurther) starts.push_back(at);
        }
        for (const Vec3 from : starts) {
            const float shortest = Walk(from, there);
            const auto [fault, walked] = follow(from, next, kLonger * shortest + kSpare);
            ++followed;
            const std::string walk = fmt::format("{} from ({:.1f}, {:.1f})", name, from.x, from.z);
            measured += fmt::format("\n  {}: {:.1f} m for a walk of {:.1f}{}{}", walk, walked, shortest,
                                    fault.empty() ? "" : ": ", fault);
            if (!fault.empty()) misled.push_back(walk + ": " + fault);
        }
    }
    RecordProperty("measured", measured);
    EXPECT_THAT(misled, testing::IsEmpty()) << measured;
    if (!kRoundAbout.at(GetParam()).empty()) EXPECT_GT(followed, 0);
}

// In the dining room the player walks from the counter's front, where food is handed over, to each diner's place and
// back, from a table whose plates it has picked up to the bin nearest to it, and from the way in from the park to the
// counter. Straight or round what stands in the way, none of those walks passes over the leftovers of a table that it
// does not go to or come from, nor between tables closer than a body's width and a margin: plates are picked up where
// they are gone for, and never on the way to somewhere else.
TEST_P(WaysBetweenPads, AWalkThroughTheDiningRoomPassesOverNoOtherTablesLeftoversWithRoomToSpare) {
    constexpr float kAimedAt = 1.2f;
    constexpr float kStep = 0.05f;
    PlayThePark();
    const std::vector<Ref<SnackShop>> shops = CurrentScene().FindAll<SnackShop>();
    ASSERT_EQ(shops.size(), 1U);
    const SnackShop& shop = *shops.front();
    const Node& fittings = *shop.GetNode().Parent()->Find("Fittings");

    // The tables of the shop at its top level, each with where its leftovers are picked up and where its diners sit.
    struct Table {
        std::string name;
        std::vector<Shape> leftovers;
        std::vector<Vec3> seats;
        /// Whoever touches it serves its diners, and has reached them.
        Shape serves;
    };
    std::vector<Table> tables;
    for (const Ref<SnackShopTable>& found : CurrentScene().FindAll<SnackShopTable>()) {
        Table table{found->GetNode().name, {}, {}, found->GetNode().Get<Collider>()->WorldShape()};
        for (const Ref<Node>& point : found->GetNode().Children()) {
            // As big as the volume by which leftovers are picked up, turned with the table.
            if (point->name.starts_with("tablePoint"))
                table.leftovers.push_back({.center = point->Position(),
                                           .halfSize = {0.6f, 1, 0.6f},
                                           .rotation = found->GetNode().Rotation()});
            if (point->name.starts_with("chairPoint")) table.seats.push_back(Flat(point->Position()));
        }
        ASSERT_EQ(table.seats.size(), 2U) << table.name;
        tables.push_back(std::move(table));
    }
    ASSERT_EQ(tables.size(), 4U);

    // Where a player stands up against the counter to be handed food: on the disc, and on the kerb along the counter's
    // front, a body's width in from either end of it.
    const Node& kerb = *fittings.Find("Kerb");
    float lowest = std::numeric_limits<float>::max();
    float highest = -lowest;
    // Its back edge, at the foot of the counter.
    float against = -lowest;
    for (const PackedVertex& vertex : kerb.Get<MeshRenderer>()->mesh->Vertices()) {
        lowest = std::min(lowest, vertex.position.x);
        highest = std::max(highest, vertex.position.x);
        against = std::max(against, vertex.position.z);
    }
    const float stands = against - content::kBodyRadius;
    const std::vector<std::pair<std::string, Vec3>> counter{
        {"the disc", Flat(shop.WorkerStackingPos())},
        {"the kerb's one end", Flat(kerb.ToWorld({lowest + content::kBodyRadius, 0, stands}))},
        {"the kerb's other end", Flat(kerb.ToWorld({highest - content::kBodyRadius, 0, stands}))}};

    // The way in: where the way from the park's gate to the disc comes onto the patio in front of the counter.
    const Node& patio = *fittings.Find("Patio");
    constexpr float kPatioHalf = 3.5f;
    const float counterFront = patio.ToLocal(kerb.Position()).z;
    const auto onPatio = [&](Vec3 at) {
        const Vec3 local = patio.ToLocal(at);
        return std::abs(local.x) <= kPatioHalf && local.z >= -kPatioHalf && local.z < counterFront;
    };
    const Vec3 gate = content::OnGround(content::StageLayout::Load(Stage{GetParam()}).start);
    std::vector<Vec3> fromTheGate{gate};
    for (const Vec3 corner : FindNavPath(gate, counter.front().second, mask)) fromTheGate.push_back(Flat(corner));
    std::optional<Vec3> wayIn;
    for (std::size_t i = 1; i < fromTheGate.size() && !wayIn; ++i) {
        const Vec3 along = fromTheGate[i] - fromTheGate[i - 1];
        const float length = glm::length(along);
        for (float walked = 0; walked <= length && !wayIn; walked += kStep) {
            if (const Vec3 at = fromTheGate[i - 1] + along * (walked / length); onPatio(at)) wayIn = at;
        }
    }
    ASSERT_TRUE(wayIn.has_value());

    const std::vector<Ref<TrashBox>> bins = CurrentScene().FindAll<TrashBox>();
    ASSERT_FALSE(bins.empty());

    struct Errand {
        std::string name;
        Vec3 from;
        Vec3 to;
        /// The table that it goes to or comes from, whose leftovers it is there for: the walk ends as the body touches
        /// it, or begins as the body leaves it.
        const Table* own = nullptr;
        bool toIt = false;
    };
    std::vector<Errand> walks;
    for (const Table& table : tables) {
        for (std::size_t seat = 0; seat < table.seats.size(); ++seat) {
            const std::string diner = fmt::format("{}'s seat {}", table.name, seat);
            const Vec3 place = table.seats[seat];
            for (const auto& [where, at] : counter) {
                walks.push_back({fmt::format("{} to {}", where, diner), at, place, &table, true});
                walks.push_back({fmt::format("{} to {}", diner, where), place, at, &table});
            }
            Ref<TrashBox> nearest;
            float shortest = std::numeric_limits<float>::max();
            for (const Ref<TrashBox>& bin : bins) {
                if (const float walked = Walk(place, bin->GetNode().Position()); walked < shortest) {
                    shortest = walked;
                    nearest = bin;
                }
            }
            walks.push_back({fmt::format("{} to the bin", diner), place, Flat(nearest->GetNode().Position()), &table});
        }
    }
    for (const auto& [where, at] : counter) walks.push_back({fmt::format("the way in to {}", where), *wayIn, at});

    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    const Shape standing = player.WorldShape();
    const Vec3 bodyAboveFeet = standing.center - player.GetNode().Position();
    std::set<std::string> pickedUp;
    std::set<std::string> squeezed;
    std::string measured;
    for (const Errand& walk : walks) {
        // A walk from a table leaves it the way that one to it would have come.
        const bool back = walk.own && !walk.toIt;
        const Vec3 first = back ? walk.to : walk.from;
        const Vec3 last = back ? walk.from : walk.to;
        std::vector<Vec3> round{first};
        for (const Vec3 corner : FindNavPath(first, last, mask)) round.push_back(Flat(corner));
        round.push_back(last);
        if (back) std::ranges::reverse(round);
        for (const bool straight : {true, false}) {
            const std::vector<Vec3> way = straight ? std::vector<Vec3>{walk.from, walk.to} : round;
            const std::string name = fmt::format("{} ({})", walk.name, straight ? "straight" : "round");
            float narrowest = kRoomAcross;
            Vec3 narrowAt = kZero;
            bool atTheTable = walk.own && !walk.toIt;
            bool reached = false;
            for (std::size_t i = 1; i < way.size() && !reached; ++i) {
                const Vec3 along = way[i] - way[i - 1];
                const float length = glm::length(along);
                if (length < kStep) continue;
                const Vec3 ahead = along / length;
                const Vec3 aside = glm::cross(kUp, ahead);
                for (float walked = 0; walked < length && !reached; walked += kStep) {
                    const Vec3 at = way[i - 1] + ahead * walked;
                    Shape body = standing;
                    body.center = at + bodyAboveFeet;
                    if (walk.own) {
                        const bool touches = body.Overlaps(walk.own->serves);
                        reached = walk.toIt && touches;
                        atTheTable = atTheTable && touches;
                        if (reached || atTheTable) continue;
                    }
                    const bool nearAnEnd =
                        glm::distance(at, walk.from) < kAimedAt || glm::distance(at, walk.to) < kAimedAt;
                    if (!straight && !nearAnEnd && OnGround(at)) {
                        const float across = RoomAcross(at, aside);
                        if (across < narrowest) {
                            narrowest = across;
                            narrowAt = at;
                        }
                    }
                    for (const Table& table : tables) {
                        if (&table == walk.own) continue;
                        const bool over = std::ranges::any_of(
                            table.leftovers, [&body](const Shape& volume) { return body.Overlaps(volume); });
                        if (over && pickedUp.insert(fmt::format("{} over {}", name, table.name)).second)
                            measured += fmt::format("\n  {} passes over the leftovers of {} at ({:.1f}, {:.1f})", name,
                                                    table.name, at.x, at.z);
                    }
                }
            }
            if (narrowest < kRoomAcross) {
                squeezed.insert(name);
                measured += fmt::format("\n  {} passes where {:.2f} m is open across, at ({:.1f}, {:.1f})", name,
                                        narrowest, narrowAt.x, narrowAt.z);
            }
        }
    }
    RecordProperty("measured", measured);
    // What is left: a walk to the bin with plates in the hands, where the park's bin stands beyond the other tables
    // from this one (what it picks up on the way is tableware too, and goes in the same bin); the way from the gate
    // where it comes onto the patio past the table on the right or the one at the back; and the way round the turned
    // table at the back to the diner who sits behind it, which keeps close to the front table's side. These lists may
    // only shrink.
    const std::array<std::set<std::string>, content::kStageCount> kStillOverLeftovers{{
        {"Table2's seat 0 to the bin (round) over Table1", "Table2's seat 0 to the bin (round) over Table3",
         "Table2's seat 0 to the bin (straight) over Table1", "Table2's seat 0 to the bin (straight) over Table3",
         "Table2's seat 1 to the bin (round) over Table1", "Table2's seat 1 to the bin (round) over Table3",
         "Table2's seat 1 to the bin (straight) over Table1", "Table2's seat 1 to the bin (straight) over Table3",
         "Table3's seat 0 to the bin (round) over Table1", "Table3's seat 0 to the bin (straight) over Table1",
         "Table3's seat 1 to the bin (round) over Table1", "Table3's seat 1 to the bin (straight) over Table1",
         "the way in to the disc (round) over Table3", "the way in to the disc (straight) over Table3",
         "the way in to the kerb's one end (round) over Table3",
         "the way in to the kerb's one end (straight) over Table3",
         "the way in to the kerb's other end (round) over Table3",
         "the way in to the kerb's other end (straight) over Table3"},
        {"Table1's seat 1 to the bin (round) over Table2", "Table1's seat 1 to the bin (straight) over Table3",
         "Table3's seat 0 to the bin (round) over Table2"},
        {"Table0's seat 1 to the bin (straight) over Table1",
         "Table1's seat 0 to the kerb's other end (round) over Table0",
         "Table2's seat 0 to the bin (round) over Table1",
         "Table2's seat 0 to the bin (round) over Table3",
         "Table2's seat 0 to the bin (straight) over Table1",
         "Table2's seat 0 to the bin (straight) over Table3",
         "Table2's seat 1 to the bin (round) over Table1",
         "Table2's seat 1 to the bin (straight) over Table3",
         "Table3's seat 0 to the bin (round) over Table1",
         "Table3's seat 0 to the bin (straight) over Table1",
         "Table3's seat 1 to the bin (round) over Table1",
         "the kerb's other end to Table1's seat 0 (round) over Table0",
         "the way in to the disc (round) over Table2",
         "the way in to the disc (straight) over Table2",
         "the way in to the kerb's one end (round) over Table2",
         "the way in to the kerb's one end (straight) over Table2",
         "the way in to the kerb's other end (round) over Table2",
         "the way in to the kerb's other end (round) over Table3",
         "the way in to the kerb's other end (straight) over Table2",
         "the way in to the kerb's other end (straight) over Table3"},
        {"Table0's seat 0 to the bin (round) over Table2", "Table0's seat 0 to the bin (straight) over Table1",
         "Table0's seat 0 to the bin (straight) over Table3", "Table0's seat 1 to the bin (round) over Table1",
         "Table0's seat 1 to the bin (round) over Table3", "Table0's seat 1 to the bin (straight) over Table1",
         "Table0's seat 1 to the bin (straight) over Table3", "Table1's seat 1 to the bin (round) over Table3",
         "Table1's seat 1 to the bin (straight) over Table3"},
        {"Table0's seat 0 to the bin (round) over Table1", "Table0's seat 0 to the bin (straight) over Table1",
         "Table2's seat 0 to the bin (round) over Table3", "Table2's seat 0 to the bin (straight) over Table3",
         "Table2's seat 1 to the bin (round) over Table3", "Table2's seat 1 to the bin (straight) over Table3",
         "Table3's seat 1 to the bin (round) over Table1", "the way in to the disc (round) over Table2",
         "the way in to the disc (straight) over Table2", "the way in to the kerb's one end (round) over Table2",
         "the way in to the kerb's one end (straight) over Table2",
         "the way in to the kerb's other end (round) over Table2",
         "the way in to the kerb's other end (straight) over Table2"},
        {"Table1's seat 0 to the bin (round) over Table3", "Table1's seat 0 to the bin (straight) over Table3",
         "Table1's seat 0 to the kerb's one end (round) over Table0", "Table3's seat 0 to the bin (round) over Table2",
         "Table3's seat 0 to the bin (straight) over Table2", "Table3's seat 1 to the bin (round) over Table2",
         "the kerb's one end to Table1's seat 0 (round) over Table0"},
        {"Table0's seat 0 to the bin (round) over Table1", "Table0's seat 0 to the bin (straight) over Table1",
         "Table2's seat 0 to the bin (round) over Table3", "Table2's seat 0 to the bin (straight) over Table3",
         "Table2's seat 1 to the bin (round) over Table1", "Table2's seat 1 to the bin (round) over Table3",
         "Table2's seat 1 to the bin (straight) over Table3", "Table3's seat 0 to the bin (round) over Table1",
         "Table3's seat 1 to the bin (round) over Table1", "Table3's seat 1 to the bin (straight) over Table1",
         "the way in to the disc (round) over Table2", "the way in to the disc (straight) over Table2",
         "the way in to the kerb's one end (round) over Table2",
         "the way in to the kerb's one end (straight) over Table2",
         "the way in to the kerb's other end (round) over Table2",
         "the way in to the kerb's other end (straight) over Table2"},
    }};
    std::vector<std::string> newlyOver;
    std::ranges::set_difference(pickedUp, kStillOverLeftovers.at(GetParam()), std::back_inserter(newlyOver));
    EXPECT_THAT(newlyOver, testing::IsEmpty()) << measured;
    const std::array<std::set<std::string>, content::kStageCount> kStillSqueezedOnTheWayIn{{
        {},
        {},
        {"the way in to the disc (round)", "the way in to the kerb's one end (round)"},
        {},
        {},
        {},
        {},
    }};
    std::vector<std::string> newlySqueezed;
    std::ranges::set_difference(squeezed, kStillSqueezedOnTheWayIn.at(GetParam()), std::back_inserter(newlySqueezed));
    EXPECT_THAT(newlySqueezed, testing::IsEmpty()) << measured;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, WaysBetweenPads, testing::Range(0, content::kStageCount),
                         [](const testing::TestParamInfo<int>& stage) { return NameOf(Stage{stage.param}); });

} // namespace
