#pragma once

#include <functional>
#include <vector>

namespace VELMODEV {

/// What a walker will do on arriving, first in first out. Each arrival runs one.
class Errands {
public:
    using Action = std::function<void()>;

    void Enqueue(Action action) { actions.push_back(std::move(action)); }
    void Clear() { actions.clear(); }
    int Count() const { return static_cast<int>(actions.size()); }

    /// The action may change the queue.
    void RunOldest() {
        if (actions.empty()) return;
        const Action action = std::move(actions.front());
        actions.erase(actions.begin());
        if (action) action();
    }

private:
    std::vector<Action> actions;
};

} // namespace VELMODEV
