#pragma once

#include <filesystem>

#include <fmt/core.h>

#include "engine/storage/Base64.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/LocalDatabase.h"
#include "tests/support/EngineTest.h"

/// The shipped tables that all stages share, with one small park in place of every stage's own. No scene is loaded.
class SmallTables : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::copy(options.assetFolder + "/StageData", assets.Path() + "/StageData");
        options.assetFolder = assets.Path();
        for (const VELMODEV::Stage stage : VELMODEV::kStages) {
            WriteTable(engine::NameOf(stage) + "_TriggerInfo", Pads());
            WriteTable(engine::NameOf(stage) + "_FacilityInfo", kFacilities);
        }
        Relaunch();
    }

    void WriteTable(const std::string& name, const std::string& content) const {
        engine::Disk().Write(TableFile(name), content, engine::Durability::Process);
    }
    std::string TableFile(const std::string& name) const { return assets.Path() + "/StageData/" + name + ".csv"; }

    /// Launches again and loads the tables and the saves.
    void Boot() {
        Relaunch();
        VELMODEV::DataManager::Instance();
    }
    static std::string SavedJson(const std::string& key) {
        return engine::DecodeBase64(engine::Files().Read(VELMODEV::LocalDatabase::PathOfKey(key)).value()).value();
    }

private:
    static constexpr const char* kFacilities =
        "Id,FacilityKey,MaxLevel,MaxRentalObj,Lv0_MaxVisitor,Lv0_Income,Lv0_MaintenanceCycle,Lv1_MaxVisitor,Lv1_Income,"
        "Lv1_Pr_Income,Lv1_MaintenanceCycle\n"
        "0,TicketOffice,0,0,15,2,0\n"
        "1,Roller01,1,0,4,5,30,6,8,12,40\n"
        "2,GoodsShop_01,0,6,3,9,0\n"
        "3,MainPlace,0,0,0,0,0\n"
        "4,Zoo\n";

    /// Level 2 comes with 4 star points and opens the area; level 3 comes with 10. The rows that define no level leave
    /// their reward cells blank, as those are not read.
    static std::string Pads() {
        std::string table =
            "Id,TriggerKey,Cost,Exp,Level,MaxStarPoint,RewardMoney,LimitStarPoint,NeedTriggerKey1,"
            "NeedTriggerKey2,isCamMove,isOnlyArrow";
        std::string unusedCells = ",tRUE,no";
        for (int column = 3; column <= 8; ++column) {
            table += fmt::format(",NeedTriggerKey{}", column);
            unusedCells += ",null";
        }
        for (const char* row :
             {"0,TicketOffice_Unlock,10,1,1,4,100,0,null,null", "1,Roller01_Unlock,20,1,0,,,0,TicketOffice_Unlock,null",
              "2,Clean01Worker_Unlock,30,1,0,,,0,Roller01_Unlock,null",
              "3,Clean01Worker_Lv1,40,1,0,,,0,Clean01Worker_Unlock,null", "4,Area01_Unlock,50,5,2,10,200,4,null,null",
              "5,Roller01_Lv1,60,1,0,,,0,Roller01_Unlock,null",
              "6,GoodsShop_01_Unlock,70,1,3,20,300,0,Area01_Unlock,Roller01_Lv1",
              "7,End,80,0,0,,,0,GoodsShop_01_Unlock,Clean01Worker_Lv1"}) {
            table += '\n' + (row + unusedCells);
        }
        return table + '\n';
    }

    platform::TemporaryFolder assets;
};
