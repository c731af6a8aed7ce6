#include "engine/core/Runtime.h"

#include <mutex>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerInput.h"

namespace engine {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;

    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(work, {});
    }
};

Mailbox::Mailbox() : queue(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> work) const {
    const std::scoped_lock lock(queue->mutex);
    queue->work.push_back(std::move(work));
}

void Mailbox::Deliver() const {
    for (const auto& work : queue->Take()) Guarded(work);
}

Runtime::Runtime(RunOptions runOptions) : options(std::move(runOptions)) {
    Provide(std::shared_ptr<Runtime>(std::shared_ptr<void>(), this));
    // Made first, so that they outlast everything that may use them on its way out.
    PerRun<Logbook>();
    PerRun<Clock>();
    PerRun<Scene>();
    PerRun<Scheduler>();
    PerRun<tween::TweenPlayer>();
    Dice() = Random(options.seed);
}

Runtime::~Runtime() {
    CurrentScene().Close();
    PerRun<Scheduler>().AbandonAll();
}

Runtime& Runtime::Current() { return Use<Runtime>(); }

void Runtime::Step(float realSeconds) {
    Clock& clock = PerRun<Clock>();
    Scene& scene = CurrentScene();

    clock.BeginFrame(realSeconds);
    mailbox.Deliver();
    PerRun<ui::PointerInput>().Dispatch();
    scene.OpenFrame();
    scene.RunStarts();
    while (clock.NextFixedStep()) {
        scene.RunFixedUpdates();
        PerRun<PhysicsWorld>().Step();
    }
    scene.RunUpdates();
    PerRun<Scheduler>().Step();
    PerRun<tween::TweenPlayer>().Step();
    PerRun<NavWorld>().Step();
    Animator::UpdateAll();
    scene.RunLateUpdates();
    ui::Canvas::CoverScreenWithAll();
    ui::Layout::SettleAll();
    Guarded([this] { onDraw(); });
    scene.RunDestruction();
    PerRun<Scheduler>().LogUnseenFailures();
}

void Runtime::SetPaused(bool paused) { CurrentScene().SendPause(paused); }

void Runtime::RequestQuit(QuitRequest request) {
    if (!quitRequest) quitRequest = std::move(request);
}

} // namespace engine
