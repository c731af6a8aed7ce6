#pragma once

#include <utility>

namespace engine {

/// Runs a callback when the scope ends, also when it belongs to a coroutine that is abandoned. It must not throw.
template <class Callback>
class ScopeExit {
public:
    explicit ScopeExit(Callback callback) : callback(std::move(callback)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { callback(); }

private:
    Callback callback;
};

} // namespace engine
