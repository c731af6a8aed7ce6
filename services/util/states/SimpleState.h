#pragma once

#include <any>
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Tamberlo {

/// One state of a SimpleStateMachine. It names its key and overrides the hooks it needs.
template <class TKey>
class SimpleState : public engine::Object {
public:
    using ChangeRequest = std::function<void(const TKey&, const std::any&)>;

    virtual TKey StateKey() const = 0;

    void Init(engine::Ref<engine::Component> routineOwner, ChangeRequest onChangeState, const std::any& initParam) {
        Release();
        _routineOwner = std::move(routineOwner);
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }
    void Release() {
        _routineOwner = nullptr;
        _onChangeState = nullptr;
        _Release();
    }
    void Start(const TKey& preStateKey, const std::any& startParam) { _Start(preStateKey, startParam); }
    void Finish(const TKey& nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    /// Calls one of the state's coroutines, as in `[this] { return Blink(); }`.
    using RoutineCall = std::function<engine::Routine()>;

    virtual void _Init(const std::any& /*initParam*/) {}
    virtual void _Release() {}
    virtual void _Start(const TKey& /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void _Finish(const TKey& /*nextStateKey*/) {}
    virtual void _Update() {}

    /// Runs it as a routine of the owner, so that it ends when the owner is hidden.
    engine::Routine StartRoutine(RoutineCall routine) {
        return HasOwner("StartRoutine") && routine ? Host(_routineOwner, std::move(routine)) : engine::Routine{};
    }
    void SwapRoutine(engine::Routine& slot, RoutineCall routine) {
        if (!HasOwner("SwapRoutine")) return;
        slot.Stop();
        slot = StartRoutine(std::move(routine));
    }
    void StopRoutine(const engine::Routine& handle) const {
        if (_routineOwner) handle.Stop();
    }
    void ReleaseRoutine(engine::Routine& slot) const { StopRoutine(std::exchange(slot, {})); }

    /// Asks the machine to change state. A released state has nobody to ask.
    void ChangeState(const TKey& key, const std::any& param = {}) const {
        // A copy, since the change may release this state.
        if (const ChangeRequest request = _onChangeState) request(key, param);
    }

private:
    bool HasOwner(std::string_view function) const {
        if (!_routineOwner)
            engine::LogError("[SimpleFSM.SimpleState.{}] 코루틴을 사용할 수 있는 상태가 아닙니다.", function);
        return _routineOwner != nullptr;
    }

    static engine::Routine Host(engine::Ref<engine::Component> /*owner*/, RoutineCall routine) { co_await routine(); }

    engine::Ref<engine::Component> _routineOwner;
    ChangeRequest _onChangeState;
};

} // namespace Tamberlo
