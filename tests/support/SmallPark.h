#pragma once

#include <vector>

#include "content/characters/Cast.h"
#include "content/facilities/Facilities.h"
#include "content/kit/Shapes.h"
#include "content/progression/StageProgression.h"
#include "content/ui/Hud.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavVolume.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/BuildingSetController.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "tests/support/GameTest.h"

/// Stage1 replaced by a lawn with real rigs on it: a ticket office, a bin, a staff room and whichever facilities a
/// test asks for. The tutorial is over, only the ticket office has a pad, and visitors come by themselves.
class SmallPark : public GameTest {
protected:
    using Key = VELMODEV::FacilityKeys;

    static constexpr int kIncome = 10;
    static constexpr int kPremiumIncome = 25;
    /// Where the player is in nobody's way.
    static constexpr engine::Vec3 kAside{-12, 0, -4};
    static constexpr engine::Vec3 kBin{-5, 0, 2};

    /// Every plot that a test can ask for.
    static std::vector<content::FacilityPlot> AllPlots() {
        return {{.key = Key::TicketOffice},
                {.key = Key::KidsRide01, .family = "Rocker", .position = {0, 0, 8}, .runsPerTowel = 0},
                {.key = Key::KidsDropTower01, .family = "Carousel", .position = {9, 0, 5}, .yaw = 90},
                {.key = Key::Rail01, .family = "SlideTower", .position = {-7, 0, 10}},
                {.key = Key::Roller01, .family = "Flume", .position = {0, 0, 17}},
                {.key = Key::Roller02, .family = "BigWheel", .position = {10, 0, 13}, .yaw = 90},
                {.key = Key::SnackShop, .position = {-9, 0, 19}},
                {.key = Key::PhotoZone, .position = {9, 0, -3}, .yaw = 90},
                {.key = Key::GoodsShop_01, .position = {-14, 0, 4}},
                {.key = Key::MainPlace, .position = {9, 0, 21}}};
    }

    /// Plays a park of the ticket office, staffed, and these facilities, all built at level 0.
    void Open(const std::vector<Key>& keys) {
        Plan(keys);
        for (const content::FacilityPlot& plot : plots)
            RecordOf(plot.key) = {.Level = 0, .HireStaff = plot.key != Key::PhotoZone};
        Play();
    }

    /// Lays the park out with nothing built. Change `plots`, the records or the tables, then call Play.
    void Plan(const std::vector<Key>& keys) {
        plots = AllPlots();
        std::erase_if(plots, [&keys](const auto& plot) {
            return plot.key != Key::TicketOffice && std::ranges::count(keys, plot.key) == 0;
        });
        SkipTutorial();
        WriteTables();
        engine::CurrentScene().Register("Stage1", [this](engine::Node& root) { BuildPark(root); });
    }

    static VELMODEV::StageSettingData& Tables() {
        return VELMODEV::GameInfo::StageSettingInfo().at(VELMODEV::Stage::Stage1);
    }
    static VELMODEV::BuildingData& RecordOf(Key key) { return VELMODEV::DataManager::stageData().buildingDatas[key]; }
    static VELMODEV::Building& HubOf(Key key) { return VELMODEV::FacilityManager::Instance().Find(key); }
    static int PileOf(Key key) { return HubOf(key)._moneySpawner->Money; }
    static VELMODEV::Player& ThePlayer() { return VELMODEV::Player::Instance(); }
    static std::vector<engine::Ref<VELMODEV::VisitorUnit>> Visitors() {
        return engine::CurrentScene().FindAll<VELMODEV::VisitorUnit>();
    }

    /// Puts the player somewhere, and lets the triggers notice.
    void StandAt(engine::Vec3 place) {
        ThePlayer().Sibling<engine::NavAgent>()->Warp(engine::Flat(place));
        Run(0.1f);
    }
    void StandOn(const engine::Component& pad) { StandAt(pad.GetNode().Position()); }

    /// Sends a visitor to a facility, whatever it would have chosen.
    static void SendTo(Key key, VELMODEV::VisitorUnit& visitor) {
        visitor.StopMove();
        visitor.navMeshAgent->SetEnabled(true);
        visitor.isTrfMoveStop = false;
        visitor.visit = key;
        visitor.building = HubOf(key);
        HubOf(key).VisitorAccommodate(visitor);
    }
    /// The same with a new visitor who skips the ticket office.
    static VELMODEV::VisitorUnit& SendExtraTo(Key key) {
        VELMODEV::VisitorSpawner& spawner = engine::CurrentScene().FindActive<VELMODEV::VisitorSpawner>();
        engine::Node& extra = spawner.NoActionVisitorSpawn();
        VELMODEV::VisitorUnit& visitor = extra.SetPosition({4, 0, 1}).Get<VELMODEV::VisitorUnit>();
        SendTo(key, visitor);
        return visitor;
    }

    std::vector<content::FacilityPlot> plots;
    /// Adds to the scene, as for worker slots.
    engine::Builder extras;

private:
    void WriteTables() const {
        const std::string root = "TicketOffice_Unlock";
        constexpr int kNever = 100000;
        VELMODEV::StageSettingData& tables = Tables();
        tables.TriggerInfo = {{root, {.triggerKeys = root, .cost = 20}},
                              {"End", {.triggerKeys = "End", .needkey = {root}}}};
        tables.MaxLevel = 2;
        tables.LevelInfo = {{1, {"End", kNever, 0}}, {2, {"End", 2 * kNever, 0}}};
        tables.AreaInfo.clear();
        for (const content::FacilityPlot& plot : plots) {
            tables.FacilityInfo[plot.key] = {.maxLevel = 2,
                                             .income = {kIncome, kIncome, kIncome},
                                             .pr_Income = {kPremiumIncome, kPremiumIncome, kPremiumIncome},
                                             .maintenaceCycle = {kNever, kNever, kNever},
                                             .maxRentalObj = 4};
        }
    }

    void BuildPark(engine::Node& root) const {
        using namespace content;
        const Theme& theme = ThemeOf(0);
        engine::Node& lawn = AddModel(root, "Lawn", Patch(RoundedRectOutline({90, 90}, 1), theme.ground[0]),
                                      engine::kZero, {.castsShadow = false});
        lawn.Add<engine::NavSurface>(engine::Footprint::Box({40, 38}, {-2, 8}));
        lawn.Add<engine::Lighting>(theme.sun);

        AddFacilityManagers(root);
        AddProgression(root, {{{{-20, 0, -9}, {-18, 0, -9}, {-16, 0, -9}, {-14, 0, -9}, {-12, 0, -9}}}});
        AddPlayer(root, kAside);
        AddStageSound(root, AddCameraRig(root).GetNode());
        AddHud(root, theme);
        AddVisitorSpawner(root, {0, 0, -8}, {-3, 0, -8});
        for (const FacilityPlot& plot : plots) AddFacility(root, plot, theme);
        AddStaffRoom(root, {-15, 0, 11}, 0, theme);
        AddBin(root, 1, kBin, theme);
        if (extras) extras(root);
    }
};
