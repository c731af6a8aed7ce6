/*
 * Enters mesh renderers and show-through markers in rosters of the run while they are enabled, so
 * that drawing can walk them without searching the scene. It also gathers the renderers below one
 * node, by recursion, for whoever needs a single model.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A child that is switched off takes its whole branch with it. The node the walk starts from is
// not tested itself.
void Collect(const Node& node, std::vector<MeshRenderer*>& found) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* renderer = dynamic_cast<MeshRenderer*>(&node.ComponentAt(i));
        if (renderer && renderer->IsEnabled() && renderer->mesh) found.push_back(renderer);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf()) Collect(node.Child(i), found);
    }
}

} // namespace

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(GetNode().WorldMatrix());
}

void MeshRenderer::OnEnable() { PerRun<Roster<MeshRenderer>>().Add(*this); }
void MeshRenderer::OnDisable() { PerRun<Roster<MeshRenderer>>().Remove(*this); }

bool ShowThrough::Shows(const Node& part) const {
    // An entry that refers to no node is passed over, and with an empty list every part shows.
    return std::ranges::none_of(leftOut, [&part](const Ref<Node>& out) { return out && part.IsUnder(*out); });
}

void ShowThrough::OnEnable() { PerRun<Roster<ShowThrough>>().Add(*this); }
void ShowThrough::OnDisable() { PerRun<Roster<ShowThrough>>().Remove(*this); }

std::vector<MeshRenderer*> RenderersUnder(const Node& root) {
    std::vector<MeshRenderer*> found;
    Collect(root, found);
    return found;
}

} // namespace engine
