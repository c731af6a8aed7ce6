#pragma once

#include <memory>
#include <utility>

#include "services/util/waits/RoutineUtil.h"

namespace Tamberlo {

/// A latch that arms itself again: one signal releases one wait, which may begin later.
class RoutineWaiter {
public:
    WaitRoutine Wait() const {
        return WaitRoutine([isWait = _isWait] { return !std::exchange(*isWait, true); });
    }
    void Signal() { *_isWait = false; }

private:
    /// Shared with the waits, which may outlive the latch.
    std::shared_ptr<bool> _isWait = std::make_shared<bool>(true);
};

} // namespace Tamberlo
