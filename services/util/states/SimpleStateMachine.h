#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <tsl/ordered_map.h>

#include "engine/core/EnumNames.h"
#include "services/util/states/SimpleState.h"

namespace Tamberlo {

/// Switches between a fixed set of states, keyed by an enumeration, a number or a text. Misuse is logged and changes
/// nothing. The owner calls Update.
template <class TKey>
class SimpleStateMachine : public engine::Object {
public:
    using State = std::shared_ptr<SimpleState<TKey>>;
    using StateSet = tsl::ordered_map<TKey, State>;

    bool IsInited() const { return _isInited; }
    /// None, and the default key, until the first change.
    virtual State CurrentState() const { return _currentState; }
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    /// Releases what the machine held before, and enters no state. The set stays shared with the caller.
    virtual void Init(std::shared_ptr<StateSet> stateSet, engine::Ref<engine::Component> routineOwner,
                      const std::any& initParam = {}) {
        // Releasing empties the set in use, which may be this very one.
        if (stateSet && stateSet == _stateSet) _stateSet = std::make_shared<StateSet>(*stateSet);
        Release();
        if (!stateSet) {
            engine::LogError("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!routineOwner) {
            engine::LogError(
                "[SimpleFSM.SimpleStateMachine.Init] routineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 "
                "있습니다.");
            return;
        }
        _stateSet = std::move(stateSet);
        _routineOwner = std::move(routineOwner);

        const auto onChangeState = [machine = engine::Ref<SimpleStateMachine>(this)](const TKey& key,
                                                                                     const std::any& param) {
            if (machine) machine->ChangeState(key, param);
        };
        for (const auto& [key, state] : StateSet(*_stateSet)) {
            if (state) state->Init(_routineOwner, onChangeState, initParam);
        }
        _isInited = true;
    }

    virtual void Update() {
        if (const State state = _currentState) state->Update();
    }

    /// Releases every state, finishing none, and empties the caller's set.
    virtual void Release() {
        _isInited = false;
        _currentState = nullptr;
        _routineOwner = nullptr;
        const std::shared_ptr<StateSet> released = std::exchange(_stateSet, nullptr);
        if (!released) return;
        for (const auto& [key, state] : *released) {
            if (state) state->Release();
        }
        released->clear();
    }

    /// Finishes the current state and starts the next, which may be the same.
    virtual void ChangeState(const TKey& key, const std::any& param = {}) {
        const State next = StateToEnter(key);
        if (!next) return;
        const State previous = _currentState;
        const TKey preStateKey = previous ? previous->StateKey() : TKey{};
        if (previous) previous->Finish(next->StateKey());
        _currentState = next;
        next->Start(preStateKey, param);
    }

private:
    State StateToEnter(const TKey& key) const {
        if (!_stateSet) {
            engine::LogError("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
        } else if (!_stateSet->contains(key)) {
            engine::LogError(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}",
                TextOf(key));
        } else if (!_stateSet->at(key)) {
            engine::LogError(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: {}",
                TextOf(key));
        } else {
            return _stateSet->at(key);
        }
        return nullptr;
    }

    static std::string TextOf(const TKey& key) {
        if constexpr (boost::describe::has_describe_enumerators<TKey>::value) {
            return engine::NameOf(key);
        } else if constexpr (std::is_enum_v<TKey>) {
            return std::to_string(engine::IntOf(key));
        } else {
            return fmt::format("{}", key);
        }
    }

    bool _isInited = false;
    engine::Ref<engine::Component> _routineOwner;
    std::shared_ptr<StateSet> _stateSet;
    State _currentState;
};

} // namespace Tamberlo
