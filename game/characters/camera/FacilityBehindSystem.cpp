/*
 * Keeps, for one facility, the list of see-through renderers that fade when it hides the player.
 * Enabled systems enrol in a per-run roster, which the camera's transparency controller searches
 * when its rays find nothing to fade. Init must come first, since the later steps read the
 * facility and box it stores. OnClear then refills the list from whichever model GetModeling
 * picks.
 */
#include "game/characters/camera/FacilityBehindSystem.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/save/StageData.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/progression/pads/TriggerManager.h"

using namespace engine;

namespace VELMODEV {

void FacilityBehindSystem::Init(Facility& owner) {
    facility = owner;
    col = Sibling<BoxCollider>();
    col->isTrigger = true;
    for (const Ref<FacilityBehindSubSystem>& subSystem : subSystems) subSystem->Init(*this, owner);
}

void FacilityBehindSystem::OnEnable() { PerRun<Roster<FacilityBehindSystem>>().Add(*this); }
void FacilityBehindSystem::OnDisable() { PerRun<Roster<FacilityBehindSystem>>().Remove(*this); }

// Fills the list early, and only once, if a staff, level-one or level-two pad of this facility is
// on show.
void FacilityBehindSystem::OnStart() {
    if (!cameraMove) return;
    const auto& padsOnShow = TriggerManager::Instance()._triggerSaveData._savetriggerdata;
    for (const TriggerType step : {TriggerType::_Staff, TriggerType::_Lv1, TriggerType::_Lv2}) {
        if (padsOnShow.contains(TriggerKeyOf(facility->_FacilityKey, step))) return OnClear();
    }
}

// Empties the list in place, as the fader shares it; an unbuilt facility leaves it empty.
void FacilityBehindSystem::OnClear() {
    meshes->clear();
    if (const Ref<Node> model = GetModeling()) FindMeshRenderers(*model);
}

void FacilityBehindSystem::ColSizeUp() {
    const int level = facility->_building->_buildingData->Level;
    // A non-empty list needs an entry for each level reached: with three sizes, level 2 takes the
    // last and level 3 makes at() throw.
    if (!levelColSizes.empty() && level >= 0) col->size = levelColSizes.at(static_cast<std::size_t>(level));
}

Ref<Node> FacilityBehindSystem::GetModeling() const {
    constexpr int kLandmarkChild = 2;
    const BuildingData& record = *facility->_building->_buildingData;
    if (record.Islocked()) return nullptr;
    if (facility->_FacilityKey == FacilityKeys::MainPlace) return facility->GetNode().Child(kLandmarkChild).Child(0);
    // A save may name a level or a variant that this facility's models lack: then there is nothing of it to fade.
    const Node& levels = facility->_building->GetNode();
    if (record.Level < 0 || record.Level >= levels.ChildCount()) return nullptr;
    // Level 1 with ModelingIndex 0 gives the first child of the second level node.
    const Node& variants = levels.Child(record.Level);
    if (record.ModelingIndex < 0 || record.ModelingIndex >= variants.ChildCount()) return nullptr;
    return variants.Child(record.ModelingIndex);
}

// Goes depth first, adding descendants before their parent, and passes over the root's own
// renderer. The order matters: the controller tells facilities apart by the first entry.
void FacilityBehindSystem::FindMeshRenderers(const Node& root) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        const Node& child = root.Child(i);
        FindMeshRenderers(child);
        const Ref<MeshRenderer> renderer = child.Get<MeshRenderer>();
        if (renderer && std::ranges::count(shaderName, renderer->material.shader) > 0 &&
            renderer->material.renderQueue == kTransparentQueue) {
            meshes->push_back(renderer);
        }
    }
}

void FacilityBehindSubSystem::Init(FacilityBehindSystem& system, Facility& owner) {
    facilityBehindSystem = system;
    facility = owner;
}

} // namespace VELMODEV
