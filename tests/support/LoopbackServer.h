#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on a free port of this machine, serving one connection at a time on a thread of its own.
class LoopbackServer {
public:
    struct Exchange {
        std::string method;
        std::string path;
        std::string headers;
        std::string body;
    };

    struct Page {
        /// 0 keeps the caller waiting for ever.
        int status = 200;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Its address as a setting names it. The server speaks plain http, which the game's client never speaks.
    std::string Url() const { return "https://" + HostAndPort(); }
    std::string PlainUrl() const { return "http://" + HostAndPort(); }
    std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(port); }
    /// For paths that contain the text; the latest match wins, and without one the answer is 404.
    void Serve(std::string pathPart, Page page);
    std::vector<Exchange> Requests() const;

private:
    void Handle(int connection);

    int listener;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, Page>> pages;
    std::vector<Exchange> requests;
    std::vector<int> connections;
    std::thread thread;
};
