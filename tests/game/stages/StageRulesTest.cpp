// The rules that a stage's tables and layout must keep, each of which would otherwise lock or spoil a park.
#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/rides/RideFamily.h"
#include "content/stage/Region.h"
#include "content/stage/SitePlan.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Assets.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StorageRetrun.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/ui/developer/StageCompletion.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace content;
using namespace VELMODEV;

namespace {

/// The ride model of the facility whose pad that is, in that park.
std::string ModelOf(const StageLayout& park, const std::string& pad) {
    // The plot key is the pad key up to its last underscore, so "GoodsShop_01_Unlock" looks for
    // the plot "GoodsShop_01". A pad that belongs to no plot gives an empty string, as does a plot
    // without a model.
    const std::string key = pad.substr(0, pad.rfind('_'));
    for (const StageLayout::Plot& plot : park.plots) {
        if (NameOf(plot.key) == key) return plot.model;
    }
    return {};
}

// The parameter is the stage's number, counted from 0. The helpers read it afresh through
// GetParam, so they work only while a test of this suite runs.
class StageRules : public GameTest, public testing::WithParamInterface<int> {
protected:
    using Keys = std::set<std::string>;

    static Stage StageUnderTest() { return Stage{GetParam()}; }
    static const StageSettingData& Tables() { return GameInfo::StageSettingInfo().at(StageUnderTest()); }
    static StageLayout Layout() { return StageLayout::Load(StageUnderTest()); }
    static std::string AreaKey(std::size_t area) { return NameOf(static_cast<Area>(area)); }

    /// Every pad that must be paid before this one shows.
    static Keys Before(const std::string& key) {
        // Walks needkey backwards and gathers the whole road, without the key itself. A key
        // already gathered is skipped, since its own road was merged along with it. The rows must
        // form no cycle, because each nested call starts from an empty set, and a needed key
        // without a row makes at() throw.
        Keys before;
        for (const std::string& needed : Tables().TriggerInfo.at(key).needkey) {
            if (before.insert(needed).second) before.merge(Before(needed));
        }
        return before;
    }

