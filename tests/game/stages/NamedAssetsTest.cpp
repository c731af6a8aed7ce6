// The game asks for its templates, sprites and sounds by name, and a missing sprite would only show as a blank.
#include "content/kit/Theme.h"
#include "engine/audio/AudioClip.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/core/sound/SFX.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

using Names = std::vector<std::string>;

// Each test runs inside a started stage, because the names it gathers come from that stage's
// tables and from the facilities standing in its park.
class NamedAssets : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play(Stage{GetParam()});
    }

    // The parameter counts stages from 0 while the asset names count from 1, so parameter 0 looks
    // for "Mascot_Worker_st1".
    static int StageNumber() { return GetParam() + 1; }

    // Works the sprite names out from the keys of the stage's pad table, so a pad added there is
    // checked without touching this test. The stage must already be playing, since the variant
    // counts come from its facilities.
    static Names PadPictures() {
        Names names;
        for (const auto& [key, row] : GameInfo::SelectedStageSetting().TriggerInfo) {
            const auto [facility, worker, kind] = ReadTriggerKey(key);
            // A worker's pad is pictured by the kind of work, not by its own key, so workers of
            // one kind give the same name again, which only repeats a lookup.
            if (worker)
                names.push_back(NameOf(worker->workType) +
                                (key.ends_with("Unlock") ? "Worker_Unlock" : "Worker_Upgrade"));
            // Worker pads are done by now, and pads without a facility or with an "Area" key add
            // no name.
            if (worker || !facility || key.starts_with("Area")) continue;
            // Outside the two level kinds, the key itself is the sprite's name.
            if (kind != TriggerType::_Lv1 && kind != TriggerType::_Lv2) {
                names.push_back(key);
                continue;
            }
            names.push_back(NameOf(*facility) + "_Upgrade");
            const int level = kind == TriggerType::_Lv1 ? 1 : 2;
            const int variants = FacilityManager::Instance().Find(*facility)->_facility->VariantCount(level);
            // A single variant leaves nothing to choose, so the loop adds no names then. With 3
            // variants at level 2 it adds the facility's names ending in "_Lv02_1", "_Lv02_2" and
            // "_Lv02_3".
            for (int variant = 1; variants > 1 && variant <= variants; ++variant) {
                names.push_back(fmt::format("UpgradeSelect_{}_Lv0{}_{}", NameOf(*facility), level, variant));
            }
        }
        return names;
    }
};

// The fixed names are joined by those the tables give for skins and workers.
TEST_P(NamedAssets, EveryTemplateCanBeTakenFromThePool) {
    Names names{"Buff",
                "CleanWorker",
                "CompleteEffect",
                "DeliveryWorker",
                "Goods",
                "ItemDust",
                "MascotVisitor",
                "MascotWorker",
                "Money",
                "MoneyTxt",
                "MoveStar",
                "OfficeCell",
                "RepairWorker",
                "RV_Item",
                "ServeWorker",
                "SoundPlayer",
                "SpeedUp_Effect",
                "StageSelector",
                "TargetArrow",
                "Trash",
                "TriggerMoney",
                "UI_FacilityUpgrade",
                "UI_LevelUp",
                "UI_Map",
                "UI_Money",
                "UI_RVPopUp",
                "UI_Settings",
                "UI_SNSPopUp",
                "UI_UpgradeOffice",
                "UIMessege",
                "UIScription",
                "UIShop",
                "UIShopContents",
                "UISkinShopSkill",
                "Visitor",
                "Wand",
                "Worker",
                "WorkerUpgradeParticle"};
    names.push_back(fmt::format("Mascot_Worker_st{}", StageNumber()));
    const StageSettingData& tables = GameInfo::SelectedStageSetting();
    for (const auto* skins : {&tables.VisitorNormalSkinData, &tables.VisitorVipSkinData}) {
        // An empty table would let the loop below pass without checking a single skin.
        EXPECT_FALSE(skins->empty());
        for (const VisitorSkinData& skin : *skins) names.push_back(skin.skinCode);
    }
    for (const auto& [id, skin] : GameInfo::skinPackageDatas()) names.push_back(skin.skinCode);
    // A worker has one model per stage, indexed from 0 by the parameter itself; a list too short
    // for this stage throws and fails the test.
    for (const auto& [id, worker] : GameInfo::workerStatDatas()) names.push_back(worker.modelings.at(GetParam()));

    // An expectation rather than an assertion, so one run reports every missing template by name.
    for (const std::string& name : names) EXPECT_NO_THROW(ObjectPool::Instance().GetObjectFromPool(name)) << name;
}

