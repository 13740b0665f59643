#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/storage/scratch_folder.h"

namespace tests {

/// An HTTPS server on 127.0.0.1, with a certificate of its own making.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
        bool silent = false;  ///< takes the request and never answers
    };
    struct Request {
        std::string method, path, headers, body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// With its port.
    const std::string& host() const { return _host; }
    std::string url(const std::string& path) const { return "https://" + _host + path; }
    /// Has the running platform accept its certificate, and no other.
    void beTrusted() const;
    /// A path without a reply gets 404.
    void serve(const std::string& path, Reply reply);
    std::vector<Request> requests() const;

private:
    struct Tls;

    void _run(const std::stop_token& stop);
    Reply _replyTo(Request request);

    platform::ScratchFolder _folder;
    std::unique_ptr<Tls> _tls;
    int _socket;
    std::string _host;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;
    std::jthread _thread;
};

/// Steps until the condition holds, leaving the network real time to work in. Throws after a minute of it.
void stepUntil(platform::Runtime& runtime, const std::function<bool()>& condition);

}  // namespace tests