    static bool Follows(const std::string& key, const std::string& earlier) { return Before(key).contains(earlier); }
};

// Reads the table from top to bottom, with the rows passed so far in seen. As each needed key must
// stand in an earlier row, the table's order is itself an order in which the pads can be paid.
TEST_P(StageRules, TheUnlockGraphRunsInOrderFromTheTicketOfficeToTheEnd) {
    const auto& pads = Tables().TriggerInfo;
    EXPECT_EQ(pads.begin()->first, "TicketOffice_Unlock");
    const Keys beforeEnd = Before(kEndTriggerKey);
    Keys seen;
    for (const auto& [key, pad] : pads) {
        SCOPED_TRACE(key);
        const bool isArea = key.starts_with("Area");
        // Just two sorts of row may need nothing: the first one, when seen is still empty, and the
        // areas, which star levels open.
        EXPECT_EQ(pad.needkey.empty(), isArea || seen.empty());
        for (const std::string& needed : pad.needkey) EXPECT_TRUE(seen.contains(needed)) << needed;
        // A pad that the end does not depend on, directly or through others, would be a side
        // branch that the end could pass by.
        EXPECT_TRUE(key == kEndTriggerKey || beforeEnd.contains(key));
        // Reads as an implication: an area's pad, or one with isOnlyArrow, must have isCamMove as
        // well; for other pads either value will do.
        EXPECT_TRUE(pad.isCamMove || !(isArea || pad.isOnlyArrow));
        EXPECT_LT(pad.cost, 1'000'000);

        // What the pad belongs to, without its step: "TicketOffice_Lv2" gives "TicketOffice",
        // which must then follow "TicketOffice_Lv1".
        const std::string subject = key.substr(0, key.rfind('_'));
        if (key.ends_with("_Lv1")) EXPECT_TRUE(Follows(key, subject + "_Unlock"));
        if (key.ends_with("_Lv2")) EXPECT_TRUE(Follows(key, subject + "_Lv1"));
        if (key.ends_with("_Staff")) EXPECT_EQ(subject, "TicketOffice");
        if (key.starts_with("Serve")) EXPECT_TRUE(Follows(key, "SnackShop_Unlock"));
        // The first goods shop is exempt, since its own unlock is the one that the other shops and
        // the deliveries wait for.
        if (key.starts_with("Delivery") || (key.starts_with("GoodsShop") && subject != "GoodsShop_01")) {
            EXPECT_TRUE(Follows(key, "GoodsShop_01_Unlock"));
        }
        seen.insert(key);
    }

    // One set for each stage, in stage order. A new stage needs an entry here, if only an empty
    // one, or at() throws below.
    const std::vector<Keys> namedInCode{
        {"KidsRide01_Lv1", "KidsDropTower01_Unlock", "KidsDropTower02_Lv1", "Rail01_Unlock", "Repair01Worker_Unlock"},
        {"KidsRide02_Unlock"},
        {"KidsRide02_Unlock"},
        {},
        {"KidsRide03_Unlock"},
        {},
        {}};
    // std::ranges::includes needs both ranges sorted alike, which two std::set of strings are.
    EXPECT_TRUE(std::ranges::includes(seen, namedInCode.at(static_cast<std::size_t>(GetParam()))));
    EXPECT_TRUE(seen.contains("TicketOffice_Lv1"));
}

TEST_P(StageRules, StarsOpenEveryAreaAndReachTheTopLevel) {
    const StageSettingData& tables = Tables();
    // The stars at which a level is full, and so at which the next begins: threshold(level - 1) is
    // where a level starts. Level 0 has no row and counts as 0, so level 1 starts without stars.
    const auto threshold = [&](int level) { return level == 0 ? 0 : tables.LevelInfo.at(level).MaxStarPoint; };
    const auto starsOf = [&](const auto& counts) {
        int stars = 0;
        for (const auto& [key, pad] : tables.TriggerInfo) stars += counts(key) ? pad.exp : 0;
        return stars;
    };
    ASSERT_GE(tables.MaxLevel, 2);
    const int allStars = starsOf([](const std::string&) { return true; });
    // Together the pads reach the last level without filling it. With MaxLevel 5, their sum lies
    // from threshold(4) up to just below threshold(5).
    EXPECT_LE(threshold(tables.MaxLevel - 1), allStars);
    EXPECT_LT(allStars, threshold(tables.MaxLevel));
    // One prize for each level gained, from level 2 to MaxLevel; level 1 is where the park begins
    // and has none.
    EXPECT_EQ(Layout().prizes.size(), static_cast<std::size_t>(tables.MaxLevel - 1));

    for (const auto& [level, setting] : tables.LevelInfo) {
        // No pad gives more stars than the narrowest level holds, so one payment never jumps over
        // a level. With levels ending at 10 and 20 stars, a pad of 10 paid at 9 stars leads to 19,
        // still level 2.
        for (const auto& [key, pad] : tables.TriggerInfo)
            EXPECT_LE(pad.exp, threshold(level) - threshold(level - 1)) << key;
        // Rows whose Triggerkey names no area have nothing more to check.
        const auto area = EnumNamed<Area>(setting.Triggerkey);
        if (!area) continue;
        EXPECT_EQ(tables.AreaInfo.at(*area), threshold(level - 1));
        // Picks the pads that can be paid while this area and the later ones are still shut. Keys
        // are compared as text, which follows the areas' order because their numbers are padded:
        // for "Area02_Unlock", a pad behind "Area01_Unlock" still counts, one behind
        // "Area03_Unlock" does not.
        const auto needsNoSuchArea = [&](const std::string& key) {
            Keys road = Before(key);
            road.insert(key);
            return std::ranges::none_of(
                road, [&](const std::string& k) { return k.starts_with("Area") && k >= setting.Triggerkey; });
        };
        // Were these stars too few, the area would wait for stars that lie behind itself or behind
        // a later area, and the park would be stuck.
        EXPECT_GE(starsOf(needsNoSuchArea), threshold(level - 1)) << setting.Triggerkey;
    }
    EXPECT_EQ(tables.AreaInfo.size(), Layout().areas.size());
    // Stage 0 has exactly three areas, stages 1 to 3 exactly two, and the later ones two or more.
    EXPECT_TRUE(GetParam() == 0  ? tables.AreaInfo.size() == 3
                : GetParam() < 4 ? tables.AreaInfo.size() == 2
                                 : tables.AreaInfo.size() >= 2);
}

TEST_P(StageRules, EachLevelUpPicturesWhatCouldNotHaveBeenBuiltBefore) {
    const StageSettingData& tables = Tables();
    const auto levelOfStars = [&](int stars) {
        int level = 1;
        // Each row that the stars fill lifts the level by one: with rows ending at 10, 25 and 45,
        // 25 stars fill two rows and give level 3. The cap below matters once the last row is full
        // too, as no level follows it.
        for (const auto& [row, setting] : tables.LevelInfo) level += setting.MaxStarPoint <= stars ? 1 : 0;
        return std::min(level, tables.MaxLevel);
    };
    // The lowest star level at which the pad can be paid: every pad before it paid, and with them their stars and
    // the levels that open their areas.
    const auto earliestLevel = [&](const std::string& key) {
        // The pad's own stars are left out, since Before does not contain the key itself: what
        // counts is the moment before it is paid.
        int stars = 0;
        int level = 1;
        for (const std::string& before : Before(key)) {
            stars += tables.TriggerInfo.at(before).exp;
            for (const auto& [row, setting] : tables.LevelInfo) {
                if (setting.Triggerkey == before && before.starts_with("Area")) level = std::max(level, row);
            }
        }
        // Both conditions have to be met, so the later one decides: stars for level 2 do not help
        // a pad behind an area that opens at level 4.
        return std::max(level, levelOfStars(stars));
    };
    const bool lastPark = GetParam() + 1 == kStageCount;
    const std::vector<std::string> prizes = Layout().prizes;
    ASSERT_EQ(prizes.size(), static_cast<std::size_t>(tables.MaxLevel - 1));
    // No two levels show the same picture: each card tells what its own level brings.
    std::set<std::string> pictured;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The first prize belongs to level 2, the first level that is gained.
        const int level = static_cast<int>(i) + 2;
        SCOPED_TRACE(fmt::format("level {}: {}", level, prizes[i]));
        if (level == tables.MaxLevel && lastPark) {
            // The game is over and nothing comes next: the park's own pride.
            EXPECT_TRUE(tables.TriggerInfo.contains(prizes[i]));
            EXPECT_TRUE(pictured.insert(prizes[i]).second) << "pictured at an earlier level too";
            continue;
        }
        // The picture comes from the next park's own list: its last prize, the one shown there at
        // the top level. A card marked kNextPark before the last level takes the same path.
        if (level == tables.MaxLevel || prizes[i] == kNextPark) {
            // The next park, which only the last level opens.
            ASSERT_FALSE(lastPark);
            const StageLayout next = StageLayout::Load(Stage{GetParam() + 1});
            const std::string pride = next.prizes.back();
            EXPECT_TRUE(GameInfo::StageSettingInfo().at(Stage{GetParam() + 1}).TriggerInfo.contains(pride)) << pride;
            // The prefix keeps this entry apart from a pad of the same name in this park, while
            // two cards for the next park would still collide.
            EXPECT_TRUE(pictured.insert("next park's " + pride).second) << "pictured at an earlier level too";
            // It reads as the new park's only if it is of no ride that the player has had here.
            const std::string model = ModelOf(next, pride);
            EXPECT_TRUE(std::ranges::none_of(Layout().plots, [&](const auto& plot) { return plot.model == model; }))
                << "the next park's " << model << " stands in this park too";
            continue;
        }
        EXPECT_TRUE(pictured.insert(prizes[i]).second) << "pictured at an earlier level too";
        ASSERT_TRUE(tables.TriggerInfo.contains(prizes[i]));
        // The one exception to the rule at the end of the loop, for the level before the last
        // alone. The prize may then be payable one level early, but no earlier.
        if (level + 1 == tables.MaxLevel && earliestLevel(prizes[i]) < level) {
            // Where nothing is first built at the level before the last, its card shows one of the grandest looks still
            // to come, of a facility that no other level shows.
            EXPECT_EQ(earliestLevel(prizes[i]), level - 1);
            const auto facility = [](const std::string& pad) { return pad.substr(0, pad.rfind('_')); };
            // The bound stops short of the last prize. In a park with a successor that card shows
            // the next park, so its key says nothing about a facility here; the models are
            // compared below instead.
            for (std::size_t other = 0; other + 1 < prizes.size(); ++other) {
                if (other != i)
                    EXPECT_NE(facility(prizes[other]), facility(prizes[i])) << "also at level " << other + 2;
            }
            // Nor the ride that the last level shows of the next park.
            if (!lastPark) {
                const StageLayout next = StageLayout::Load(Stage{GetParam() + 1});
                EXPECT_NE(ModelOf(Layout(), prizes[i]), ModelOf(next, next.prizes.back()));
            }
            continue;
        }
        EXPECT_FALSE(prizes[i].starts_with("Area") || prizes[i].find("Worker") != std::string::npos);
        // A prize that becomes payable only at a later level passes too; what fails is one that
        // the player could have built before this level.
        EXPECT_GE(earliestLevel(prizes[i]), level);
    }
}

