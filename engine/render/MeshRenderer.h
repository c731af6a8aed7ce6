#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows a mesh at its node's pose. Small meshes are batched, so a model may be many nodes.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {}) : mesh(std::move(mesh)), material(material) {}

    MeshPtr mesh;
    Material material;

    /// Just the node's position when there is no mesh.
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Its node, and everything below it, is also drawn see-through where something else hides it from the camera, so that
/// the one the player steers is never lost behind a tree or a crowd.
class ShowThrough : public Component {
public:
    /// Parts below it that are drawn only as usual, such as what it carries.
    std::vector<Ref<Node>> leftOut;

    bool Shows(const Node& part) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The enabled renderers with a mesh on a node and on its descendants that are switched on. The node may be hidden.
std::vector<MeshRenderer*> RenderersUnder(const Node& root);

} // namespace engine
