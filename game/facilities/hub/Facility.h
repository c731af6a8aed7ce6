#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "game/characters/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// One model of a facility: child `level` of the hub, and child `index` of that.
struct ModelId {
    int level = 0;
    int index = 0;
};

/// The root of a facility. It registers the hub, sees to its record and switches its models.
class Facility : public engine::Component {
public:
    static constexpr engine::Vec3 startSize{1, 0.5f, 1};
    static constexpr engine::Vec3 endSize{1, 1, 1};

    Facility();
    ~Facility() override;

    FacilityKeys _FacilityKey{};
    engine::Ref<Building> _building;
    /// Where the camera looks while the variant chooser is open.
    engine::Ref<engine::Node> _buildingViewPoint;
    engine::Ease Previewcurve = engine::Ease::OutBack;

    engine::Ref<DynamicViewpoint> _dynamicViewpoint;
    engine::Ref<MaintenanceSystem> _maintenanceSystem;
    engine::Ref<FacilityBehindSystem> facilityBehindSys;
    /// The hub's node, parent of the levels.
    engine::Ref<engine::Node> _buildingParentTransform;
    std::unique_ptr<BuildingSetController> _buildingSetController;
    /// The phase of the ride's animation, carried over a model switch.
    float startTime = 0;

    /// Shows a variant of the next level.
    void Preview(int index);
    /// Applies the next level with that variant, and returns the camera to the player.
    engine::Task ConfirmUpgrade(int index, int getexp);
    void Activate_SelectedBuildingWithAnimation(int level, int index, bool isPreView);
    /// Counts one ride towards a breakdown.
    void MaintenanceSystem_Start();

    int VariantCount(int level) const;
    engine::Node& Model(ModelId model) const;
    /// The first shown variant of a level, or the number of variants when none is shown.
    int GetCurrentModelingIndex(int level) const;
    /// The model that the record names; level -1 while the facility is locked.
    ModelId SavedModel() const;
    /// The model on view, which runs ahead of the record while the player chooses an upgrade.
    ModelId ShownModel() const;
    /// The model that a switch concerns: that of the saved level or, in a preview, of the next.
    ModelId SwitchingModel(bool preview) const;
    /// Aims the camera at a model, where the facility has a viewpoint for each.
    void LookAtModel(ModelId model);
    /// Grows a node from `startSize`.
    void PopIn(engine::Node& node) const;

private:
    void OnCreate() override;
    void OnStart() override;

    void GrowCapacity(int level);
    void ReportMissingParts() const;
};

} // namespace VELMODEV