TEST_P(NamedAssets, EverySpriteIsInTheCache) {
    Names names{"AD_Icon",
                "AD_Icon_Gray",
                "Angry_Emoji",
                "Bored_Emoji",
                "Camera_Emoji",
                "Excited_Emoji",
                "Excited_Emoji2",
                "Excuse-speech bubble-Casher",
                "Gray_Btn",
                "Happy_Emoji",
                "Hungry_Emoji",
                "Icon_Camera",
                "Icon_CostMoney",
                "Icon_Counter",
                "Icon_Ticket",
                "Mascot_Worker_Emoji",
                "No_Seat",
                "Purple_Btn",
                "Rv_Popup_Bg_Blue",
                "Rv_Popup_Bg_Sky",
                "Scared_Emoji",
                "Served_Emoji",
                "Ticket_Icon",
                "Ticket_Icon_Gray",
                "Ui_Main_AD",
                "Ui_Main_AD_Black",
                "UI_Mascot_Timer_Full",
                "UI_Rv_Ride_Timer_black",
                "UI_Rv_Ride_Timer_Full",
                "UI_Rv_Ride_Timer_Full-1",
                "UI_System_Repair",
                "UI_Ticket_Icon",
                "Upgrade_MoneyIcon",
                "Upgrade_PowerImage",
                "Upgrade_SpeedImage",
                "UpgradeSelect_Coin_Box_Blue",
                "UpgradeSelect_Coin_Box_Purple"};
    for (const char* money : {"UI_Money_Icon", "Dollars", "Money", "Money2"})
        names.push_back(fmt::format("{}_st{}", money, StageNumber()));
    names.push_back(fmt::format("Mascot{}_Image", StageNumber()));
    // Only the icons of speed and mascot items are looked up here.
    for (const auto& [name, item] : GameInfo::RvItemSetting()) {
        if (item.rvType == RVItemType::Speed || item.rvType == RVItemType::Mascot) names.push_back(item.icon);
    }
    for (const auto& [id, skin] : GameInfo::skinPackageDatas()) names.push_back(skin.icon);
    // Starts at 2 because no level leads up to the first; a MaxLevel of 4 asks for levels 2, 3 and
    // 4.
    for (int level = 2; level <= GameInfo::SelectedStageSetting().MaxLevel; ++level)
        names.push_back(fmt::format("NextAttraction_Level{}", level));
    for (std::string& name : PadPictures()) names.push_back(std::move(name));

    for (const std::string& name : names) EXPECT_TRUE(ResourcesPoolingManager::Instance().GetSprite(name)) << name;
}

// File names are built from enumerator names, so renaming an enumerator means renaming its file
// too.
TEST_P(NamedAssets, EveryEffectAndTheStagesMusicLoad) {
    for (const auto& effect : EnumeratorsOf<SFX>()) {
        EXPECT_TRUE(AudioClip::Load(fmt::format("Assets/08.Audio/SFX/{}.wav", effect.name))) << effect.name;
    }
    // The stage's index is cast straight to BGM, so those enumerators must keep the order of the
    // stages.
    EXPECT_TRUE(AudioClip::Load(fmt::format("Assets/08.Audio/BGM/{}.ogg", NameOf(BGM{GetParam()}))));
}

// The range leaves out its upper end, so parameters run from 0 to kStageCount - 1, and each case
// is named after its stage.
INSTANTIATE_TEST_SUITE_P(EveryStage, NamedAssets, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