TEST_P(StageRules, TheFirstWalletBuysTheTicketOfficeAndARide) {
    // The first park has none before it, so the index stays at 0 and the wallet is its own level 1
    // reward. In the others it is the reward for the last level of the park before.
    const auto& earlier = GameInfo::StageSettingInfo().at(Stage{std::max(GetParam() - 1, 0)});
    const int wallet = earlier.LevelInfo.at(GetParam() == 0 ? 1 : earlier.MaxLevel).RewardMoney;
    const auto office = Tables().TriggerInfo.begin();
    const auto ride = std::next(office);
    // The wallet must exceed the sum, not just equal it: costs of 100 and 150 call for at least
    // 251.
    EXPECT_GT(wallet, office->second.cost + ride->second.cost);
    // Until the pad in the second row is paid, no other pad but an area's may be on offer, so the
    // first money cannot go astray on something else.
    for (auto later = std::next(ride); later != Tables().TriggerInfo.end(); ++later) {
        EXPECT_TRUE(later->first.starts_with("Area") || Follows(later->first, ride->first)) << later->first;
    }
}

TEST_P(StageRules, EverythingHasItsOwnGroundInOneArea) {
    const StageLayout layout = Layout();
    std::vector<std::pair<std::string, Outline>> grounds{{"staff room", StaffRoomOutline(layout)}};
    // Things that stand on a single point get a circle of 0.8 m radius as their ground.
    const auto addSpot = [&](std::string name, Vec2 at) {
        grounds.emplace_back(std::move(name), Moved(CircleOutline(0.8f), at));
    };
    for (const auto& plot : layout.plots) grounds.emplace_back(NameOf(plot.key), OutlineOf(plot));
    for (const auto& home : layout.workers) addSpot(NameOf(home.type) + " worker", home.at);
    for (const auto& bin : layout.bins) addSpot("bin", bin.at);
    for (const auto& area : layout.areas) {
        addSpot("area pad", area.pad);
        // Where the sign stands on the pad itself the two share one ground; entered twice, they
        // would be reported as running into each other.
        if (area.sign != area.pad) addSpot("lock sign", area.sign);
    }
    addSpot("plaza boost", layout.plazaBoost);

    const Region water(layout.waters);
    for (const auto& [name, outline] : grounds) {
        std::set<std::size_t> areas;
        std::set<std::string> faults;
        // The outline is drawn in by 0.1 m first, so neighbours that merely touch pass. Only
        // points along the edge are tested, but each ground takes its turn, so one lying wholly
        // inside another is found when the inner one's edge is walked.
        for (const EdgePoint& edge : AlongEdge(Grown(outline, -0.1f), 0.25f)) {
            areas.insert(layout.AreaAt(edge.place));
            if (DistanceTo(layout.boundary, edge.place) > 0) faults.insert("the fence");
            if (water.Touches(edge.place)) faults.insert("water");
            for (const auto& [otherName, other] : grounds) {
                // Compared by address rather than by name, because names repeat: each bin is
                // called "bin", and two of them on one spot must still be found.
                if (&other != &outline && DistanceTo(other, edge.place) < 0) faults.insert(otherName);
            }
        }
        EXPECT_EQ(faults, std::set<std::string>{}) << name << " runs into these";
        EXPECT_EQ(areas.size(), 1U) << name << " lies across the edge of an area";
    }
}

