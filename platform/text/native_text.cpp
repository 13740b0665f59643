/*
 * Shows an editable box on the stage's pixel layer, while a transparent quad in the node tree
 * holds its place and takes its taps. Coming on stage, or a change of style or width, measures the
 * quad and then fits the box to it.
 */
#include "platform/text/native_text.h"

#include "platform/display/stage.h"

namespace platform {
namespace {

constexpr double FIRST_WIDTH = 100;
constexpr double LINE_HEIGHT = 1.2;

}  // namespace

NativeText::NativeText(int lines)
    : _box(make<TextInput>(FIRST_WIDTH, 1, lines > 1)), _area(add<Quad>(FIRST_WIDTH, 1)), _lines(lines) {
    _area->setAlpha(0);
    _box->background().setAlpha(0);
    addEventListener(POINTER_TAP, this, [this] { _box->setFocused(true); });
    addEventListener(ADDED_TO_STAGE, this, [this] {
        Stage::inst().pixelLayer().addChild(_box);
        layOut();
    });
    addEventListener(REMOVED_FROM_STAGE, this, [this] { _box->removeFromParent(); });
}

void NativeText::setStyle(Style style) {
    _style = std::move(style);
    layOut();
}

void NativeText::setWidth(double width) {
    _area->setWidth(width);
    layOut();
}

void NativeText::layOut() {
    // Three lines of size 12 give 3 * 12 * 1.2 + 4 = 47.2.
    _area->setHeight(_lines * _style.fontSize * LINE_HEIGHT + 2 * TextField::GUTTER);
    // Comes after the quad's new height and before the box, which takes its place and letter size
    // from here.
    _measureBox();
    _box->setPosition(_viewPort.topLeft() - Stage::inst().viewport().topLeft());
    _box->setWidth(_viewPort.width);
    _box->setHeight(_viewPort.height);
    _box->editor().setFormat({.font = _style.fontFamily, .size = _shownFontSize, .color = _style.color});
    _box->editor().setBorder(_style.borderThickness > 0);
}

void NativeText::_measureBox() {
    _viewPort = _area->globalBounds();
    _shownFontSize = _style.fontSize;
}

void NativeText::_dispose() {
    // The box hangs on the pixel layer, not on this node, so it is disposed of by hand.
    _box->dispose();
    Container::_dispose();
}

}  // namespace platform
