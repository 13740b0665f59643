/*
 * Answers HTTPS requests on a background thread, one connection at a time. The constructor makes a
 * key and a certificate, writes the certificate to a scratch folder for the client side to trust,
 * and listens before it starts the thread. The thread accepts, reads and answers, and looks up
 * each reply by path. The replies and the recorded requests are shared with the test's thread,
 * under one mutex.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <sstream>

#include "platform/core/error.h"
#include "platform/services/http.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr const char* CERTIFICATE_FILE = "server.pem";

// The deleter is a plain function pointer, so each owner must be given its OpenSSL free function
// when it is made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key) {
    constexpr long DAY = 24L * 60 * 60;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    // Starts a day back and ends a day ahead, so small differences between clocks do not matter.
    X509_gmtime_adj(X509_getm_notBefore(raw), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(raw), DAY);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC, platform::asBytes("loopback").data(), -1,
                               -1, 0);
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    // A client that connects to an IP address checks it against this extension; the common name
    // would not do.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(raw, address.get(), -1);
    X509_set_pubkey(raw, key);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(raw, key, EVP_sha256());
    return certificate;
}

// Gives nothing if the connection ends or fails before the whole request is there. Without a
// Content-Length, spelled just so, the request is complete where its headers end.
std::optional<LoopbackServer::Request> readRequest(SSL* connection) {
    constexpr std::string_view END_OF_HEADERS = "\r\n\r\n", LENGTH = "Content-Length: ";
    std::string text;
    std::array<char, 4096> chunk{};
    for (int count; (count = SSL_read(connection, chunk.data(), chunk.size())) > 0;) {
        text.append(chunk.data(), count);
        // Searches all the text so far, as the blank line may be split between two reads.
        const size_t end = text.find(END_OF_HEADERS);
        if (end == std::string::npos) continue;
        LoopbackServer::Request request{.headers = text.substr(0, end),
                                        .body = text.substr(end + END_OF_HEADERS.size())};
        std::istringstream(text) >> request.method >> request.path;
        const size_t length = request.headers.find(LENGTH);
        // The headers are the start of the text, so a position in them holds for both. The
        // conversion stops at the first character that is no digit: "5\r\nAccept" gives 5.
        if (length == std::string::npos || request.body.size() >= std::stoul(text.substr(length + LENGTH.size())))
            return request;
    }
    return std::nullopt;
}

}  // namespace

struct LoopbackServer::Tls {
    Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

LoopbackServer::LoopbackServer() : _tls(std::make_unique<Tls>()), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    std::signal(SIGPIPE, SIG_IGN);  // clients hang up on purpose
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = selfSigned(key.get());
    SSL_CTX_use_certificate(_tls->context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(_tls->context.get(), key.get());
    const Owned<BIO> file(BIO_new_file((_folder.path() / CERTIFICATE_FILE).c_str(), "w"), BIO_vfree);
    PEM_write_bio_X509(file.get(), certificate.get());

    // The port stays zero, so the system picks a free one, and getsockname then reads it back into
    // the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0)
        throw platform::Error("cannot listen on loopback");
    _host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    // Comes last, as the thread uses the socket and the TLS context from its first moment.
    _thread = std::jthread(std::bind_front(&LoopbackServer::_run, this));
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty thread asks the running one to stop and joins it, so nobody polls the
    // socket when it is closed.
    _thread = {};
    close(_socket);
}

void LoopbackServer::beTrusted() const { platform::Http::inst().trustOnly(_folder.path() / CERTIFICATE_FILE); }

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

// Works on a copy of the reply, so serve may replace the stored one meanwhile. The request is
// recorded before the answer goes out: a client that has its answer will find its request in the
// list.
LoopbackServer::Reply LoopbackServer::_replyTo(Request request) {
    const std::lock_guard lock(_mutex);
    const auto found = _replies.find(request.path);
    Reply reply = found == _replies.end() ? Reply{.status = 404} : found->second;
    if (request.method == "HEAD") reply.body.clear();
    _requests.push_back(std::move(request));
    return reply;
}

void LoopbackServer::_run(const std::stop_token& stop) {
    // Keeps silent connections open until the thread ends. Freed earlier, they would look to the
    // client like a hang-up, not like a server that never answers.
    std::vector<Owned<SSL>> unanswered;
    while (!stop.stop_requested()) {
        // Waits at most 5 ms at a time, so that a stop request is noticed even when no client
        // comes; accept alone would block.
        if (pollfd waiting{_socket, POLLIN}; poll(&waiting, 1, 5) <= 0) continue;
        Owned<SSL> connection(SSL_new(_tls->context.get()), SSL_free);
        // The BIO owns the accepted socket and the connection owns the BIO, so freeing the
        // connection closes the socket on every path below.
        BIO* client = BIO_new_socket(accept(_socket, nullptr, nullptr), BIO_CLOSE);
        SSL_set_bio(connection.get(), client, client);
        const auto request = SSL_accept(connection.get()) == 1 ? readRequest(connection.get()) : std::nullopt;
        if (!request) continue;
        const Reply reply = _replyTo(*request);
        if (reply.silent) {
            unanswered.push_back(std::move(connection));
            continue;
        }
        const std::string text =
            fmt::format("HTTP/1.1 {} -\r\nLocation: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                        reply.status, reply.location, reply.body.size(), reply.body);
        SSL_write(connection.get(), text.data(), static_cast<int>(text.size()));
        SSL_shutdown(connection.get());
    }
}

void stepUntil(platform::Runtime& runtime, const std::function<bool()>& condition) {
    // The condition is tested before each step, so one that already holds costs no step.
    for (const auto deadline = std::chrono::steady_clock::now() + 1min; !condition(); runtime.step()) {
        if (std::chrono::steady_clock::now() > deadline) throw platform::Error("waited a minute in vain");
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace tests