// A sign that says at what star level an area opens is read as about the pad beside it: while another area's pad is
// on offer, no sign of an area still to come stands in sight beside that pad, where it would seem to lock it. Its own
// pad, which shows where it stands, is the nearer by far.
TEST_P(StageRules, ALockSignStandsClearOfEveryOtherAreasPadOnOfferBeforeItLifts) {
    /// Further than the 5.8 m at which a newcomer took a sign for the lock of the pad beside it.
    constexpr float kClear = 7.5f;
    // In Starport the ground round the two pads leaves no room yet. This list may only shrink.
    const std::set<std::string> kStillBeside =
        GetParam() == 6 ? std::set<std::string>{"Area02_Unlock by Area01_Unlock"} : std::set<std::string>{};
    const StageLayout layout = Layout();
    std::set<std::string> beside;
    for (std::size_t sign = 0; sign < layout.areas.size(); ++sign) {
        const StageLayout::Area& own = layout.areas[sign];
        for (std::size_t pad = 0; pad < layout.areas.size(); ++pad) {
            // Layout indices count from 0, while Area counts from 1, with 0 for the ground that is
            // open from the start. Only pads that open at fewer stars are compared: with Area01 at
            // 20 and Area02 at 50, Area02's sign is held against Area01's pad, not the other way
            // round.
            const int opens = Tables().AreaInfo.at(static_cast<Area>(pad + 1));
            if (pad == sign || opens >= Tables().AreaInfo.at(static_cast<Area>(sign + 1))) continue;
            const float apart = glm::distance(own.sign, layout.areas[pad].pad);
            if (apart < kClear) beside.insert(AreaKey(sign + 1) + " by " + AreaKey(pad + 1));
            // Holds for pairs on the list as well: if the other pad is 6 m away, the sign must be
            // less than 3 m from its own.
            EXPECT_LT(glm::distance(own.sign, own.pad) * 2, apart) << AreaKey(sign + 1);
        }
    }
    // Compared for equality, so a listed pair that has come to stand clear fails the test until it
    // is taken off the list.
    EXPECT_EQ(beside, kStillBeside);
}

