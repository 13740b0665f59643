#pragma once

#include "platform/text/text_input.h"

namespace platform {

/// A text box that stands above the whole game, in the display's pixels, and is placed by a node of the clip layer.
/// It is laid out when that node comes on stage and whenever it is changed through these operations.
class NativeText : public Container {
public:
    struct Style {
        std::string fontFamily;
        double fontSize = 12;
        Color color = BLACK;
        double borderThickness = 0;
        bool autoCorrect = false;  ///< a wish for keyboards that can
    };

    explicit NativeText(int lines = 1);

    const std::string& text() const { return _box->text(); }
    void setText(std::string text) { _box->setText(std::move(text)); }
    void setStyle(Style style);
    void setWidth(double width) override;
    void layOut();

    /// Where the box is, in pixels, and the size of its letters.
    const Rect& viewPort() const { return _viewPort; }
    double shownFontSize() const { return _shownFontSize; }
    TextInput& box() { return *_box; }

protected:
    /// Sets `_viewPort` and `_shownFontSize`; here, from the node's own place and style, unscaled.
    virtual void _measureBox();
    void _dispose() override;

    Rect _viewPort;
    double _shownFontSize = 0;

private:
    std::shared_ptr<TextInput> _box;
    std::shared_ptr<Quad> _area;
    Style _style;
    int _lines;
};

}  // namespace platform
