#pragma once

#include <memory>

#include "engine/net/Http.h"

namespace platform {

/// HTTP and HTTPS through libcurl, on one thread that starts with the first request. Certificates are checked,
/// redirects are not followed, and destroying the client drops what is still on its way without waiting.
class CurlHttpClient final : public engine::HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

private:
    class Worker;

    std::unique_ptr<Worker> worker;
};

} // namespace platform
