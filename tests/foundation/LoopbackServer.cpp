/*
 * Answers HTTP requests on a thread of its own, one client after another. The constructor opens
 * the socket and starts `Serve`, which reads a request, records it under the lock and picks the
 * answer by its path. The destructor ends the loop by shutting the listening socket down.
 */
#include "foundation/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

namespace pumvale {
namespace {

std::string ReadRequest(int client) {
    std::string request;
    // Ends at the blank line after the headers, or earlier if the client hangs up. A body would
    // not be read.
    for (char letter = 0; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;) request += letter;
    return request;
}

std::string AnswerTo(const std::string& path) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", path == "/missing" ? "404 Not Found" : "200 OK",
                       path.size() * (path == "/cut" ? 2 : 1), path);
}

} // namespace

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const untyped = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address names no port, so the system picks a free one and `getsockname` reads it back.
    // `_port` must be set before the thread starts.
    if (bind(_listener, untyped, size) != 0 || listen(_listener, SOMAXCONN) != 0 || getsockname(_listener, untyped, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes `accept` with an error. The descriptor is closed only after the join, while no thread
    // uses it any more.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(_lock);
    return _requests;
}

void LoopbackServer::Serve() {
    std::vector<int> stalled;
    for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0;) {
        const std::string request = ReadRequest(client);
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        {
            const std::lock_guard lock(_lock);
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request in the list.
            _requests.push_back(request);
        }
        if (path == "/stall") {
            stalled.push_back(client);
        } else {
            const std::string answer = AnswerTo(path);
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    for (const int client : stalled) close(client);
}

} // namespace pumvale
