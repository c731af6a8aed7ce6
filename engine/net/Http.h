#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

enum class HttpMethod { Get, Post, Put };

/// One field of a form. With a file name it is an upload, and `value` holds the file's bytes.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string contentType;
    std::string body;
    /// When there are any, they are posted in place of `body`.
    std::vector<FormField> form;
    /// Wall-clock seconds for the whole exchange.
    float timeoutSeconds = 15;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed; empty for a status of 200 to 299.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// The network. Callers go through Fetch.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Returns at once. `done` runs once, on the main thread in a later frame, unless the run ends first.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

/// Sends a request and waits for its answer, across scene loads. An empty address, or a run without an HttpClient,
/// fails without touching the network.
TaskOf<HttpResponse> Fetch(HttpRequest request);

} // namespace engine
