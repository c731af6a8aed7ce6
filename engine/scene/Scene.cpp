/*
 * Holds two node trees, one kept across loads and one replaced by each load, and runs the
 * callbacks of their components. A component passes through Join twice: unstarted, it is queued;
 * RunStarts then marks it started and joins it again, which enters it in the three update rosters.
 * Load waits for OpenFrame before Replace swaps the tree. Doomed nodes and components stay queued
 * until RunDestruction takes them out.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Scene& CurrentScene() { return PerRun<Scene>(); }

// Replace leaves the persistent root alone, so what it owns outlasts a load.
OwnedBy AcrossScenes() { return {CurrentScene().PersistentRoot()}; }

Scene::Scene()
    : persistentRoot(NewRoot("Persistent")), root(NewRoot("")), nextFrameOpens(std::make_shared<Completion>()) {}

std::unique_ptr<Node> Scene::NewRoot(const std::string& name) {
    auto node = std::make_unique<Node>(name);
    node->active = true;
    return node;
}

void Scene::Register(const std::string& sceneName, Builder build) { builders[sceneName] = std::move(build); }

// Takes the name by value: the coroutine still needs it after the wait, when the caller's string
// may be gone.
Task Scene::Load(std::string sceneName) {
    if (!IsRegistered(sceneName)) throw std::runtime_error("There is no scene named " + sceneName);
    co_await CompletionWait{nextFrameOpens};
    Replace(sceneName);
}

// The fresh completion is in place before the old one finishes, so a Load begun by a task resumed
// here waits for the following frame.
void Scene::OpenFrame() { std::exchange(nextFrameOpens, std::make_shared<Completion>())->Finish(); }

void Scene::Replace(const std::string& sceneName) {
    root->Dismantle();
    root = NewRoot(sceneName);
    try {
        root->Fill(builders.at(sceneName));
    } catch (...) {
        // The old scene is already gone, so a failed build leaves an empty, unnamed one. The
        // exception goes on to fail the Load, and onLoaded is not raised.
        root->Dismantle();
        root = NewRoot("");
        throw;
    }
    onLoaded(sceneName);
}

std::vector<Ref<Node>> Scene::FindActiveWithTag(std::string_view tag) const {
    std::vector<Ref<Node>> found;
    for (const Node* top : {persistentRoot.get(), root.get()}) {
        for (const Ref<Node>& node : top->Descendants()) {
            if (node->IsActive() && node->tag == tag) found.push_back(node);
        }
    }
    return found;
}

void Scene::Join(Component& component) {
    if (!component.started) {
        awaitingStart.emplace_back(component);
        return;
    }
    fixedUpdates.Add(component);
    updates.Add(component);
    lateUpdates.Add(component);
}

// Entries in awaitingStart stay: RunStarts skips those that are gone or no longer live.
void Scene::Leave(Component& component) {
    fixedUpdates.Remove(component);
    updates.Remove(component);
    lateUpdates.Remove(component);
}

void Scene::RunStarts() {
    while (!awaitingStart.empty()) {
        // Taking the whole batch lets OnStart queue further components without disturbing the
        // loop; they start in another round of the same call. Order holds within a batch only: 5,
        // -1, 5 runs as -1, 5, 5, but a -10 queued meanwhile comes after them.
        std::vector<Ref<Component>> due = std::exchange(awaitingStart, {});
        std::ranges::stable_sort(due, {}, [](const Ref<Component>& c) { return c ? c->StartOrder() : 0; });
        for (const Ref<Component>& component : due) {
            if (!component || !component->live || component->started) continue;
            // Must precede Join, which would otherwise queue the component again and keep the
            // outer loop from ending.
            component->started = true;
            Join(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Scene::RunFixedUpdates() {
    fixedUpdates.ForEach([](Component& component) { Guarded([&] { component.OnFixedUpdate(); }); });
}

void Scene::RunUpdates() {
    updates.ForEach([](Component& component) { Guarded([&] { component.OnUpdate(); }); });
}

void Scene::RunLateUpdates() {
    lateUpdates.ForEach([](Component& component) { Guarded([&] { component.OnLateUpdate(); }); });
}

void Scene::RunDestruction() {
    // Repeats until both queues are empty, since dismantling may doom more.
    while (!doomedComponents.empty() || !doomedNodes.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            component->Dismantle();
            component->Retire();
            std::erase_if(component->node->components, [component](const auto& c) { return c.get() == component; });
        }
        for (const Ref<Node>& doomed : std::exchange(doomedNodes, {})) {
            Node* node = doomed.Get();
            // A node without a parent is a root or already detached, and is passed over.
            if (!node || !node->parent) continue;
            node->Dismantle();
            node->Detach();
        }
    }
}

void Scene::SendPause(bool paused) {
    // The list is gathered beforehand, and a callback may destroy a later entry, hence the check
    // on each.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->live) Guarded([&] { component->OnPause(paused); });
    }
}

void Scene::Close() {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->live) Guarded([&] { component->OnQuit(); });
    }
    root->Dismantle();
    persistentRoot->Dismantle();
    StopAllTasks();
    // Empty roots take over so that Root() and PersistentRoot() still have a node to return.
    root = NewRoot("");
    persistentRoot = NewRoot("");
    builders.clear();
}

} // namespace engine
