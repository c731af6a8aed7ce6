#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Fills in a new node. No callback runs until it returns, so it can set up and wire components in any order.
using Builder = std::function<void(Node&)>;

enum class Include { Active, Inactive };

/// An object of the scene: a name, a pose, components and children.
class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;

    /// A new top-level node of the current scene.
    static Node& Create(std::string name, const Builder& build = {});
    /// A new last child on this node's layer.
    Node& AddChild(std::string childName, Vec3 localPosition = kZero);
    Node& AddChild(std::string childName, const Builder& build);
    /// Destroys the node and its descendants at the end of the frame.
    void Destroy();
    /// Makes this a top-level node that survives scene loads.
    void KeepAcrossScenes();

    /// None for a top-level node.
    Ref<Node> Parent() const;
    /// Appends this node to `newParent` (none: the current scene), keeping its world pose.
    void SetParent(const Ref<Node>& newParent);
    /// The same, but keeping its local pose.
    void SetParentKeepLocal(const Ref<Node>& newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Raises an exception for an index out of range.
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the caller may re-parent as it goes.
    std::vector<Ref<Node>> Children() const;
    /// Every node below this one, depth first, inactive ones included.
    std::vector<Ref<Node>> Descendants() const;
    /// The node at a path of child names, such as "Body/Head", or none.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of that name below this one, depth first, or none.
    Ref<Node> FindDescendant(std::string_view descendantName) const;
    /// True also for the node itself.
    bool IsUnder(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetLayerOfTree(Layer newLayer);

    /// The node's own flag.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return active; }
    /// Runs the create, enable and disable callbacks of the whole tree inside the call. Hiding ends its routines.
    void SetActive(bool on);

    /// On an active node, the component's create and enable callbacks run inside the call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a T, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if constexpr (std::is_final_v<T>) {
                // Nothing derives from T, so asking for the exact type answers the same, and costs a fraction of a
                // cast that fails: most of these questions are asked of every node of a tree, and answered no.
                Component& candidate = *component;
                if (typeid(candidate) == typeid(T)) return static_cast<T*>(&candidate);
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// The first T on this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// The first T on this node or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::Active) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const auto& child : children) {
            if (!child->activeSelf && include == Include::Active) continue;
            if (Ref<T> found = child->GetInChildren<T>(include)) return found;
        }
        return nullptr;
    }
    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
        std::vector<Ref<T>> found;
        Collect(found, include);
        return found;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(static_cast<std::size_t>(index)); }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }
    /// Back to the parent's origin, unrotated, at scale 1.
    Node& ResetLocalPose();

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const;
    /// Exact unless a rotated node lies under a parent that is scaled unevenly.
    Vec3 WorldScale() const;
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Faces a point; nothing happens when the node stands on it.
    void LookAt(Vec3 point);
    /// Faces a point by turning about the vertical only.
    void FaceTowards(Vec3 point);

    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3{WorldMatrix() * Vec4{localPoint, 1}}; }
    /// An axis of scale zero gives zero.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have, so that caches can tell.
    std::uint32_t PoseVersion() const;

private:
    friend class Component;
    friend class Scene;

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Include include) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const auto& child : children) {
            if (child->activeSelf || include == Include::Inactive) child->Collect(found, include);
        }
    }

    Component& Adopt(std::unique_ptr<Component> component);
    void Fill(const Builder& build);
    void MoveUnder(Node& newParent, bool keepWorldPose);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    std::vector<Ref<Component>> ComponentsOfTree() const;
    void Dismantle();
    void InvalidatePose();
    void RefreshPose() const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool underConstruction = false;

    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseStale = true;
};

template <class T>
Ref<T> Component::Sibling() const {
    return GetNode().Get<T>();
}

} // namespace engine
