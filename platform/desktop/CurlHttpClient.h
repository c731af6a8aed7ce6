#pragma once

#include <memory>

#include "engine/net/Http.h"

namespace platform {

/// HTTPS through libcurl, on one thread that starts with the first request. Nothing else leaves the machine: any other
/// scheme fails without a connection. Certificates are checked, redirects are not followed, and destroying the client
/// drops what is still on its way without waiting.
class CurlHttpClient final : public engine::HttpClient {
public:
    struct Options {
        /// For tests with a server of their own: an https address on this machine's loopback is spoken to in plain
        /// http. The game never sets it.
        bool loopbackInPlain = false;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;

    void Send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

private:
    class Worker;

    Options options;
    std::unique_ptr<Worker> worker;
};

} // namespace platform
