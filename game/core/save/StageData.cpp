/*
 * Raises levels in a stage's saved record. An office upgrade is saved at once, while a building's
 * new level is only in memory until something saves the stage.
 */
#include "game/core/save/StageData.h"

#include <algorithm>

#include "game/core/save/DataManager.h"

namespace VELMODEV {

void BuildingData::LevelUp(int modelIndex) {
    // The first call takes -1 to 0, which counts as built. At 2 the level stays 2, but the model
    // still changes.
    Level = std::clamp(Level + 1, 0, kTopLevel);
    ModelingIndex = modelIndex;
}

int UpgradeOfficeData::GetLevel(Enums::Upgrade upgrade) const {
    if (upgrade == Enums::Upgrade::Power) return Power;
    return upgrade == Enums::Upgrade::Speed ? Speed : 0;
}

void UpgradeOfficeData::Upgrade(Enums::Upgrade upgrade) {
    if (upgrade == Enums::Upgrade::Power) ++Power;
    if (upgrade == Enums::Upgrade::Speed) ++Speed;
    DataManager::SaveStage_Data();
}

} // namespace VELMODEV
