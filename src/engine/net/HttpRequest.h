#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace engine {

using HttpHeaders = std::map<std::string, std::string>;

/// One HTTP or HTTPS GET, with certificates verified. It moves on only in `Poll`, which never waits, and ends with the object.
class HttpRequest {
public:
    static constexpr std::size_t MAX_BYTES = 256 << 20;
    /// How long connecting may take, and how long the server may then stay silent.
    static inline std::chrono::seconds timeout{15};

    explicit HttpRequest(const std::string& url, const HttpHeaders& headers = {});
    ~HttpRequest();

    /// Returns whether the request is still under way.
    bool Poll();

    /// The whole answer has come, be it a refusal.
    bool isComplete() const { return _isComplete; }
    /// What went wrong. A connection that merely broke off is neither complete nor an error: it is worth another try.
    const std::string& error() const { return _error; }
    const std::string& body() const { return _body; }
    /// From 0 to 1; it stays at 0 until the end if the server gives no length.
    float progress() const;

private:
    struct Transfer;

    void Finish(int result);

    std::unique_ptr<Transfer> _transfer;
    std::string _body;
    std::string _error;
    bool _isComplete = false;
};

} // namespace engine
