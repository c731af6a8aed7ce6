/*
 * Answers requests over real sockets on a thread of its own, from pages that the owner sets at any
 * time. The constructor listens before the thread starts, so callers can connect at once; the
 * thread then passes each accepted connection to Handle, which reads, records and answers one
 * request. The mutex guards the pages and the recorded requests, which both threads use.
 */
#include "tests/support/LoopbackServer.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the system picks a free one, and getsockname reads it
    // back.
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0;) Handle(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept fail, which ends the thread's loop. The connections have no lock,
    // so they are closed only after the join.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    for (const int connection : connections) close(connection);
    close(listener);
}

void LoopbackServer::Serve(std::string pathPart, Page page) {
    const std::scoped_lock lock(mutex);
    pages.emplace_back(std::move(pathPart), std::move(page));
}

std::vector<LoopbackServer::Exchange> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Handle(int connection) {
    // Kept open until the destructor, so a page of status 0 leaves its caller waiting.
    connections.push_back(connection);
    std::string received;
    const auto receive = [&] {
        std::array<char, 4096> buffer{};
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count > 0) received.append(buffer.data(), static_cast<std::size_t>(count));
        return count > 0;
    };

    constexpr std::string_view kBlankLine = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    while (received.find(kBlankLine) == std::string::npos) {
        if (!receive()) return;
    }
    Exchange request{.headers = received.substr(0, received.find(kBlankLine) + kBlankLine.size())};
    std::istringstream(request.headers) >> request.method >> request.path;
    const std::size_t lengthAt = request.headers.find(kLength);
    const std::size_t length =
        lengthAt == std::string::npos ? 0 : std::stoul(received.substr(lengthAt + kLength.size()));
    // The body may come in pieces: with 120 bytes of headers and a length of 30, this reads on to
    // 150.
    while (received.size() < request.headers.size() + length) {
        if (!receive()) return;
    }
    request.body = received.substr(request.headers.size());

    // Locked only once the request is in, so a slow sender does not block Serve or Requests.
    // Recording comes before the answer, so a caller that has its answer finds its request listed.
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    Page page{404};
    for (const auto& [pathPart, candidate] : pages) {
        // No break, so a later page overrides an earlier one.
        if (request.path.find(pathPart) != std::string::npos) page = candidate;
    }
    if (page.status == 0) return;
    const std::string answer = fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                           page.status, page.body.size(), page.body);
    // Without the flag, a caller that has hung up would raise SIGPIPE and end the process.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}
