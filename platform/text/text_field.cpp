/*
 * Lays out text in a box, draws it, and finds its links and underlines. Setters that affect the
 * layout drop a cache, and the next call that measures or draws builds it again, shrinking the
 * text if asked to. Box, origin and overflow are derived from that layout on demand. Spans stay
 * apart from it and are matched to glyphs by character index.
 */
#include "platform/text/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/text/fonts.h"
#include "platform/text/text_layout.h"
#include "platform/text/unicode.h"

namespace platform {
namespace {

constexpr std::string_view LINK_SCHEME = "event:";
constexpr double FIT_TOLERANCE = 0.01;
constexpr double SHRINK_STEP = 0.96;
constexpr int MAX_SHRINK_STEPS = 25;

// In ems. A link takes touches well above and below its letters.
constexpr double UNDERLINE_DROP = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.06;
// At size 20, a link takes touches from 22 units above its baseline to 10 below.
constexpr double LINK_ABOVE_BASELINE = 1.1;
constexpr double LINK_HEIGHT = 1.6;

void drawFrame(Canvas& canvas, const DrawState& state, const Rect& box, Color color) {
    for (const double y : {box.top(), box.bottom() - 1}) canvas.fill(state, {box.x, y, box.width, 1}, color);
    for (const double x : {box.left(), box.right() - 1}) canvas.fill(state, {x, box.y, 1, box.height}, color);
}

}  // namespace

// All that is derived from the text and format. The picture of the glyphs is in here too, so
// dropping the layout also drops the picture.
struct TextField::Typeset {
    std::shared_ptr<Font> font;
    TextFormat format;  ///< the field's own, or a smaller one that fits
    TextLayout layout;
    GlyphCache glyphCache;
};

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _size{width, height} {}

// Defined here because destroying the cache needs the whole Typeset, which the header only
// declares.
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    // The same text keeps its layout and picture, but not if there are spans: plain text has to
    // lose its links.
    if (text == _text && _spans.empty()) return;
    _text = std::move(text);
    _spans.clear();
    _cache.reset();
}

void TextField::setHtmlText(std::string_view html) {
    RichText rich = parseRichText(html);
    // Comes before the spans are stored, since setText clears them.
    setText(std::move(rich.text));
    _spans = std::move(rich.spans);
    addEventListener(POINTER_TAP, this, &TextField::_onTap);
}

void TextField::setFormat(const TextFormat& format) {
    _format = format;
    _cache.reset();
}

void TextField::setSpacing(double letterSpacing, double leading) {
    _format.letterSpacing = letterSpacing;
    _format.leading = leading;
    _cache.reset();
}

void TextField::setWordWrap(bool wraps) {
    _wraps = wraps;
    _cache.reset();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    _cache.reset();
}

void TextField::setShrinksToFit(bool shrinks) {
    _shrinks = shrinks;
    _cache.reset();
}

void TextField::setWidth(double width) {
    // The width is given as seen from outside the node's own scale: 200 at a scale of 2 makes the
    // box 100 wide. A scale of 0 has no such answer and leaves the box as it is.
    if (scaleX() != 0) _size.x = width / std::abs(scaleX());
    _cache.reset();
}

void TextField::setHeight(double height) {
    if (scaleY() != 0) _size.y = height / std::abs(scaleY());
    _cache.reset();
}

double TextField::textWidth() const { return _typeset().layout.width; }

double TextField::textHeight() const { return _typeset().layout.height; }

int TextField::numLines() const { return _typeset().layout.lines; }

std::optional<Rect> TextField::inkBounds() const {
    const Typeset& typeset = _typeset();
    const auto ink = typeset.font->ink(typeset.layout.glyphs, typeset.format);
    if (!ink) return std::nullopt;
    return ink->moved(_textOrigin());
}

bool TextField::overflows() const {
    // The tolerance absorbs rounding. Without it, a box that follows its text, and so fits it
    // exactly, could count as too small.
    const Rect room = _box().inflated(FIT_TOLERANCE - GUTTER, FIT_TOLERANCE - GUTTER);
    return textWidth() > room.width || textHeight() > room.height;
}

Rect TextField::linkBounds() const {
    for (const TextSpan& span : _spans) {
        if (const auto pieces = _boundsOf(span); !span.href.empty() && !pieces.empty()) return pieces.front();
    }
    return {};
}

