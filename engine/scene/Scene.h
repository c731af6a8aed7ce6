#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Roster.h"
#include "engine/scene/Node.h"

namespace engine {

/// The run's nodes: those of the loaded scene and those kept across loads. Reach it through CurrentScene().
class Scene : public Object {
public:
    Scene();

    /// `build` adds the scene's top-level nodes to the root it is given.
    void Register(const std::string& sceneName, Builder build);
    bool IsRegistered(const std::string& sceneName) const { return builders.contains(sceneName); }
    /// Replaces the loaded scene at the start of the next frame. Every creation callback runs, then whoever awaits the
    /// load, then the start callbacks. The task fails when there is no such scene or its builder raises an exception.
    Task Load(std::string sceneName);
    const std::string& Name() const { return root->name; }

    /// The unseen parents of the top-level nodes. Root also owns the tasks that have no other owner.
    Node& Root() const { return *root; }
    Node& PersistentRoot() const { return *persistentRoot; }

    /// The first T on an active node, persistent ones first, or none.
    template <class T>
    Ref<T> FindActive() const {
        const Ref<T> kept = persistentRoot->GetInChildren<T>();
        return kept ? kept : root->GetInChildren<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll(Include include = Include::Active) const {
        std::vector<Ref<T>> found = persistentRoot->GetAllInChildren<T>(include);
        for (Ref<T>& other : root->GetAllInChildren<T>(include)) found.push_back(std::move(other));
        return found;
    }
    std::vector<Ref<Node>> FindActiveWithTag(std::string_view tag) const;

    /// Raised with the scene's name after its creation callbacks.
    Event<const std::string&> onLoaded;

private:
    friend class Component;
    friend class Node;
    friend class Runtime;

    void Join(Component& component);
    void Leave(Component& component);
    void OpenFrame();
    void Replace(const std::string& sceneName);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void SendPause(bool paused);
    void Close();
    static std::unique_ptr<Node> NewRoot(const std::string& name);

    std::map<std::string, Builder> builders;
    std::unique_ptr<Node> persistentRoot;
    std::unique_ptr<Node> root;
    std::shared_ptr<Completion> nextFrameOpens;

    std::vector<Ref<Component>> awaitingStart;
    Roster<Component> fixedUpdates;
    Roster<Component> updates;
    Roster<Component> lateUpdates;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
};

Scene& CurrentScene();

} // namespace engine
