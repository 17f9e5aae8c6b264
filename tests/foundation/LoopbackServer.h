#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pumvale {

/// A real HTTP server on this machine. "/missing" is refused, "/cut" breaks off half way, "/stall" is never answered,
/// and any other path is answered with its own text.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    /// Each with its headers, in the order in which they came.
    std::vector<std::string> requests() const;

private:
    void Serve();

    int _listener;
    int _port = 0;
    mutable std::mutex _lock;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace pumvale
