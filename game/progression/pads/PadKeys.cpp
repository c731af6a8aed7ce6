/*
 * Converts between areas and the pads that open them, and reads from the stage save whether a
 * facility has what a pad sells.
 */
#include "game/progression/pads/PadKeys.h"

#include "engine/core/EnumNames.h"
#include "game/core/save/DataManager.h"

namespace VELMODEV {

using namespace engine;

namespace {

// One difference serves for each area only while both enums list the areas in the same order and
// without gaps.
constexpr int kAreaPadOffset = IntOf(TriggerType::Area01_Unlock) - IntOf(Area::Area01_Unlock);

} // namespace

Area AreaOf(TriggerType pad) { return static_cast<Area>(IntOf(pad) - kAreaPadOffset); }

TriggerType PadOf(Area area) { return static_cast<TriggerType>(IntOf(area) + kAreaPadOffset); }

bool HasBought(FacilityKeys facility, TriggerType type) {
    const auto& records = DataManager::stageData().buildingDatas;
    if (!records.contains(facility)) return false;

    const BuildingData& record = records.at(facility);
    switch (type) {
        case TriggerType::_Unlock: return !record.Islocked();
        // A facility at level 2 has bought the first upgrade too, hence no test for equality.
        case TriggerType::_Lv1: return record.Level >= 1;
        case TriggerType::_Lv2: return record.Level >= 2;
        case TriggerType::_Staff: return record.HireStaff;
        default: return false;
    }
}

} // namespace VELMODEV
