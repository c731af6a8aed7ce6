#pragma once

#include <utility>

namespace engine {

/// Logs the exception being handled. Call it inside a catch block.
void LogCurrentException();

/// Runs a callback when the scope ends, also when it belongs to a coroutine that is abandoned.
template <class Callback>
class ScopeExit {
public:
    explicit ScopeExit(Callback callback) : callback(std::move(callback)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        try {
            callback();
        } catch (...) {
            LogCurrentException();
        }
    }

private:
    Callback callback;
};

} // namespace engine
