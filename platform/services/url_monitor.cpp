/*
 * Sends a HEAD request on a coming frame step and then once per interval, and turns each outcome
 * into a `STATUS` event.
 */
#include "platform/services/url_monitor.h"

#include <utility>

#include "platform/services/http.h"

namespace platform {
namespace {

constexpr double PROBE_TIMEOUT_SECONDS = 2.5;

}  // namespace

void UrlMonitor::_init() {
    frameClock().delayCall(this, 0, &UrlMonitor::_probe);
    frameClock().repeatCall(this, _interval, &UrlMonitor::_probe);
}

void UrlMonitor::_probe() {
    if (_address.empty()) return dispatch(STATUS, UNAVAILABLE);
    // Skips this turn while a probe is still out, as can happen with an interval of 1 s against
    // the limit of 2.5 s.
    if (std::exchange(_waiting, true)) return;
    const HttpRequest probe{
        .url = _address, .method = HttpRequest::Method::Head, .timeoutSeconds = PROBE_TIMEOUT_SECONDS};
    Http::inst().send(this, probe, [this](const HttpResponse& response) {
        _waiting = false;
        dispatch(STATUS, response.error.empty() ? AVAILABLE : UNAVAILABLE);
    });
}

}  // namespace platform
