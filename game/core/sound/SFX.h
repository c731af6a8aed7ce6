#pragma once

#include "engine/core/EnumNames.h"
#include "game/core/Fwd.h"

// A member's name is the name of its clip's file.
namespace VELMODEV::Sound {

BOOST_DEFINE_ENUM_CLASS(SFX, CleaningCompleteSE, SE_Btn_Basic, SE_Btn_Cancel, SE_Btn_Open, SE_Build, SE_CashRegister,
                        SE_CashRegister_v3, SE_CollectMoney, SE_CollectTube, SE_Door_v2, SE_DoorClose_v1,
                        SE_GoodsCashRegister, SE_LevelUp, SE_Local_Unlock, SE_Map_Intro_v1, SE_Map_Outro_v1,
                        SE_PhotoZoneSound, SE_SpendMoney_v2, SE_StarArrived_v1, SE_StarArrived_v2, SE_TowelThrow,
                        SE_Upgrade, SE_Upgrade_2, SE_UpgradePreviewSelect, SE_UpgradeSuccess, SE_GrandOpening);

/// One track per stage, of the same value.
BOOST_DEFINE_ENUM_CLASS(BGM, BGM_1Stage, BGM_2Stage, BGM_3Stage, BGM_4Stage, BGM_5Stage, BGM_6Stage, BGM_7Stage);

} // namespace VELMODEV::Sound