// The camera looks over a facility at what lies just beyond it, which its roof, frame or tower hides until the player
// is there: no bin stands on that ground, where a newcomer would never see its ring.
TEST_P(StageRules, NoFacilityStandsBetweenTheCameraAndABin) {
    constexpr float kHiddenBeyond = 3;
    const StageLayout layout = Layout();
    // The camera's offset laid on the ground plan and cut to length 1, so that along in the loop
    // below is in metres.
    const Vec2 towardsCamera = Normalized(OnPlan(MainCamera::kOffset));
    for (const Spot& bin : layout.bins) {
        for (const auto& plot : layout.plots) {
            if (plot.key == FacilityKeys::MainPlace) continue;
            // A ride's pads and line lie low in front of its deck.
            const Outline tall =
                plot.model.empty()
                    ? OutlineOf(plot)
                    : Moved(RoundedRectOutline(DeckSize(RideFamilyNamed(plot.model).size), 0), plot.at, plot.yaw);
            // Steps from the bin towards the camera, 0.25 m at a time up to 3 m. A point inside
            // the outline means that the facility stands in front of the bin.
            for (float along = 0; along <= kHiddenBeyond; along += 0.25f) {
                if (DistanceTo(tall, bin.at + towardsCamera * along) < 0) {
                    ADD_FAILURE() << NameOf(plot.key) << " hides the bin at (" << bin.at.x << ", " << bin.at.y << ")";
                    // One report for each facility and bin is enough.
                    break;
                }
            }
        }
    }
}

