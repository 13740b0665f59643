/*
 * Scales a native text box from game units to stage pixels, and passes on its loss of focus as an
 * event of its own.
 */
#include "framework/text/app_native_text.h"

#include <cmath>

#include "platform/display/stage.h"

namespace framework {

AppNativeText::AppNativeText(int lines, double contentScale) : NativeText(lines), _contentScale(contentScale) {
    box().addEventListener(TextInput::FOCUS_LOST, this, [this] { dispatch(FOCUS_OUT); });
}

void AppNativeText::_measureBox() {
    NativeText::_measureBox();
    // Off the stage the base class's unscaled measurements stand.
    if (!onStage()) return;
    _shownFontSize *= _contentScaleFactorIndex * _contentScale;
    const Rect scaled = (_viewPort * _contentScaleFactorIndex).moved(Stage::inst().viewport().topLeft());
    _viewPort = {scaled.x, scaled.y, std::round(scaled.width), std::round(scaled.height)};
}

}  // namespace framework
