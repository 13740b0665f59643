#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/display/canvas.h"
#include "platform/display/touch.h"

namespace platform {

class Container;

/// Anything that can be shown, on the stage or on the clip layer. Its parent owns it; disposing of it takes it out.
class Node : public EventDispatcher {
public:
    /// Sent to a node and all its descendants; they do not bubble.
    static constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(Point position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void moveBy(double dx, double dy) { _position = _position + Point{dx, dy}; }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void scaleBy(double factor) { _scale = _scale * factor; }

    /// The point of the node, in its own coordinates, that its position places and about which it turns and scales.
    Point pivot() const { return _pivot; }
    void setPivot(Point pivot) { _pivot = pivot; }

    /// Clockwise, in radians.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }
    /// The same angle as clips count it.
    double degrees() const { return toDegrees(_rotation); }
    void setDegrees(double degrees) { _rotation = toRadians(degrees); }

    /// Of its bounds in its parent. Setting one scales the node along that axis, and keeps it mirrored if it was.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// At alpha 0 a node still takes touches; hidden, it does not.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// An absent node keeps its place and its state but is not drawn, touched or measured. Timelines use it.
    bool absent() const { return _absent; }
    void setAbsent(bool absent) { _absent = absent; }
    /// When false, touches pass through the node and its children.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// When true, a touch that begins on this clip or its children never reaches the stage beneath.
    bool swallowsTouches() const { return _swallowsTouches; }
    void setSwallowsTouches(bool swallows) { _swallowsTouches = swallows; }

    /// Draws the node and its children in one colour, each pixel keeping its alpha. `std::nullopt` shows them as drawn.
    void setFlatColor(std::optional<Color> color) { _flatColor = color; }
    std::optional<Color> flatColor() const { return _flatColor; }
    /// Shows the node only through `mask`, which stands somewhere in the same tree and is no longer drawn or touched
    /// itself. Bounds take no notice of a mask.
    void setMask(Node* mask);

    Container* parent() const { return _parent; }
    void removeFromParent(bool alsoDispose = false);
    /// Whether it hangs, however deep, from the stage or a layer above it.
    bool onStage() const;
    /// On stage, and neither it nor an ancestor is hidden or absent.
    bool shown() const;

    /// From its own coordinates to its parent's.
    virtual Matrix matrix() const { return Matrix::placement(_position, _scale.x, _scale.y, _rotation, _pivot); }
    /// From its own coordinates to those of `space`; null stands for the stage, whose units the clip layer shares.
    Matrix matrixTo(const Node* space) const;
    Point localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }
    Point globalToLocal(Point global) const { return matrixTo(nullptr).inverted().apply(global); }

    /// Bounds take in hidden children and a picture's transparent margin. With nothing in it, a node is a point at its
    /// origin.
    Rect boundsIn(const Node* space) const { return _boundsOrOrigin(matrixTo(space)); }
    Rect bounds() const { return _boundsOrOrigin(matrix()); }
    Rect localBounds() const { return _boundsOrOrigin({}); }
    Rect globalBounds() const { return boundsIn(nullptr); }

    /// The topmost node that takes a touch at this point of the node's own coordinates, or null.
    Node* hitTest(Point local);

    /// Draws the node where it stands in its parent, whose state is given.
    void draw(Canvas& canvas, const DrawState& parentState) const;
    /// Draws what is in the node, taking no notice of its own place, alpha, visibility or mask.
    virtual void drawContent(Canvas& canvas, const DrawState& state) const = 0;

protected:
    /// The bounds of its content once mapped by `matrix`; nothing when it has no content.
    virtual std::optional<Rect> _measure(const Matrix& matrix) const = 0;
    /// By default a node is hit anywhere inside its bounds.
    virtual Node* _hit(Point local);
    virtual bool _isLayer() const { return false; }
    virtual void _announce(EventType<> stageEvent) { dispatch(stageEvent); }

    void _dispose() override;
    EventDispatcher* _eventParent() const override;

private:
    friend class Container;

    Rect _boundsOrOrigin(const Matrix& matrix) const;
    bool _isMask() const { return _masked && _masked->_mask.get() == this; }

    std::string _name;
    Container* _parent = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _alpha = 1;
    std::optional<Color> _flatColor;
    Weak<Node> _mask;
    Weak<Node> _masked;
    bool _visible = true;
    bool _absent = false;
    bool _touchable = true;
    bool _swallowsTouches = false;
};

}  // namespace platform
