/*
 * Turns the status codes of a repeated URL probe into one connected flag.
 */
#include "game/data/connection.h"

namespace game {
namespace {

constexpr double PROBE_INTERVAL_SECONDS = 3;

}  // namespace

Connection::Connection(std::string probeAddress)
    : _monitor(make<UrlMonitor>(std::move(probeAddress), PROBE_INTERVAL_SECONDS)) {
    _monitor->addEventListener(UrlMonitor::STATUS, this, &Connection::_onStatus);
}

// Any code other than `AVAILABLE` counts as not connected.
void Connection::_onStatus(const std::string& code) { _connected = code == UrlMonitor::AVAILABLE; }

}  // namespace game
