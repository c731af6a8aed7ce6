#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
} // namespace engine

namespace VELMODEV {

using MeshList = std::vector<engine::Ref<engine::MeshRenderer>>;

/// The box by which the camera's ray learns that a facility hides the player, and the meshes that then fade.
/// It belongs on the layer "Occluder".
class FacilityBehindSystem : public engine::Component {
public:
    /// The see-through renderers of the model shown at the last OnClear. It stays one list, which OnClear refills:
    /// whoever fades the facility holds on to it.
    const std::shared_ptr<MeshList> meshes = std::make_shared<MeshList>();
    engine::Ref<Facility> facility;
    /// The shaders whose see-through materials may fade. Every facility model is drawn with the one toon shader, with
    /// or without its ink outline.
    std::vector<std::string_view> shaderName{engine::kToonShader};
    bool cameraMove = false;
    /// The box's size at each level; empty to leave it alone.
    std::vector<engine::Vec3> levelColSizes;
    std::vector<engine::Ref<FacilityBehindSubSystem>> subSystems;

    void Init(Facility& owner);
    /// Rebuilds `meshes`.
    void OnClear();
    void ColSizeUp();
    /// The model now shown; none while the facility is not built.
    engine::Ref<engine::Node> GetModeling() const;
    void FindMeshRenderers(const engine::Node& root);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    engine::Ref<engine::BoxCollider> col;
};

/// A further box of the same facility.
class FacilityBehindSubSystem : public engine::Component {
public:
    engine::Ref<FacilityBehindSystem> facilityBehindSystem;
    engine::Ref<Facility> facility;

    void Init(FacilityBehindSystem& system, Facility& owner);
};

} // namespace VELMODEV
