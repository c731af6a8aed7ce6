#pragma once

#include <array>

#include "engine/core/EnumNames.h"

// Saves, tables and trigger keys use both the names and the numbers of these: never rename or reorder a member.
namespace VELMODEV {

namespace Enums {

/// The names of the first seven are scene names and save-file prefixes.
BOOST_DEFINE_ENUM_CLASS(Stage, Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7, End, Stage8);
BOOST_DEFINE_ENUM_CLASS(WorkType, None, Staff, Clean, Repair, Delivery, Serve);
BOOST_DEFINE_ENUM_CLASS(WorkCount, Worker01, Worker02, Worker03);
BOOST_DEFINE_ENUM_CLASS(Upgrade, None, Speed, Power);

} // namespace Enums

using Enums::Stage;
using Enums::Upgrade;
using Enums::WorkCount;
using Enums::WorkType;

/// The stages that can be played, in order.
inline constexpr std::array kStages{Stage::Stage1, Stage::Stage2, Stage::Stage3, Stage::Stage4,
                                    Stage::Stage5, Stage::Stage6, Stage::Stage7};

/// The facility slots of a stage.
BOOST_DEFINE_ENUM_CLASS(FacilityKeys, TicketOffice, KidsRide01, KidsRide02, KidsRide03, KidsRide04, KidsDropTower01,
                        KidsDropTower02, Rail01, Rail02, Roller01, Roller02, Roller03, Roller04, Roller05, Roller06,
                        Roller07, Viking, DropTower, Playground01, SnackShop, PhotoZone, GoodsShop_01, GoodsShop_02,
                        GoodsShop_03, MainPlace, Area, Office);

BOOST_DEFINE_ENUM_CLASS(Area, None, Area01_Unlock, Area02_Unlock, Area03_Unlock);
inline constexpr std::array kAreas{Area::Area01_Unlock, Area::Area02_Unlock, Area::Area03_Unlock};

/// The kinds of pad. Their names end trigger keys.
BOOST_DEFINE_ENUM_CLASS(TriggerType, None, _Unlock, _Lv1, _Lv2, _Staff, Worker_Unlock, Worker_Lv1, Worker_Lv2,
                        Worker_Lv3, Area01_Unlock, Area02_Unlock, Area03_Unlock, End, Area_0);

BOOST_DEFINE_ENUM_CLASS(TutorialOrder, Build_TicketOffice, Build_Attraction01, Visit_Themepark01, Visit_Attraction01,
                        Maintenance_Attraction01, Build_Attraction02, Visit_Themepark02, TutorialEnd_Trigger,
                        TutorialEnd);

BOOST_DEFINE_ENUM_CLASS(VisitorType, Normal, Vip);
BOOST_DEFINE_ENUM_CLASS(RVItemType, None, Money, Speed, Mascot, MainPlaceRV);
/// The phase of the main-plaza boost.
BOOST_DEFINE_ENUM_CLASS(MainPlaceRvList, None, CoolDown, Dollars);
BOOST_DEFINE_ENUM_CLASS(PassTicketCostType, LevelUp, FacilityUp, RV, Mainplace);
BOOST_DEFINE_ENUM_CLASS(GoodsType, Gold, PassTicket, Video);
/// Indexes every per-language list of texts.
BOOST_DEFINE_ENUM_CLASS(Language, _KOR, _ENG);

/// Which income a facility earns. Premium is also the index of the premium model variant.
enum class BuildingProductType { Normal = 0, Premium = 2 };

} // namespace VELMODEV
