#pragma once

#include "game/prelude.h"
#include "platform/services/url_monitor.h"

namespace game {

/// Knows whether the network could be reached at the last probe.
class Connection : public EventDispatcher {
public:
    explicit Connection(std::string probeAddress);

    /// False until the first probe has been answered.
    bool isConnected() const { return _connected; }

private:
    void _onStatus(const std::string& code);

    std::shared_ptr<UrlMonitor> _monitor;
    bool _connected = false;
};

}  // namespace game
