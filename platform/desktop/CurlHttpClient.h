#pragma once

#include <memory>

#include "engine/net/Http.h"

namespace platform {

/// HTTPS through libcurl, on one thread that starts with the first request. Nothing else leaves the machine: any other
/// scheme fails without a connection. Certificates are checked, redirects are not followed, and destroying the client
/// drops what is still on its way without waiting.
/// A subclass may adjust each transfer; the client itself has no other way out.
class CurlHttpClient : public engine::HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Send(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

protected:
    /// Called on the caller's thread with each transfer's libcurl handle, once it is set up and before it starts.
    virtual void Prepare(void* /*handle*/, const engine::HttpRequest& /*request*/) {}

private:
    class Worker;

    std::unique_ptr<Worker> worker;
};

} // namespace platform
