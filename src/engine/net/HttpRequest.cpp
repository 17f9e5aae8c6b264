/*
 * Runs one GET on libcurl's multi interface, without a thread of its own. The constructor prepares
 * the transfer, `Poll` lets curl do what it can at once, and `Append` gathers the body. `Finish`
 * records the outcome and drops `_transfer`; from then on the null pointer tells `Poll` that the
 * request is over.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_ERROR_STATUS = 400;

// Called by curl for each piece of the body; the unnamed element size is 1 by curl's contract.
// Returning less than `count` makes curl abort with a write error, which ends up in `_error`.
std::size_t Append(const char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpRequest::MAX_BYTES) return 0;
    body.append(data, count);
    return count;
}

} // namespace

struct HttpRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up. The header list
        // goes last, since curl uses it without copying.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }
};

HttpRequest::HttpRequest(const std::string& url, const HttpHeaders& headers) : _transfer(std::make_unique<Transfer>()) {
    for (const auto& [name, value] : headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        // A line break would let a value start a further header line. The request then ends before
        // it began, with the error set.
        if (line.find_first_of("\r\n") != std::string::npos) {
            _error = "A request header holds a line break";
            _transfer = nullptr;
            return;
        }
        _transfer->headers = curl_slist_append(_transfer->headers, line.c_str());
    }

    // `curl_easy_setopt` is variadic and converts nothing, so numbers must arrive as `long`; hence
    // the `1L` and the casts.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_transfer->easy, option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, _transfer->headers);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout.count()));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeout.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Giving up must not wait for a name lookup.
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &_body);
    if (curl_multi_add_handle(_transfer->multi, _transfer->easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (!_transfer) return false;
    // Both curl calls want a place for a count, but only the message tells whether the transfer
    // has ended.
    int count = 0;
    if (curl_multi_perform(_transfer->multi, &count) != CURLM_OK)
        Finish(CURLE_FAILED_INIT);
    else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count))
        Finish(message->data.result);
    return _transfer != nullptr;
}

void HttpRequest::Finish(int result) {
    long status = 0;
    // Must come before `_transfer` is dropped, which frees the handle. The status stays 0 if no
    // response came.
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    _transfer = nullptr;

    // A 404 received in full is complete and also has an error, "HTTP status 404".
    _isComplete = result == CURLE_OK;
    const bool brokeOff = result == CURLE_PARTIAL_FILE || result == CURLE_GOT_NOTHING || result == CURLE_RECV_ERROR;
    if (status >= FIRST_ERROR_STATUS)
        _error = fmt::format("HTTP status {}", status);
    else if (!_isComplete && !brokeOff)
        _error = curl_easy_strerror(static_cast<CURLcode>(result));
}

float HttpRequest::progress() const {
    if (_isComplete) return 1;
    // Curl reports an unknown length as -1, which gives 0 below. With 50 of 200 bytes the result
    // is 0.25.
    curl_off_t length = 0;
    if (_transfer) curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<float>(_body.size()) / static_cast<float>(length) : 0;
}

} // namespace engine
