/*
 * Turns the client's callback into something a coroutine can await: the callback fills a slot, and
 * the coroutine looks at that slot until it holds an answer.
 */
#include "engine/net/Http.h"

#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"

namespace engine {

TaskOf<HttpResponse> Fetch(HttpRequest request) {
    co_await AcrossScenes();
    HttpClient* client = Find<HttpClient>();
    if (!client || request.url.empty()) {
        co_await NextFrame();
        co_return HttpResponse{.error = client ? "No address is set" : "No network"};
    }

    // Shared ownership keeps the slot valid for a callback that outlives this coroutine.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    client->Send(std::move(request), [answer](HttpResponse response) { *answer = std::move(response); });
    co_await Until([answer] { return answer->has_value(); });
    co_return answer->value();
}

} // namespace engine
