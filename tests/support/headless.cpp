/*
 * Starts a runtime on scratch storage and a fixed seed, and plays a tap as two touch phases at one
 * point.
 */
#include "tests/support/headless.h"

namespace tests {

Headless::Headless(platform::Size size) : runtime({.size = size, .storage = storage.path(), .seed = 1}) {
    stage.start();
}

void Headless::tap(platform::Point at) {
    runtime.touch(0, platform::TouchPhase::Began, at);
    runtime.touch(0, platform::TouchPhase::Ended, at);
}

}  // namespace tests
