/*
 * Carries the end of a coroutine to those waiting for it and decides when its frame is destroyed.
 * Join lists a waiter with what it awaits; Finish later resumes that list and Abandon stops it, so
 * an end travels up the chain. A stop that arrives while the coroutine is running is only noted,
 * and Suspend carries it out at the next wait.
 */
#include "engine/async/Fiber.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"

namespace engine {

void Completion::Finish() {
    if (!IsPending()) return;
    state = State::Finished;
    // The list is moved out first, because a resumed waiter runs arbitrary code. One that is
    // stopped meanwhile has no frame left, and Resume skips it.
    for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void Completion::Abandon() {
    if (!IsPending()) return;
    state = State::Abandoned;
    for (const auto& waiter : std::exchange(waiters, {})) waiter->Stop();
}

void Fiber::Begin(Kind fiberKind, std::coroutine_handle<> coroutine, const Object* firstOwner) {
    kind = fiberKind;
    frame = coroutine;
    SetOwner(firstOwner ? *firstOwner : CurrentScene().Root());
    if (kind != Kind::Routine) return;
    const auto* host = dynamic_cast<const Component*>(firstOwner);
    // `running` starts out true, so this only marks the fiber; the promise's opening suspension
    // then destroys the frame before the body runs.
    if (host && !host->GetNode().IsActive()) Stop();
}

void Fiber::SetOwner(const Object& newOwner) {
    if (stopRequested) return;
    Disown();
    owner = &newOwner;
    owner->fibers.push_back(this);
}

void Fiber::Disown() {
    if (owner) std::erase(std::exchange(owner, nullptr)->fibers, this);
}

void Fiber::Stop() {
    if (!frame) return;
    stopRequested = true;
    Disown();
    if (running) return;

    // A task takes whatever it awaits with it, and a routine the routine it awaits (a task it awaits outlives it, as
    // tasks outlive a hidden owner); but what another coroutine waits for too goes on for that one.
    const auto keepAlive = shared_from_this();
    // Locked before the frame goes, since the frame may hold the last handle to it.
    const auto inner = awaitedRoutine.lock();
    ReleaseFrame();
    if (inner && (kind == Kind::Task || inner->kind == Kind::Routine)) {
        std::erase(inner->waiters, keepAlive);
        if (inner->waiters.empty()) inner->Stop();
    }
    Abandon();
}

bool Fiber::Suspend() {
    running = false;
    if (!stopRequested) return true;
    Stop();
    return false;
}

void Fiber::Resume() {
    if (!frame) return;
    running = true;
    awaitedRoutine.reset();
    frame.resume();
}

void Fiber::Fail(std::exception_ptr error) {
    failure = std::move(error);
    PerRun<Scheduler>().NoteFailure(shared_from_this());
}

void Fiber::Complete() {
    // The frame's promise holds a handle to this fiber, so releasing the frame could otherwise
    // destroy the fiber before Finish.
    const auto keepAlive = shared_from_this();
    Disown();
    ReleaseFrame();
    Finish();
}

void Fiber::ReleaseFrame() { std::exchange(frame, nullptr).destroy(); }

bool CompletionWait::Join(std::shared_ptr<Fiber> waiter) const {
    // The waiter is running, so Stop only marks it and Suspend below destroys its frame. This
    // object lives in that frame, so nothing here may touch a member after Suspend returns false.
    if (completion->state == Completion::State::Abandoned) waiter->Stop();
    if (!completion->IsPending() && !waiter->IsStopping()) return false;

    const auto awaited = std::dynamic_pointer_cast<Fiber>(completion);
    if (awaited) waiter->awaitedRoutine = awaited;
    if (waiter->Suspend()) completion->waiters.push_back(std::move(waiter));
    return true;
}

void CompletionWait::await_resume() const {
    if (!completion || !completion->failure) return;
    completion->failureSeen = true;
    std::rethrow_exception(completion->failure);
}

} // namespace engine
