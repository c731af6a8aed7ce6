#include "platform/standins/Script.h"

#include <map>

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace platform {
namespace {

struct Script {
    std::map<Request, Reply> replies;
    std::map<Request, int> counts;
};

// Both parameters are taken by value: the coroutine goes on after its caller has returned, when
// references would be dead.
Task AnswerAfterDelay(Reply reply, std::function<void(const Reply&)> answer) {
    co_await AcrossScenes();
    co_await RealDelay(reply.delaySeconds);
    answer(reply);
}

} // namespace

// The first look at a request creates its default reply.
Reply& ReplyTo(Request request) { return PerRun<Script>().replies[request]; }

int CountOf(Request request) { return PerRun<Script>().counts[request]; }

void Answer(Request request, std::function<void(const Reply&)> answer) {
    // Counted first, so silent requests count too.
    ++PerRun<Script>().counts[request];
    // A copy, so changing the script later does not touch requests under way.
    const Reply reply = ReplyTo(request);
    if (reply.silent) return;
    if (reply.delaySeconds > 0) {
        AnswerAfterDelay(reply, std::move(answer));
    } else {
        Runtime::Current().MainThread().Post([reply, answer = std::move(answer)] { answer(reply); });
    }
}

void AnswerIfWell(Request request, std::function<void()> answer) {
    Answer(request, [answer = std::move(answer)](const Reply& reply) {
        if (!reply.fails) answer();
    });
}

} // namespace platform
