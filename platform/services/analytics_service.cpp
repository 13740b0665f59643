/*
 * Turns states, actions and lifecycle changes into JSON records and delivers them by one of two
 * routes. With an endpoint, records gather in a backlog that is posted in batches, one request at
 * a time. Without one, each record becomes a line in a local file, written on another thread in
 * the order of the calls. Until `initialise` has succeeded, records are dropped.
 */
#include "platform/services/analytics_service.h"

#include <sys/stat.h>

#include <utility>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/services/http.h"

namespace platform {
namespace {

/// How many records may wait for a slow endpoint. Beyond that the newest are dropped.
constexpr size_t MAX_BACKLOG = 100;

// A setting that is missing or not a text becomes empty, and an empty endpoint selects the local
// file.
std::string textOf(const Value& value) {
    const auto* text = value.as<std::string>();
    return text ? *text : "";
}

/// Never waits for the file, nor follows a link in its place: anything but a regular file there is passed over. Each
/// failure is logged once, until another takes its place.
void appendLine(const Path& folder, const std::string& line, std::string& lastFailure) {
    const Path file = folder / AnalyticsService::LOCAL_FILE;
    try {
        std::error_code failure;
        // The result is ignored here, since a folder that could not be made shows up as a failure
        // to append.
        std::filesystem::create_directories(folder, failure);
        struct stat status {};
        // The limit is 32768 bytes. With 32700 in the file, a line of 68 still fits, and a line of
        // 69 sets the file aside first.
        if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<size_t>(status.st_size) + line.size() > AnalyticsService::MAX_FILE_BYTES) {
            std::filesystem::rename(file, folder / AnalyticsService::OLDER_FILE, failure);
            // Giving up here keeps the full file from growing past its limit. The line is lost.
            if (failure) throw Error("{}: cannot set it aside: {}", file.string(), failure.message());
        }
        appendFile(file, line);
        // After a success, the same failure is news again and will be logged.
        lastFailure.clear();
    } catch (const Error& error) {
        if (error.what() != lastFailure) log::error("Analytics : {}", error.what());
        lastFailure = error.what();
    }
}

}  // namespace

void AnalyticsService::initialise(const Path& configuration) {
    try {
        const auto settings = Value::fromJson(readText(configuration));
        if (!settings || !settings->as<Value::Map>()) throw Error("{} is not a JSON object", configuration.string());
        _endpoint = textOf((*settings)["endpoint"]);
        _report = textOf((*settings)["report"]);
        // Set last, so a configuration that cannot be read leaves the service recording nothing.
        _initialised = true;
    } catch (const Error& error) {
        log::error("Analytics : {}", error.what());
    }
}

void AnalyticsService::trackState(const std::string& name) { _record("state", name); }

void AnalyticsService::trackAction(const std::string& action, const Context& context) {
    _record("action", action, context);
}

// The state moves on even when `_record` drops the record, so `initialise` must come before the
// first call or the launch goes unrecorded. Repeated calls while collecting add nothing.
void AnalyticsService::collectLifecycle() {
    const Lifecycle before = std::exchange(_lifecycle, Lifecycle::Collecting);
    if (before != Lifecycle::Collecting) _record("lifecycle", before == Lifecycle::Paused ? "resume" : "launch");
}

void AnalyticsService::pauseLifecycle() {
    if (_lifecycle != Lifecycle::Collecting) return;
    _lifecycle = Lifecycle::Paused;
    _record("lifecycle", "pause");
}

void AnalyticsService::_record(const char* type, const std::string& name, const Context& context) {
    if (!_initialised) return;
    Value::Map record{{"type", type}, {"name", name}};
    if (!context.empty()) record["context"] = Value::Map(context.begin(), context.end());
    _endpoint.empty() ? _append(Value(record).toJson()) : _post(record);
}

void AnalyticsService::_post(const Value& record) {
    if (_backlog.size() < MAX_BACKLOG) _backlog.push_back(record);
    if (!_sending) _sendBacklog();
}

// Takes the whole backlog as one batch. Records that arrive during the request wait and go
// together in the next one, which the reply sets off. `_sending` turns false only when nothing is
// left.
void AnalyticsService::_sendBacklog() {
    _sending = !_backlog.empty();
    if (!_sending) return;
    const Value batch = Value::Map{{"report", _report}, {"records", std::exchange(_backlog, {})}};
    const HttpRequest request{.url = _endpoint, .method = HttpRequest::Method::PostJson, .body = batch.toJson()};
    Http::inst().send(this, request, [this](const HttpResponse& response) {
        // A failed batch is logged and not sent again, and the next one follows regardless.
        if (!response.ok())
            log::info("Analytics : records were not delivered (status {}) {}", response.status, response.error);
        _sendBacklog();
    });
}

void AnalyticsService::_append(std::string line) {
    // Keeps one record to a line. JSON escapes line breaks within texts, so only those of the
    // layout are removed.
    std::erase(line, '\n');
    // Each write waits for the one before it, and the destructor for the last.
    _lastWrite = std::async(std::launch::async, [before = std::move(_lastWrite), folder = Directories::inst().storage,
                                                 line = line + '\n', lastFailure = _lastFailure]() mutable {
        // Taking turns is also what lets the tasks share `lastFailure` without a mutex.
        if (before.valid()) before.get();
        appendLine(folder, line, *lastFailure);
    });
}

}  // namespace platform