TEST_P(StageRules, NothingIsOfferedBeforeItsAreaIsOpen) {
    const StageLayout layout = Layout();
    // Ground in area 0 is open from the start. Anywhere else, the pad's road must contain the pad
    // of the area it stands in.
    const auto expectOpen = [&](const std::string& key, Vec2 place) {
        const std::size_t area = layout.AreaAt(place);
        EXPECT_TRUE(area == 0 || Follows(key, AreaKey(area))) << key;
    };
    // One bin is enough, wherever it stands, as long as its ground is open by the time the pad can
    // be paid.
    const auto hasBinBy = [&](const std::string& key) {
        return std::ranges::any_of(layout.bins, [&](const Spot& bin) {
            return layout.AreaAt(bin.at) == 0 || Follows(key, AreaKey(layout.AreaAt(bin.at)));
        });
    };
    std::set<RideKind> kinds;
    for (const auto& plot : layout.plots) {
        if (plot.key == FacilityKeys::MainPlace) continue;
        const std::string key = TriggerKeyOf(plot.key, TriggerType::_Unlock);
        expectOpen(key, plot.at);
        EXPECT_TRUE(hasBinBy(key)) << key;
        // A goods shop also needs the staff room's ground open, not just its own.
        if (key.starts_with("GoodsShop")) expectOpen(key, layout.staffRoom.at);
        if (!plot.model.empty()) kinds.insert(RideFamilyNamed(plot.model).kind);
    }
    EXPECT_EQ(kinds.size(), 4U);
    for (const auto& home : layout.workers) {
        // The layout counts slots from 1 and WorkCount from 0, so slot 1 becomes WorkCount 0.
        expectOpen(TriggerKeyOf({home.type, static_cast<WorkCount>(home.slot - 1)}, TriggerType::Worker_Unlock),
                   home.at);
    }

    // One count for each area, plus one at index 0 for the ground open from the start, which needs
    // at least five pickups; no area may be left without any.
    std::vector<int> pickups(layout.areas.size() + 1);
    for (const Vec2 place : layout.pickups) ++pickups.at(layout.AreaAt(place));
    EXPECT_GE(pickups.front(), 5);
    EXPECT_EQ(std::ranges::count(pickups, 0), 0);
    // The pad at index i opens area i + 1, so it must lie on ground numbered i or lower: the third
    // area's pad may stand in areas 0 to 2, never behind its own edge.
    for (std::size_t i = 0; i < layout.areas.size(); ++i) EXPECT_LE(layout.AreaAt(layout.areas[i].pad), i);
}

TEST_P(StageRules, TheStorageOpensTowardsTheShopsItStocksAndTheWayThereIsShortAndClear) {
    // FindAll below is called without Include::Inactive, so the shops must already stand. The
    // stage is played to select it, completed, and then played again after a relaunch; the
    // references are taken from that last scene.
    Play(StageUnderTest());
    CompleteSelectedStage();
    Relaunch();
    Play();
    const Collider& player = *Player::Instance().GetNode().Get<Collider>();
    // From the player's node to the middle of the body, so that the same body can be set down at
    // any point of the way.
    const Vec3 bodyAboveFeet = player.WorldShape().center - player.GetNode().Position();
    const unsigned mask = Player::Instance().Sibling<NavAgent>()->areaMask;
    const Vec3 pickUp = Flat(CurrentScene().FindAll<GoodsStorageTrigger>().at(0)->GetNode().Position());
    const Shape returns = CurrentScene().FindAll<StorageRetrun>().at(0)->Sibling<Collider>()->WorldShape();

    // Both lengths are in metres, from the storage's pick-up point to the shop's display: along
    // the path, and as a straight line.
    struct Walk {
        std::string shop;
        float walked;
        float straight;
    };
    std::vector<Walk> walks;
    for (const Ref<GoodsShop>& shop : CurrentScene().FindAll<GoodsShop>()) {
        const std::string name = shop->GetNode().Parent()->name;
        const Vec3 display = Flat(shop->shadow->Position());
        const std::vector<Vec3> path = FindNavPath(pickUp, display, mask);
        ASSERT_FALSE(path.empty()) << name;
        // A path that is not empty may still stop short of its goal, so its end is checked as
        // well.
        EXPECT_LT(glm::length(Flat(path.back()) - display), 0.3f) << name;
        float walked = 0;
        bool handsBack = false;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec3 leg = path[i] - path[i - 1];
            walked += glm::length(leg);
            // Sets the body down about every 0.1 m: a leg of 2 m moves t by 0.05. The max keeps a
            // leg of no length from dividing by zero; any leg under 0.1 m is tested at its start
            // alone.
            for (float t = 0; t < 1; t += 0.1f / std::max(glm::length(leg), 0.1f)) {
                Shape body = player.WorldShape();
                body.center = Flat(path[i - 1] + leg * t) + bodyAboveFeet;
                handsBack = handsBack || body.Overlaps(returns);
            }
        }
        // Whoever carries goods over the return pad hands them straight back.
        EXPECT_FALSE(handsBack) << name << ": the way there crosses the return pad";
        walks.push_back({name, walked, glm::length(display - pickUp)});
    }
    // With a single shop, the looser bound for the others would never be tried.
    ASSERT_GE(walks.size(), 2U);
    // The doorway faces the nearest shop, which is stocked first: the walk there is as good as straight. No other shop
    // is reached the long way round the storage.
    const Walk& nearest = *std::ranges::min_element(walks, {}, &Walk::straight);
    for (const Walk& walk : walks) {
        // The nearest shop allows a detour of 0.3 m in all, the others 40 percent: 14 m on foot
        // for 10 m straight. The addresses can be compared because both references point into
        // walks.
        EXPECT_LE(walk.walked, &walk == &nearest ? walk.straight + 0.3f : 1.4f * walk.straight)
            << walk.shop << ": " << walk.walked << " m on foot for " << walk.straight << " m as the crow flies";
        // Puts the measured lengths into the test report, for runs that pass too.
        RecordProperty(walk.shop, fmt::format("{:.2f} m on foot, {:.2f} m straight", walk.walked, walk.straight));
    }
}

