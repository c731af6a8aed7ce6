#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Node;

/// A piece of behaviour on a Node. An exception ends the callback that raised it, is logged, and the frame goes on.
class Component : public Object {
public:
    /// The node that carries this component. Not available in constructors: use OnCreate.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return live; }
    /// Removes the component at the end of the frame.
    void Destroy();

    /// The first T on the same node, or none. Defined in Node.h.
    template <class T>
    Ref<T> Sibling() const;

private:
    friend class Node;
    friend class Scene;
    friend class Animator;
    friend class PhysicsWorld;

    /// Once, inside the call that first makes the node active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component is live, before any of its updates.
    virtual void OnStart() {}
    /// Start callbacks due in one frame run by rising order, then in the order their components became live.
    virtual int StartOrder() const { return 0; }
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that has had its OnCreate.
    virtual void OnDestroy() {}

    /// Contacts of a collider on the same node.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// An event of the clip that an animator on the same node is playing.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    /// The node has a new parent, or a new place among its siblings. Also on an inactive node.
    virtual void OnMovedInTree(const Ref<Node>& /*oldParent*/, bool /*keptWorldPose*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Runs whichever of the create, enable and disable callbacks the component's state now calls for.
    void Reconcile();
    void Dismantle();

    Node* node = nullptr;
    bool enabled = true;
    bool live = false;
    bool created = false;
    bool started = false;
};

} // namespace engine
