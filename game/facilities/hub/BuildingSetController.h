#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// Builds a facility, restores it from its record, raises its level and places its staff.
class BuildingSetController : public engine::Object {
public:
    static constexpr const char* effectKey = "SpeedUp_Effect";
    /// What each level of the snack shop adds to the park's capacity.
    static constexpr int kDinersPerLevel = 2;

    BuildingSetController(Facility& facility, BuildingData& record);

    /// The upgrade pad's completion, called once the new level is applied.
    std::function<void()> onBuildingLvChanged;

    void OnLoad();
    /// Does nothing for a built facility.
    void UnLock(int getexp);
    /// Applies the next level, by way of the variant chooser when it has several models.
    void Upgrade(int getexp, std::function<void()> callback);
    /// Places the staff member if the record says that one is hired, and refreshes the serve pad.
    engine::Task HireStaff(engine::Ref<StaffController> staffController, int getexp, bool cammove);

    /// Has the parts take their riders off the shown model, before a switch.
    void BringVisitor(bool preview);
    /// Has the parts put them on the new one.
    void ReturnVisitor(bool preview);

private:
    void Restore();
    void ShowSavedModel();
    void UseVariant(int index);
    void OpenShop();
    void ApplyAtOnce(int level, int index, int getexp);
    engine::Task ShowUpgradeSelector(int getexp);
    void ShowSpeedUpEffect();
    /// A staff member at their post, still hidden.
    WorkerStaff& PlaceStaff(const StaffController& post);

    Facility& _facility;
    FacilityKeys _facilityKey;
    Building& _building;
    BuildingData& _buildingDatas;
    engine::Ref<StaffController> _staff;
};

} // namespace VELMODEV
