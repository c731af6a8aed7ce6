#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Something that ends once, and the coroutines waiting for that.
class Completion {
public:
    virtual ~Completion() = default;

    bool IsPending() const { return state == State::Pending; }
    /// Resumes the waiters at once, in the order they began to wait.
    void Finish();
    /// Abandons the waiters too.
    void Abandon();

private:
    friend class Fiber;
    friend class Scheduler;
    friend struct CompletionWait;
    enum class State { Pending, Finished, Abandoned };

    State state = State::Pending;
    std::vector<std::shared_ptr<Fiber>> waiters;
    /// An exception that is on its way to the waiters, and is logged if there turn out to be none.
    std::exception_ptr failure;
    bool failureSeen = false;
};

/// The life of one coroutine: who owns it, whether it is running, how it ended. Game code sees only Task and Routine.
class Fiber : public Completion, public std::enable_shared_from_this<Fiber> {
public:
    enum class Kind { Task, Routine };

    /// With no owner, the coroutine belongs to the loaded scene.
    void Begin(Kind fiberKind, std::coroutine_handle<> coroutine, const Object* firstOwner);
    void SetOwner(const Object& newOwner);
    Kind GetKind() const { return kind; }

    /// Destroys the coroutine now, or at its next wait when it is the one running.
    void Stop();
    bool IsStopping() const { return stopRequested; }
    /// Called at every wait. False when the coroutine had been stopped: it is gone now, and its awaiter with it.
    bool Suspend();
    void Resume();
    void Fail(std::exception_ptr error);
    /// Called from the coroutine's final suspension.
    void Complete();

    /// Takes the fiber off its owner's list.
    void Disown();

private:
    friend struct CompletionWait;

    void ReleaseFrame();

    Kind kind = Kind::Task;
    std::coroutine_handle<> frame;
    const Object* owner = nullptr;
    std::weak_ptr<Fiber> awaitedRoutine;
    bool running = true;
    bool stopRequested = false;
};

/// Awaits a Completion; an exception that ended it is raised again here.
struct CompletionWait {
    std::shared_ptr<Completion> completion;

    bool await_ready() const { return !completion; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> coroutine) const {
        return Join(coroutine.promise().fiber);
    }
    void await_resume() const;

private:
    bool Join(std::shared_ptr<Fiber> waiter) const;
};

} // namespace engine
