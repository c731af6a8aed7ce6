/*
 * Turns a component's enabled flag and its node's activity into create, enable and disable
 * callbacks. SetEnabled records the flag and Reconcile compares it with live, while Destroy only
 * queues the component with the current scene.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) Reconcile();
}

void Component::Destroy() { CurrentScene().doomedComponents.emplace_back(this); }

// A component that does not override an update is called once and then taken off that list.
void Component::OnFixedUpdate() { CurrentScene().fixedUpdates.Remove(*this); }
void Component::OnUpdate() { CurrentScene().updates.Remove(*this); }
void Component::OnLateUpdate() { CurrentScene().lateUpdates.Remove(*this); }

void Component::Reconcile() {
    if (!node->IsActive()) {
        StopAllRoutines();
    } else if (!created) {
        created = true;
        Guarded([this] { OnCreate(); });
    }

    // Read after OnCreate, which may itself have changed the flag or the node.
    if (live == (enabled && node->IsActive())) return;
    // Flipped before the callbacks, so that a nested Reconcile finds the new state and does not
    // repeat them.
    live = !live;
    if (live) {
        CurrentScene().Join(*this);
        Guarded([this] { OnEnable(); });
    } else {
        CurrentScene().Leave(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Dismantle() {
    SetEnabled(false);
    StopAllRoutines();
    StopAllTasks();
    if (created) Guarded([this] { OnDestroy(); });
}

} // namespace engine
