/*
 * Declares the facility types by name, so that headers can refer to them without including their
 * definitions.
 */
#pragma once

namespace VELMODEV {

class Attraction_Type1;
class Attraction_Type2;
class Attraction_Type2_animcontroll;
class Attraction_Type2_MultiVisitor;
class Attraction_Type3;
class Attraction_Type3_AnimControll;
class Attraction_Type4;
class Building;
class BuildingAnimController;
class BuildingMoneySpawner;
class BuildingOperatingTimer;
class BuildingSetController;
class Chair;
class DynamicViewpoint;
class Facility;
class FacilityManager;
class Goods;
class GoodsBox;
class GoodsShop;
class MaintenanceManager;
class MaintenanceSystem;
class MaintenanceTrigger;
class OnTriggerEndBox;
class OnTriggerStartBox;
class PhotoZone;
class ServeTrigger;
class SnackShop;
class SnackShopTable;
class StaffController;
class StaffRoom;
class TrashBox;
class TrashManager;
class WorkerManager;

// The underlying type must match the one in TrashType.h; with it given, the enum can be passed by
// value from here on.
enum class TrashType : int;

namespace Component {
class GoodsStorageTrigger;
}
using Component::GoodsStorageTrigger;

} // namespace VELMODEV
