#pragma once

#include <future>

#include "platform/core/object.h"
#include "platform/services/analytics.h"
#include "platform/storage/files.h"
#include "platform/storage/value.h"

namespace platform {

/// Sends its records as JSON to the "endpoint" of its configuration. Without one they go to a file in the storage
/// directory, and nothing leaves the machine. A record holds what the caller gave, and nothing about who or where.
class AnalyticsService : public Object, public Analytics {
public:
    /// One record to a line. When the file is full it replaces `OLDER_FILE`, and a new one is begun.
    static constexpr const char* LOCAL_FILE = "analytics.log";
    static constexpr const char* OLDER_FILE = "analytics.old.log";
    static constexpr size_t MAX_FILE_BYTES = 32 << 10;

    /// Reads a JSON object with the texts "endpoint" and "report". If it cannot, that is logged, and nothing is
    /// recorded.
    void initialise(const Path& configuration);
    bool initialised() const { return _initialised; }

    void trackState(const std::string& name) override;
    void trackAction(const std::string& action, const Context& context) override;
    /// Records the launch the first time, and a return after a pause.
    void collectLifecycle();
    void pauseLifecycle();

private:
    enum class Lifecycle { NotStarted, Collecting, Paused };

    void _record(const char* type, const std::string& name, const Context& context = {});
    void _post(const Value& record);
    void _sendBacklog();
    void _append(std::string line);

    bool _initialised = false;
    std::string _endpoint;
    std::string _report;
    Lifecycle _lifecycle = Lifecycle::NotStarted;
    Value::List _backlog;
    bool _sending = false;
    std::future<void> _lastWrite;
    std::shared_ptr<std::string> _lastFailure = std::make_shared<std::string>();  ///< of the writes, which take turns
};

}  // namespace platform