TEST_P(StageRules, TheSceneHasOnePadPerRow) {
    Play(StageUnderTest());
    Keys inScene;
    for (const Ref<MoneyTrigger>& pad : CurrentScene().FindAll<MoneyTrigger>(Include::Inactive))
        inScene.insert(pad->_triggerKey);
    // The end pad and all that it depends on, which is the whole table as long as the unlock graph
    // test passes. Inactive pads are searched too, so a row without a pad shows up as well as a
    // pad without a row.
    Keys inTable = Before(kEndTriggerKey);
    inTable.insert(kEndTriggerKey);
    EXPECT_EQ(inScene, inTable);
}

// Runs each test above once for every stage, named after it. GoogleTest accepts only letters,
// digits and underscores in such names, and no two alike.
INSTANTIATE_TEST_SUITE_P(EveryStage, StageRules, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

class LayoutText : public GameTest {};

TEST_F(LayoutText, WholeNumbersThatAreFractionsOrTooLargeAreRefusedNotConverted) {
    const nlohmann::json shipped = nlohmann::json::parse(*ReadAsset("Stages/Stage1.json"));
    // Each call edits a fresh copy, so no change carries over into the next. Only
    // std::out_of_range counts as a refusal; the JSON library's own exceptions do not derive from
    // it and would fail the test.
    const auto parses = [&](const char* pointer, const nlohmann::json& value) {
        nlohmann::json edited = shipped;
        edited[nlohmann::json::json_pointer(pointer)] = value;
        try {
            StageLayout::Parse(edited.dump());
            return true;
        } catch (const std::out_of_range&) {
            return false;
        }
    };
    // The counterpart to the refusals: a whole number in the same place is accepted, so it is the
    // value that gets refused and not the edit.
    EXPECT_TRUE(parses("/staffRoom/yaw", 90));
    EXPECT_FALSE(parses("/staffRoom/yaw", 4.7e68));
    EXPECT_FALSE(parses("/staffRoom/yaw", 1.5));
    // 1e20 is a whole number, but too large even for an unsigned 64-bit integer, which ends near
    // 1.8e19.
    EXPECT_FALSE(parses("/workers/0/slot", 1e20));
    EXPECT_FALSE(parses("/seed", -1));
}

TEST_F(LayoutText, ASeatRidesLitterLiesOnASideItNamesOrIsRefused) {
    nlohmann::json edited = nlohmann::json::parse(*ReadAsset("Stages/Stage1.json"));
    // A reference into edited, so each side written in the loop is part of the next dump.
    nlohmann::json& plot = edited.at("plots").at(0);
    // The names must match exactly: "left" is known, "Left" is not.
    for (const auto& [side, known] : std::vector<std::pair<std::string, bool>>{
             {"left", true}, {"right", true}, {"behind", true}, {"", true}, {"front", false}, {"Left", false}}) {
        plot["litter"] = side;
        if (known) {
            EXPECT_EQ(StageLayout::Parse(edited.dump()).plots.at(0).litter, side);
        } else {
            // An unknown name raises std::invalid_argument, unlike the numbers above, which raise
            // std::out_of_range.
            EXPECT_THROW(StageLayout::Parse(edited.dump()), std::invalid_argument) << side;
        }
    }
}

} // namespace
