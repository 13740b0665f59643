#pragma once

#include "platform/display/node.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_format.h"

namespace platform {

/// A box of text on either layer, with its origin at the top left, drawn at the display's resolution.
class TextField : public Node {
public:
    /// Bubbles when a link of the form "event:name" is tapped on the clip layer, and carries the name.
    static constexpr EventType<std::string> LINK{"link"};
    /// The margin between the box and its text, on every side.
    static constexpr double GUTTER = 2;

    /// In which directions the box follows its text. Text wraps only in a box of fixed width.
    enum class AutoSize { None, Horizontal, Vertical, Both };

    TextField(double width, double height, std::string text = "", TextFormat format = {});
    ~TextField() override;

    /// Without any markup.
    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// Knows <a href>, <u>, <br> and the five entities of XML; other tags are dropped.
    void setHtmlText(std::string_view html);

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setSpacing(double letterSpacing, double leading);
    /// On at first.
    void setWordWrap(bool wraps);
    void setAutoSize(AutoSize autoSize);
    /// Makes the text smaller, as far as is needed to keep it inside the box.
    void setShrinksToFit(bool shrinks);
    void setBorder(bool border) { _border = border; }

    /// These change the box; the letters keep their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Of the text as laid out, in the field's own units.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Where its letters leave ink, in the field's own coordinates; nothing for a text of spaces.
    std::optional<Rect> inkBounds() const;
    /// Whether some of the text lies outside the box. It is drawn all the same.
    bool overflows() const;
    /// Where the first link is, in the field's own coordinates; empty without one.
    Rect linkBounds() const;

    void drawContent(Canvas& canvas, const DrawState& state) const override;

protected:
    std::optional<Rect> _measure(const Matrix& matrix) const override { return matrix.apply(_box()); }
    void _dispose() override;

private:
    struct Typeset;

    Typeset& _typeset() const;
    bool _fixedWidth() const;
    bool _fixedHeight() const;
    Rect _box() const;
    Point _textOrigin() const;
    std::vector<Rect> _boundsOf(const TextSpan& span) const;
    void _onTap(const Touch& touch);

    std::string _text;
    std::vector<TextSpan> _spans;
    TextFormat _format;
    Point _size;
    AutoSize _autoSize = AutoSize::None;
    bool _wraps = true;
    bool _shrinks = false;
    bool _border = false;
    mutable std::unique_ptr<Typeset> _cache;
};

}  // namespace platform
