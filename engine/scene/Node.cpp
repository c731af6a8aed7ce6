/*
 * Keeps the scene's tree, in which a node owns its children and components and derives its
 * activity and world pose from its own settings and its ancestors'. Activity is pushed down:
 * RefreshActivity changes the flags of a subtree, then has the affected components reconcile.
 * Poses are pulled: a setter only marks the subtree stale, and the next read recomputes matrix and
 * rotation, ancestors first. Moving a node hands its owning pointer from one child list to
 * another, while Destroy only queues it with the current scene.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// Division in which an axis of scale zero takes the fallback.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-8f) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

} // namespace

Node& Node::Create(std::string name, const Builder& build) {
    return CurrentScene().Root().AddChild(std::move(name), build);
}

Node& Node::AddChild(std::string childName, Vec3 position) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Set directly, without RefreshActivity, as a new node has no components to call back.
    child.active = active;
    child.localPosition = position;
    return child;
}

Node& Node::AddChild(std::string childName, const Builder& build) {
    Node& child = AddChild(std::move(childName));
    try {
        child.Fill(build);
    } catch (...) {
        // underConstruction is still set here, so the half-built node stays inactive while it
        // waits to be destroyed.
        child.Destroy();
        throw;
    }
    return child;
}

void Node::Fill(const Builder& build) {
    if (!build) return;
    // With the node inactive, Adopt creates and enables nothing during build, and children added
    // there start inactive too. RefreshActivity then wakes the whole tree at once.
    active = false;
    underConstruction = true;
    build(*this);
    underConstruction = false;
    RefreshActivity();
}

void Node::Destroy() { CurrentScene().doomedNodes.emplace_back(this); }

void Node::KeepAcrossScenes() { MoveUnder(CurrentScene().PersistentRoot(), true); }

// A top-level node hangs from a root, which has no parent itself, so this keeps the root out of
// sight.
Ref<Node> Node::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Node::SetParent(const Ref<Node>& newParent) { MoveUnder(newParent ? *newParent : CurrentScene().Root(), true); }

void Node::SetParentKeepLocal(const Ref<Node>& newParent) {
    MoveUnder(newParent ? *newParent : CurrentScene().Root(), false);
}

void Node::MoveUnder(Node& newParent, bool keepWorldPose) {
    // Checked before anything changes: a root has no list to be taken from, and a node put under
    // its own descendant would end up owning itself.
    if (!parent || newParent.IsUnder(*this)) throw std::logic_error(name + " cannot go under " + newParent.name);
    if (keepWorldPose && &newParent != parent) {
        // Position() leaves the old pose cached, and writing localPosition here does not mark it
        // stale, so Rotation() below still gives the old world rotation. Calling SetLocalPosition
        // instead would break that.
        localPosition = newParent.ToLocal(Position());
        localRotation = glm::normalize(glm::conjugate(newParent.Rotation()) * Rotation());
        // A world scale of 6 under a parent of scale 2 becomes 3; where the new parent's scale is
        // zero, the axis keeps its local scale.
        localScale = Unscale(WorldScale(), newParent.WorldScale(), localScale);
    }
    const Ref<Node> oldParent = Parent();
    std::unique_ptr<Node> self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    InvalidatePose();
    for (int i = 0; i < ComponentCount(); ++i) ComponentAt(i).OnMovedInTree(oldParent, keepWorldPose);
    RefreshActivity();
}

// The caller must put the result into a child list, or the node dies with it. parent still points
// to the old parent, which SetSiblingIndex relies on.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

std::vector<Ref<Node>> Node::Descendants() const {
    std::vector<Ref<Node>> found;
    const auto visit = [&found](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children) {
            found.emplace_back(*child);
            self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with a matching name decides: if it has no match for the rest of the
        // path, a later sibling of the same name is not tried.
        return slash == std::string_view::npos ? Ref<Node>(*child) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return *child;
        if (Ref<Node> found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    std::unique_ptr<Node> self = Detach();
    // The node is already out of the list, so ChildCount() is the last place: among four siblings,
    // an index of 9 becomes 3.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    for (int i = 0; i < ComponentCount(); ++i) ComponentAt(i).OnMovedInTree(Parent(), true);
}

void Node::SetLayerOfTree(Layer newLayer) {
    layer = newLayer;
    for (const auto& child : children) child->SetLayerOfTree(newLayer);
}

void Node::SetActive(bool on) {
    activeSelf = on;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The flags of the whole tree change first, so that every callback sees a consistent scene.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Reconcile reads the flags anew, so if a callback switches the node back, components still
    // waiting act on the newer state.
    for (const Ref<Component>& component : affected) {
        if (component) component->Reconcile();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    // Where the flag already fits, the subtree is left alone: a child switched off by its own flag
    // stays off, with all below it, when its parent wakes.
    if (active == (activeSelf && !underConstruction && (!parent || parent->active))) return;
    active = !active;
    for (const auto& component : components) affected.emplace_back(*component);
    for (const auto& child : children) child->SpreadActivity(affected);
}

Component& Node::Adopt(std::unique_ptr<Component> owned) {
    Component& component = *components.emplace_back(std::move(owned));
    // Must come before Reconcile, which asks the node whether it is active.
    component.node = this;
    component.Reconcile();
    return component;
}

std::vector<Ref<Component>> Node::ComponentsOfTree() const { return GetAllInChildren<Component>(Include::Inactive); }

void Node::Dismantle() {
    // Three passes, so that no callback meets a neighbour that is already gone.
    SetActive(false);
    // The tree is listed again for the next pass, so a component that OnDestroy adds to it is
    // retired as well.
    for (const Ref<Component>& component : ComponentsOfTree()) component->Dismantle();
    for (const Ref<Component>& component : ComponentsOfTree()) component->Retire();
    for (const Ref<Node>& node : Descendants()) node->Retire();
    Retire();
}

Node& Node::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidatePose();
    return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidatePose();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidatePose();
    return *this;
}

Node& Node::ResetLocalPose() { return SetLocalPosition(kZero).SetLocalRotation(kNoRotation).SetLocalScale(kOne); }

Quat Node::Rotation() const {
    if (poseStale) RefreshPose();
    return worldRotation;
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Node& Node::SetPosition(Vec3 position) { return SetLocalPosition(parent ? parent->ToLocal(position) : position); }

Node& Node::SetRotation(Quat rotation) {
    // Takes the parent's turn off: for 120 degrees in the world under a parent at 90 about the
    // same axis, the local turn is 30. Normalizing keeps rounding errors from building up.
    return SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction));
}

void Node::FaceTowards(Vec3 point) { LookAt({point.x, Position().y, point.z}); }

// Undoes the poses from the outermost ancestor inwards rather than inverting the matrix, which a
// zero scale would make impossible. At x = 4 with scale 2, a world x of 10 gives 3.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale, kZero);
}

std::uint32_t Node::PoseVersion() const {
    // The count rises only in RefreshPose, so a stale pose is refreshed first; several moves
    // between two reads count as one change.
    if (poseStale) RefreshPose();
    return poseVersion;
}

void Node::InvalidatePose() {
    // Whatever lies under a stale node is stale already.
    if (poseStale) return;
    poseStale = true;
    for (const auto& child : children) child->InvalidatePose();
}

void Node::RefreshPose() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    // The parent's field can be read directly because WorldMatrix() has just refreshed it, so this
    // line must stay after that call.
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    poseStale = false;
    ++poseVersion;
}

} // namespace engine
