/*
 * Carries one run from launch to quit. The constructor fills the store with services in an order
 * that also decides how late they are destroyed, and Step takes each frame through them in a fixed
 * sequence: posted work and input, starts, physics, updates, layout, drawing, destruction. Work
 * from other threads waits in the Mailbox's locked queue until a frame collects it.
 */
#include "engine/core/Runtime.h"

#include <mutex>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StepParts.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileStore.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerInput.h"

namespace engine {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;

    // Takes the whole batch under the lock, so that Deliver runs it unlocked. Work may therefore
    // post more work without a deadlock, and that waits for the next frame.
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
    // An alias of an empty pointer: it points to this Runtime but owns nothing, so the store,
    // itself a member, never deletes its own Runtime.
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
    // Members are destroyed after this body, so the closing scene and the abandoned tasks can
    // still reach what the store holds.
    CurrentScene().Close();
    PerRun<Scheduler>().AbandonAll();
}

Runtime& Runtime::Current() { return Use<Runtime>(); }

void Runtime::Step(float realSeconds) {
    Clock& clock = PerRun<Clock>();
    Scene& scene = CurrentScene();

    // Add sums by name, so without this the times of earlier frames would pile up.
    PerRun<StepParts>().Begin();
    clock.BeginFrame(realSeconds);
    {
        const StepPart part("input");
        mailbox.Deliver();
        PerRun<ui::PointerInput>().Dispatch();
    }
    scene.OpenFrame();
    {
        const StepPart part("starts");
        scene.RunStarts();
    }
    {
        const StepPart part("fixed updates and physics");
        // May run several times in a frame or not at all, as the clock decides. Each physics step
        // follows its own round of fixed updates.
        while (clock.NextFixedStep()) {
            scene.RunFixedUpdates();
            PerRun<PhysicsWorld>().Step();
        }
    }
    {
        const StepPart part("updates");
        scene.RunUpdates();
    }
    {
        const StepPart part("tasks");
        PerRun<Scheduler>().Step();
    }
    {
        const StepPart part("tweens");
        PerRun<tween::TweenPlayer>().Step();
    }
    {
        const StepPart part("walkable ground");
        PerRun<NavWorld>().Step();
    }
    {
        const StepPart part("animation");
        Animator::UpdateAll();
    }
    {
        const StepPart part("late updates");
        scene.RunLateUpdates();
    }
    {
        const StepPart part("interface layout");
        ui::Canvas::CoverScreenWithAll();
        ui::Layout::SettleAll();
    }
    // Has no StepPart of its own, since the parts of drawing are told apart by their "drawing: "
    // names.
    Guarded([this] { onDraw(); });
    {
        const StepPart part("destruction");
        scene.RunDestruction();
    }
    PerRun<Scheduler>().LogUnseenFailures();
}

void Runtime::SetPaused(bool paused) {
    CurrentScene().SendPause(paused);
    // A phone may be switched off while the game is away: what it saved on the way out is on the device first.
    if (FileStore* files = paused ? Find<FileStore>() : nullptr) files->Settle();
}

void Runtime::RequestQuit(QuitRequest request) {
    // The first request wins: a later one is dropped together with its exit code and message.
    if (!quitRequest) quitRequest = std::move(request);
}

} // namespace engine
