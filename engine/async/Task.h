#pragma once

#include <concepts>
#include <optional>

#include "engine/async/Fiber.h"
#include "engine/core/Ref.h"

// Coroutines run at once up to their first wait, and go on whether or not anybody keeps or awaits the handle.
//
// The owner of a coroutine is `this` for a member of an Object, else its first argument if that is an Object or a Ref,
// else the loaded scene. Destroying the owner, stopping the coroutine or cancelling one of its waits abandons the rest
// of it and of those awaiting it; only destructors run. An exception travels to whoever awaits, or else to the log.
//
// Take arguments by value (a Ref, not a reference), and never make a capturing lambda a coroutine.
namespace engine {

class Component;

namespace detail {

template <class T>
const Object* AsOwner(const T& argument) {
    if constexpr (std::derived_from<T, Object>) {
        return &argument;
    } else if constexpr (requires { argument.AsObject(); }) {
        return argument.AsObject();
    } else {
        return nullptr;
    }
}

template <class State>
struct Promise {
    Promise() = default;
    template <class First, class... Rest>
    explicit Promise(const First& first, const Rest&...) : owner(AsOwner(first)) {}

    struct Opening {
        Fiber& fiber;
        bool await_ready() const { return !fiber.IsStopping(); }
        void await_suspend(std::coroutine_handle<>) const { fiber.Suspend(); }
        void await_resume() const {}
    };
    struct Closing {
        Fiber& fiber;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { fiber.Complete(); }
        void await_resume() const noexcept {}
    };

    Opening initial_suspend() const { return {*fiber}; }
    Closing final_suspend() const noexcept { return {*fiber}; }
    void unhandled_exception() const { fiber->Fail(std::current_exception()); }

    template <class Derived>
    std::shared_ptr<State> Begin(Derived& promise, Fiber::Kind kind) const {
        fiber->Begin(kind, std::coroutine_handle<Derived>::from_promise(promise), owner);
        return fiber;
    }

    const Object* owner = nullptr;
    std::shared_ptr<State> fiber = std::make_shared<State>();
};

} // namespace detail

/// A handle to a coroutine. Dropping it does not stop the coroutine; an empty one counts as finished.
template <Fiber::Kind kind>
class Coroutine {
public:
    struct promise_type : detail::Promise<Fiber> {
        using Promise::Promise;
        Coroutine get_return_object() { return Coroutine(Begin(*this, kind)); }
        void return_void() const {}
    };

    Coroutine() = default;

    bool IsRunning() const { return fiber && fiber->IsPending() && !fiber->IsStopping(); }
    void Stop() const {
        if (fiber) fiber->Stop();
    }
    /// Gives a coroutine that is still running to another owner.
    void HandTo(const Object& owner) const {
        if (IsRunning()) fiber->SetOwner(owner);
    }
    CompletionWait operator co_await() const { return {fiber}; }

private:
    explicit Coroutine(std::shared_ptr<Fiber> fiber) : fiber(std::move(fiber)) {}

    std::shared_ptr<Fiber> fiber;
};

/// A coroutine that survives its owner being hidden.
using Task = Coroutine<Fiber::Kind::Task>;

/// A coroutine of a component. It also ends when the node is deactivated or by StopAllRoutines, never starts on an
/// inactive node, and takes a routine that it is awaiting with it when stopped.
using Routine = Coroutine<Fiber::Kind::Routine>;

/// A task with a result.
template <class T>
class TaskOf {
    struct State : Fiber {
        std::optional<T> result;
    };

public:
    struct promise_type : detail::Promise<State> {
        using detail::Promise<State>::Promise;
        TaskOf get_return_object() { return TaskOf(this->Begin(*this, Fiber::Kind::Task)); }
        void return_value(T value) const { this->fiber->result = std::move(value); }
    };

    struct Wait : CompletionWait {
        T await_resume() const {
            CompletionWait::await_resume();
            return static_cast<State&>(*completion).result.value();
        }
    };

    /// Empty until the task has returned.
    const std::optional<T>& Result() const { return state->result; }
    void Stop() const { state->Stop(); }
    Wait operator co_await() const { return {{state}}; }

private:
    explicit TaskOf(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// `co_await OwnedBy(object)` hands the running task to another owner, without waiting.
struct OwnedBy {
    const Object& owner;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().fiber->SetOwner(owner);
        return false;
    }
    void await_resume() const {}
};

/// `co_await AcrossScenes()` lets the running task live as long as the run.
OwnedBy AcrossScenes();

} // namespace engine
