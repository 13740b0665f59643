#pragma once

#include <functional>
#include <list>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/singletons.h"
#include "platform/storage/files.h"

namespace platform {

struct HttpRequest {
    enum class Method { Get, Head, PostJson };

    std::string url;
    Method method = Method::Get;
    std::string body;
    double timeoutSeconds = 15;  ///< of real time, redirections included
    size_t maxBytes = 2 << 20;
};

struct HttpResponse {
    bool ok() const { return error.empty() && status >= 200 && status < 300; }

    long status = 0;  ///< 0 when no server answered
    std::string url;  ///< where any redirections ended
    std::string body;
    std::string error;  ///< why the exchange broke off, if it did
};

/// Talks HTTPS, and nothing else, beside the frame thread. It verifies certificates, keeps no cookies, and follows a
/// redirection only within the same host.
class Http : public Object {
public:
    using Done = std::function<void(const HttpResponse&)>;

    static Http& inst() { return singleton<Http>(); }

    Http();
    ~Http() override;

    /// Calls `done` on a later step. When `owner` goes first, the request is abandoned.
    void send(Object* owner, HttpRequest request, Done done = {});
    bool idle() const { return _transfers.empty(); }
    /// Trusts the authorities in this PEM file in place of the system's.
    void trustOnly(Path authorities) { _authorities = std::move(authorities); }

private:
    struct Transfer;

    void _report();

    Path _authorities;
    std::list<Transfer> _transfers;
    Pending _polling;
};

}  // namespace platform
