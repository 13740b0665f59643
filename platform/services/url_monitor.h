#pragma once

#include <string>

#include "platform/core/event.h"

namespace platform {

/// Asks again and again whether an address answers. Any answer will do, even a refusal: it shows that the host is
/// there.
class UrlMonitor : public EventDispatcher {
public:
    /// After each probe, with one of the two codes.
    static constexpr EventType<std::string> STATUS{"status"};
    static constexpr const char* AVAILABLE = "Service.available";
    static constexpr const char* UNAVAILABLE = "Service.unavailable";

    /// With an empty address it sends nothing, and reports `UNAVAILABLE`.
    UrlMonitor(std::string address, double intervalSeconds)
        : _address(std::move(address)), _interval(intervalSeconds) {}

protected:
    void _init() override;

private:
    void _probe();

    std::string _address;
    double _interval;
    bool _waiting = false;
};

}  // namespace platform
