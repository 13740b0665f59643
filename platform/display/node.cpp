/*
 * Places, hit-tests and draws a node by combining its own matrix with those of its ancestors,
 * reached through the parent links. Sizes are not stored: setting one measures the node and
 * changes its scale. A mask and the node it masks refer to each other, and both touch and drawing
 * consult that link.
 */
#include "platform/display/node.h"

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"

namespace platform {
namespace {

/// The scale that brings an extent, which is `unscaled` at scale 1, to `wanted`.
double scaleFor(double wanted, double unscaled, double oldScale) {
    // An old scale of -1, with 50 units to bring to 100, gives -2. An extent of 0 cannot be scaled
    // to anything, so the old scale stays.
    return unscaled == 0 ? oldScale : std::copysign(wanted / unscaled, oldScale);
}

}  // namespace

void Node::setWidth(double width) {
    // The scale has to be 1 while width() measures, since the bounds include it; this also lets a
    // node recover from scale 0.
    const double old = std::exchange(_scale.x, 1);
    _scale.x = scaleFor(width, this->width(), old);
}

void Node::setHeight(double height) {
    const double old = std::exchange(_scale.y, 1);
    _scale.y = scaleFor(height, this->height(), old);
}

void Node::setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }

void Node::setMask(Node* mask) {
    _mask = mask;
    // A former mask keeps its link back, but _isMask also asks whether that node still uses it, so
    // it is drawn again without any clearing here.
    if (mask) mask->_masked = this;
}

void Node::removeFromParent(bool alsoDispose) {
    // The parent may hold the last reference, and dispose still needs the object after removal.
    const auto self = keepAlive();
    if (_parent) _parent->removeChild(*this);
    if (alsoDispose) dispose();
}

bool Node::onStage() const { return _parent ? _parent->onStage() : _isLayer(); }

bool Node::shown() const { return _visible && !_absent && (_parent ? _parent->shown() : _isLayer()); }

Matrix Node::matrixTo(const Node* space) const {
    Matrix result;
    const Node* node = this;
    for (; node && node != space; node = node->_parent) result = node->matrix() * result;
    // When space is no ancestor, the loop has run past the root, so the way leads up to the root
    // and down again into space.
    return node == space ? result : space->matrixTo(nullptr).inverted() * result;
}

Node* Node::hitTest(Point local) {
    if (!_visible || _absent || !_touchable || _isMask()) return nullptr;
    if (_mask && !_mask->localBounds().contains(matrixTo(_mask.get()).apply(local))) return nullptr;
    return _hit(local);
}

void Node::draw(Canvas& canvas, const DrawState& parentState) const {
    if (!_visible || _absent || _alpha == 0 || _scale.x == 0 || _scale.y == 0 || _isMask()) return;
    const DrawState state{parentState.matrix * matrix(), parentState.alpha * _alpha,
                          parentState.flatColor ? parentState.flatColor : _flatColor};
    if (!_mask) return drawContent(canvas, state);

    const Matrix maskMatrix = state.matrix * _mask->matrixTo(this);
    if (!maskMatrix.apply(_mask->localBounds()).intersects(canvas.visibleArea())) return;
    canvas.pushMask(*_mask, {maskMatrix});
    drawContent(canvas, state);
    canvas.popMask();
}

Node* Node::_hit(Point local) { return localBounds().contains(local) ? this : nullptr; }

void Node::_dispose() {
    removeFromParent();
    EventDispatcher::_dispose();
}

EventDispatcher* Node::_eventParent() const { return _parent; }

Rect Node::_boundsOrOrigin(const Matrix& matrix) const { return _measure(matrix).value_or(Rect{matrix.tx, matrix.ty}); }

}  // namespace platform
