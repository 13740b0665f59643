#pragma once

#include "platform/display/container.h"
#include "platform/display/image.h"

namespace platform {

/// A picture on the stage that shrinks under a finger and reports its release. Its origin is the top left.
class Button : public Container {
public:
    /// Bubbles when a press ends on the button or close to it.
    static constexpr EventType<> TRIGGERED{"triggered"};

    explicit Button(const Texture& face, const std::string& label = "");

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    void setAlphaWhenDisabled(double alpha);

protected:
    std::optional<Rect> _measure(const Matrix& matrix) const override { return matrix.apply(_area); }
    Node* _hit(Point local) override { return Node::_hit(local); }

private:
    void _onTouch(const Touch& touch);
    void _setDown(bool down);

    Rect _area;
    std::shared_ptr<Container> _content;
    OneFinger _finger;
    double _scaleWhenDown = 0.9;
    double _alphaWhenDisabled = 0.5;
    bool _enabled = true;
    bool _down = false;
};

}  // namespace platform
