#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace content {

/// Coloured triangles on the workbench. Shapes make them, each method answers a changed copy, and + joins them:
///
///     Model lamp = Cylinder(0.06f, 1.6f, theme.metal) + Sphere(0.2f, theme.lamp).Glowing().At(0, 1.7f, 0);
///     AddModel(parent, "Lamps", lamp.At(0, 0, 2).Around(6));
class Model {
public:
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Model& operator+=(const Model& other);
    friend Model operator+(Model a, const Model& b) { return std::move(a += b); }

    /// Moved by an offset.
    [[nodiscard]] Model At(engine::Vec3 offset) const;
    [[nodiscard]] Model At(float x, float y, float z) const { return At({x, y, z}); }
    [[nodiscard]] Model Up(float y) const { return At(0, y, 0); }
    /// Turned about the origin, in degrees. Pitch tips the top towards +z, yaw turns +z towards +x, roll tips the top
    /// towards -x.
    [[nodiscard]] Model Turned(engine::Quat rotation) const;
    [[nodiscard]] Model Pitch(float degrees) const { return Turned(engine::Euler(degrees, 0, 0)); }
    [[nodiscard]] Model Yaw(float degrees) const { return Turned(engine::Euler(0, degrees, 0)); }
    [[nodiscard]] Model Roll(float degrees) const { return Turned(engine::Euler(0, 0, degrees)); }
    /// A negative factor flips it.
    [[nodiscard]] Model Scaled(engine::Vec3 factors) const;
    [[nodiscard]] Model Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
    [[nodiscard]] Model Scaled(float factor) const { return Scaled(engine::Vec3{factor}); }

    /// Itself and its mirror image across x = 0, or z = 0.
    [[nodiscard]] Model MirroredX() const { return *this + Scaled(-1, 1, 1); }
    [[nodiscard]] Model MirroredZ() const { return *this + Scaled(1, 1, -1); }
    /// Copies spread evenly about the y axis.
    [[nodiscard]] Model Around(int count) const;
    /// Copies one step apart, centred on the origin.
    [[nodiscard]] Model Row(int count, engine::Vec3 step) const;

    [[nodiscard]] Model Painted(engine::Color color) const;
    /// Shaded from one colour at its foot to another at its top.
    [[nodiscard]] Model Graded(engine::Color bottom, engine::Color top) const;
    [[nodiscard]] Model Glowing(float amount = 1) const;
    [[nodiscard]] Model Glossy(float amount = 1) const;
    /// Flat-shaded, for rocks and gems.
    [[nodiscard]] Model Faceted() const;
    /// Dented by up to `amount`; the same seed gives the same dents.
    [[nodiscard]] Model Lumpy(float amount, int seed) const;

    bool Empty() const { return indices.empty(); }
    engine::Bounds GetBounds() const;
    engine::MeshPtr ToMesh() const { return engine::Mesh::Create(vertices, indices); }
};

/// `make(i)` for each i below `count`, spread evenly about the y axis.
Model Around(int count, const std::function<Model(int)>& make);
/// `make(i)` at each point, its +z turned along the ground towards the next.
Model Along(std::span<const engine::Vec3> points, const std::function<Model(int)>& make);

/// A new child that shows a model.
engine::Node& AddModel(engine::Node& parent, std::string name, const Model& model,
                       engine::Vec3 localPosition = engine::kZero, engine::Material material = {});
engine::Node& AddModel(engine::Node& parent, std::string name, engine::MeshPtr mesh,
                       engine::Vec3 localPosition = engine::kZero, engine::Material material = {});

/// The run's one mesh of that name, made on first use. For what is shown many times, which then draws as one batch.
engine::MeshPtr SharedMesh(const std::string& name, const std::function<Model()>& make);

/// Gives its node's renderer the mesh of that name (SharedMesh) while the node is shown, and takes it back when the
/// node is hidden. For a look that an instance kept for the whole run carries for one park of several: hidden, it holds
/// nothing, so that the park's mesh goes with the park and a later park makes again what it shows.
class SharedMeshWhileShown final : public engine::Component {
public:
    SharedMeshWhileShown(std::string name, std::function<Model()> make)
        : name(std::move(name)), make(std::move(make)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string name;
    std::function<Model()> make;
};

/// A new hidden child that shows the mesh of that name while it is shown (SharedMeshWhileShown).
engine::Node& AddLookWhileShown(engine::Node& parent, std::string name, const std::string& meshName,
                                std::function<Model()> make);

} // namespace content
