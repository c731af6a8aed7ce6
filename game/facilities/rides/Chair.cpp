/*
 * Keeps the towels dropped on a facility and shows it as idle or dirty by whether the list of them
 * is empty. A drop first takes the towel's colour from the building's current model, then adds the
 * towel to the list, and a pick-up removes it again.
 */
#include "game/facilities/rides/Chair.h"

#include "engine/render/MeshRenderer.h"
#include "game/characters/carrying/Trashes.h"
#include "game/core/save/StageData.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/rides/Rider.h"

using namespace engine;

namespace VELMODEV {

void Chair::OnCreate() { building = Sibling<Building>(); }

void Chair::CreateTrash(Vec3 pos) {
    towelModel = static_cast<TowelColor>(building->_buildingData->ModelingIndex);
    CreateTowel(pos);
    DirtyCheck();
}

void Chair::CreateTowel(Vec3 /*pos*/) {
    const Ref<Trashes> towel = DropTowel(towelkey, trashPoint, GetNode().Position());
    // With no towel dropped the list stays as it was, and the DirtyCheck that follows in
    // CreateTrash still sets the look that fits it.
    if (!towel) return;
    towel->GetNode().SetRotation(kNoRotation);
    towel->_meshRenderer.at(IntOf(TrashType::Trash))->material = OneOf(IntOf(towelModel), towel1, towel2, towel3);
    towel->ResetTrash(nullptr, this, nullptr);
    towels.push_back(towel);
}

void Chair::GetTrash(Trashes& towel) {
    // Erase returns 0 for a towel not in the list, so a repeated or stray call leaves the
    // animation alone.
    if (std::erase(towels, &towel) > 0 && towels.empty()) DirtyCheck();
}

void Chair::DirtyCheck() {
    building->_buildingAnimController->SetAnim(towels.empty() ? BuildingAnimState::Idle : BuildingAnimState::Dirty);
}

void Chair::ChairDirtyClear() {
    building->isNeedClear = false;
    ReturnAllToPool(towels);
}

} // namespace VELMODEV