void TextField::drawContent(Canvas& canvas, const DrawState& state) const {
    if (_border) drawFrame(canvas, state, _box(), _format.color);
    Typeset& typeset = _typeset();
    if (typeset.layout.glyphs.empty()) return;
    // Text that overflows may be visible while its box is not, so only text inside the box is
    // skipped.
    if (!overflows() && !state.matrix.apply(_box()).intersects(canvas.visibleArea())) return;

    DrawState inner = state;
    const Point origin = _textOrigin();
    inner.matrix = state.matrix * Matrix::translation(origin.x, origin.y);
    typeset.font->draw(canvas, inner, typeset.layout.glyphs, typeset.format, typeset.glyphCache);

    const double em = typeset.format.size;
    for (const TextSpan& span : _spans) {
        if (!span.href.empty()) continue;
        for (const Rect& piece : _boundsOf(span)) {
            const double y = piece.y + (LINK_ABOVE_BASELINE + UNDERLINE_DROP) * em;
            canvas.fill(state, {piece.x, y, piece.width, UNDERLINE_THICKNESS * em}, _format.color);
        }
    }
}

void TextField::_dispose() {
    _cache.reset();
    Node::_dispose();
}

TextField::Typeset& TextField::_typeset() const {
    if (_cache) return *_cache;
    // Filled before the loop, because overflows() comes back here through textWidth() and must
    // find the layout under test instead of starting another.
    _cache = std::make_unique<Typeset>(Typeset{Fonts::inst().find(_format.font), _format});

    const std::u32string characters = decodeUtf8(_text);
    const auto room = _fixedWidth() ? std::optional(_size.x - 2 * GUTTER) : std::nullopt;
    TextFormat& format = _cache->format;
    for (int step = 0;; ++step) {
        _cache->layout = layOutText(characters, *_cache->font, format, room, _wraps);
        // Gives up after 25 steps, at about 0.36 of the wanted size (12 becomes 4.3), and the text
        // may then still overflow.
        if (!_shrinks || step == MAX_SHRINK_STEPS || !overflows()) return *_cache;
        // Changes only the cached copy, so a later layout starts again from the full size.
        for (double* length : {&format.size, &format.letterSpacing, &format.leading}) *length *= SHRINK_STEP;
    }
}

bool TextField::_fixedWidth() const { return _autoSize == AutoSize::None || _autoSize == AutoSize::Vertical; }

bool TextField::_fixedHeight() const { return _autoSize == AutoSize::None || _autoSize == AutoSize::Horizontal; }

Rect TextField::_box() const {
    return {0, 0, _fixedWidth() ? _size.x : textWidth() + 2 * GUTTER,
            _fixedHeight() ? _size.y : textHeight() + 2 * GUTTER};
}

Point TextField::_textOrigin() const {
    // A box 100 high with 36 of text has 60 to spare: the text starts at 32 when centred and at 62
    // at the bottom. The spare room is negative for text that is too tall, which then sticks out
    // above as well.
    const double spare = _box().height - 2 * GUTTER - textHeight();
    if (_format.verticalAlign == VAlign::Center) return {GUTTER, GUTTER + spare / 2};
    return {GUTTER, _format.verticalAlign == VAlign::Bottom ? GUTTER + spare : GUTTER};
}

/// One rectangle for each line that the span is on.
std::vector<Rect> TextField::_boundsOf(const TextSpan& span) const {
    const double em = _typeset().format.size;
    std::vector<Rect> pieces;
    for (const Glyph& glyph : _typeset().layout.glyphs) {
        if (glyph.character < span.begin || glyph.character >= span.end || glyph.advance == 0) continue;
        const Rect cell =
            Rect{0, -LINK_ABOVE_BASELINE * em, glyph.advance, LINK_HEIGHT * em}.moved(_textOrigin() + glyph.at);
        // Glyphs within half an em of the last piece's height are on its line and widen it; a
        // larger step starts a new piece.
        if (!pieces.empty() && std::abs(pieces.back().y - cell.y) < em / 2) {
            pieces.back() = pieces.back().united(cell);
        } else {
            pieces.push_back(cell);
        }
    }
    return pieces;
}

void TextField::_onTap(const Touch& touch) {
    const auto touched = [at = touch.positionIn(*this)](const Rect& piece) { return piece.contains(at); };
    for (const TextSpan& span : _spans) {
        // Only links of the "event:" form answer: "event:shop" bubbles "shop". The first one
        // touched ends the search, so the spans are not read again after listeners have run.
        if (span.href.starts_with(LINK_SCHEME) && std::ranges::any_of(_boundsOf(span), touched)) {
            return bubble(LINK, span.href.substr(LINK_SCHEME.size()));
        }
    }
}

}  // namespace platform
