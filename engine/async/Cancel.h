#pragma once

#include <memory>

namespace engine {

/// Tells whether its source has been cancelled. A default token never is.
class CancelToken {
public:
    CancelToken() = default;
    bool IsCancelled() const { return flag && *flag; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}

    std::shared_ptr<const bool> flag;
};

/// Cancels the waits that were given its token. Copies share one state; dropping a source cancels nothing.
class CancelSource {
public:
    CancelToken Token() const { return CancelToken(flag); }
    bool IsCancelled() const { return *flag; }
    void Cancel() const { *flag = true; }
    /// Cancels the tokens given out so far and starts afresh.
    void Renew() {
        Cancel();
        *this = {};
    }

private:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

} // namespace engine
