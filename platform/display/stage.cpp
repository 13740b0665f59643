/*
 * Fits the logical size into the viewport, and keeps order when the stage stops or changes its
 * touch processor.
 */
#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

Stage::Stage() : _touchProcessor(std::make_shared<TouchProcessor>(*this)) { _pixelLayer->setTouchable(false); }

Stage::~Stage() = default;

Matrix Stage::toDisplay() const {
    constexpr double TOLERANCE = 1e-6;  // an exact fit must not round down to a bar of minus one
    double scale = std::min(_viewport.width / _size.width, _viewport.height / _size.height);
    // For 100 by 50 units in 1005 by 500 pixels, 10 becomes 10.05; the height is then 502.5 and
    // top is -1.
    if (_viewport.width < (_size.width + 1) * scale) scale = _viewport.width / _size.width;
    const double left = _viewport.x + std::trunc((_viewport.width - _size.width * scale) / 2 + TOLERANCE);
    const double top = _viewport.y + std::trunc((_viewport.height - _size.height * scale) / 2 + TOLERANCE);
    return Matrix::translation(left, top) * Matrix::scaling(scale, scale);
}

void Stage::stop() {
    if (!_started) return;
    // Listeners run while started() is still true.
    dispatch(STOPPING);
    _started = false;
}

void Stage::setTouchProcessor(std::shared_ptr<TouchProcessor> processor) {
    _touchProcessor->cancelTouches();
    _touchProcessor = std::move(processor);
}

}  // namespace platform
