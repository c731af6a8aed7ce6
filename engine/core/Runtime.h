#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

namespace engine {

struct RunOptions {
    std::string dataFolder; ///< Where saves and preferences are kept.
    std::string assetFolder; ///< The shipped, read-only data.
    std::string generatedFolder; ///< More of it, made by the build: the sounds.
    std::string appVersion = "1.0.0";
    bool developerBuild = false;
    std::uint64_t seed = 1;
};

/// Why a run ended by its own wish.
struct QuitRequest {
    int exitCode = 0;
    std::string message; ///< One line for the user; empty for an ordinary quit.
};

/// Lets any thread hand work to the main thread, which runs it at the start of its next frame. Take a copy on the main
/// thread; it stays safe to use after the run has ended, when work is dropped.
class Mailbox {
public:
    Mailbox();
    void Post(std::function<void()> work) const;

private:
    friend class Runtime;
    struct Queue;

    void Deliver() const;

    std::shared_ptr<Queue> queue;
};

/// One run of the game, from launch to quit. Only one exists at a time. A host makes it, provides the devices, loads a
/// scene and calls Step once a frame.
class Runtime {
public:
    explicit Runtime(RunOptions options);
    ~Runtime();

    static Runtime& Current();

    const RunOptions& Options() const { return options; }
    const Mailbox& MainThread() const { return mailbox; }

    /// Runs one frame that took `realSeconds`.
    void Step(float realSeconds);

    /// Tells every enabled component that the app went to the background or came back.
    void SetPaused(bool paused);
    /// Asks the host to end the run after this frame. No pause is sent.
    void RequestQuit(QuitRequest request = {});
    const std::optional<QuitRequest>& QuitRequested() const { return quitRequest; }

    /// Raised after the frame's layout and before destruction. The renderer draws here.
    Event<> onDraw;

private:
    RunOptions options;
    Mailbox mailbox;
    std::optional<QuitRequest> quitRequest;
    /// Last, so that what it holds can still reach the rest while it is destroyed.
    RunStore store;
};

} // namespace engine
