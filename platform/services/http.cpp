/*
 * Runs each request on a thread of its own and hands the answer back through the frame clock.
 * `send` appends a `Transfer` and starts its thread, in which `fetch` makes one `Exchange` per
 * address until there is no redirection left to follow. The thread writes `response` and then sets
 * `finished`; `_report` reads them in the opposite order, and comes back on later steps while
 * transfers remain. The threads never touch the list of transfers, only their own entry in it.
 */
#include "platform/services/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/services/url.h"

namespace platform {
namespace {

constexpr int MAX_REDIRECTIONS = 5;
constexpr int STOP_CHECK_MILLISECONDS = 20;

using Steady = std::chrono::steady_clock;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// One request to one address, on the calling thread.
class Exchange {
public:
    Exchange(const HttpRequest& request, const Url& url, const Path& authorities, Steady::time_point deadline)
        : _maxBytes(request.maxBytes), _response{.url = url.address} {
        const long millisecondsLeft = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
        _set(CURLOPT_URL, url.address.c_str());
        _set(CURLOPT_PROTOCOLS_STR, "https");
        // To the library 0 means no limit, so a deadline that has passed becomes 1 ms. An exchange
        // that starts 14.2 s into an allowance of 15 s gets 800 ms.
        _set(CURLOPT_TIMEOUT_MS, std::max(millisecondsLeft, 1L));
        _set(CURLOPT_NOSIGNAL, 1L);
        _set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
        _set(CURLOPT_WRITEFUNCTION, &Exchange::_receive);
        _set(CURLOPT_WRITEDATA, this);
        // An empty proxy also overrides one named in the environment, which would look for these
        // hosts on its own machine.
        if (url.host == "localhost" || url.host == "127.0.0.1") _set(CURLOPT_PROXY, "");
        if (!authorities.empty()) {
            _set(CURLOPT_CAINFO, authorities.c_str());
            // Without this, authorities in the system's default directory would still be accepted
            // beside the given file.
            _set(CURLOPT_CAPATH, nullptr);
        }
        if (request.method == HttpRequest::Method::Head) _set(CURLOPT_NOBODY, 1L);
        if (request.method == HttpRequest::Method::PostJson) {
            _headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
            // The handle keeps a pointer to this list, not a copy, so `_headers` has to last as
            // long as the handle.
            _set(CURLOPT_HTTPHEADER, _headers.get());
            _set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    // Drives the transfer in slices of at most about 20 ms of waiting, so that a stop request is
    // noticed while the server is silent. It moves the response out, so it can be called once per
    // exchange.
    HttpResponse perform(const std::stop_token& stop) {
        const std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> driver(curl_multi_init());
        curl_multi_add_handle(driver.get(), _handle.get());
        int count = 0;
        while (curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
            curl_multi_poll(driver.get(), nullptr, 0, STOP_CHECK_MILLISECONDS, nullptr);
        }
        // There is no message when the loop was left early, as after a stop request; that counts
        // as an abort.
        const CURLMsg* ending = curl_multi_info_read(driver.get(), &count);
        const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        // A reason already given by `_receive` says more than the library's general write error,
        // so it stays.
        if (result != CURLE_OK && _response.error.empty()) _response.error = curl_easy_strerror(result);
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &_response.status);
        curl_multi_remove_handle(driver.get(), _handle.get());
        return std::move(_response);
    }

    // The handle does not follow redirections by itself; it only gives the address that the last
    // answer pointed to, or null. Call it after `perform`.
    std::optional<Url> redirection() const {
        const char* address = nullptr;
        curl_easy_getinfo(_handle.get(), CURLINFO_REDIRECT_URL, &address);
        return address ? Url::parse(address) : std::nullopt;
    }

private:
    template <class T>
    void _set(CURLoption option, T value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    static size_t _receive(char* bytes, size_t, size_t count, void* receiver) {
        auto& self = *static_cast<Exchange*>(receiver);
        // Checked before appending, so a body of exactly `_maxBytes` is still accepted and one
        // byte more breaks off the transfer.
        if (self._response.body.size() + count > self._maxBytes) {
            self._response.error = "The answer is too large";
            return CURL_WRITEFUNC_ERROR;
        }
        self._response.body.append(bytes, count);
        return count;
    }

    size_t _maxBytes;
    HttpResponse _response;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> _headers;
    // Declared after `_headers`, so that it is released before the list it points to.
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> _handle{curl_easy_init()};
};

HttpResponse fetch(const HttpRequest& request, const Path& authorities, const std::stop_token& stop) {
    const auto deadline =
        Steady::now() + std::chrono::ceil<Steady::duration>(std::chrono::duration<double>(request.timeoutSeconds));
    std::optional<Url> url = Url::parse(request.url);
    if (!url) return {.error = "Not an address"};
    for (int redirections = 0;; ++redirections) {
        Exchange exchange(request, *url, authorities, deadline);
        HttpResponse response = exchange.perform(stop);
        std::optional<Url> next = exchange.redirection();
        // Allows 5 redirections, hence 6 exchanges. Past that, or when the next address has
        // another origin, the caller gets the redirecting answer itself, such as a 302, for which
        // `ok` is false.
        if (!next || !next->sameOrigin(*url) || redirections == MAX_REDIRECTIONS) return response;
        url = std::move(next);
    }
}

}  // namespace

struct Http::Transfer {
    Weak<Object> owner;
    Done done;
    HttpResponse response;
    std::atomic<bool> finished = false;
    std::jthread thread;  // last, so that it has ended before the rest goes
};

Http::Http() { curl_global_init(CURL_GLOBAL_DEFAULT); }

Http::~Http() {
    // Destroying a `Transfer` stops and joins its thread, so no thread is still using the library
    // when it is cleaned up.
    _transfers.clear();
    curl_global_cleanup();
}

void Http::send(Object* owner, HttpRequest request, Done done) {
    // The thread holds a reference to this entry, which a list keeps valid while others come and
    // go.
    Transfer& transfer = _transfers.emplace_back();
    transfer.owner = owner;
    transfer.done = std::move(done);
    transfer.thread = std::jthread(
        [&transfer, request = std::move(request), authorities = _authorities](const std::stop_token& stop) {
            transfer.response = fetch(request, authorities, stop);
            // Must come after the response is stored: whoever sees the flag set may read the
            // response without a lock.
            transfer.finished = true;
        });
    _polling.cancel();
    _polling = frameClock().delayCall(this, 0, &Http::_report);
}

void Http::_report() {
    std::list<Transfer> finished;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        const auto transfer = next++;
        if (!transfer->owner) transfer->thread.request_stop();
        if (transfer->finished) finished.splice(finished.end(), _transfers, transfer);
    }
    // Scheduled before the handlers run, since one that calls `send` cancels this call and puts
    // its own in place.
    if (!idle()) _polling = frameClock().delayCall(this, 0, &Http::_report);
    for (const Transfer& transfer : finished) {
        // The owner is checked again here because an earlier handler may have destroyed it.
        if (!transfer.owner || !transfer.done) continue;
        const auto kept = transfer.owner->keepAlive();
        transfer.done(transfer.response);
    }
}

}  // namespace platform
