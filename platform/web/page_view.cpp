/*
 * Draws a laid-out page: first its boxes, then its text on top. Each frame works out which part of
 * the page is in sight; runs there are shaped when first needed and kept, and the others are let
 * go.
 */
#include "platform/web/page_view.h"

#include "platform/text/unicode.h"

namespace platform {

PageView::PageView(Page page) : _page(std::move(page)), _typesets(_page.runs.size()) {
    for (const Page::Box& box : _page.boxes) {
        // Boxes that share a picture share its texture. The key stays valid because _page holds
        // the picture.
        if (box.picture) _textures.try_emplace(box.picture.get(), std::make_shared<Sheet>(box.picture));
    }
}

void PageView::drawContent(Canvas& canvas, const DrawState& state) const {
    // Takes the visible area back into the page's own units, where boxes and runs have their
    // places.
    const Rect inSight = state.matrix.inverted().apply(canvas.visibleArea());
    for (const Page::Box& box : _page.boxes) {
        if (box.area.intersects(inSight)) _drawBox(canvas, state, box);
    }
    for (size_t index = 0; const Page::Run& run : _page.runs) {
        // The index moves on before the test below can skip the run, which keeps the two lists in
        // step.
        std::optional<Typeset>& typeset = _typesets[index++];
        if (!run.area.intersects(inSight)) {
            typeset.reset();
            continue;
        }
        if (!typeset) typeset = _typeset(run);
        if (!typeset->glyphs.empty())
            _font->draw(canvas, {state.matrix * Matrix::translation(run.area.x, run.area.y), state.alpha},
                        typeset->glyphs, run.format, typeset->cache);
    }
}

void PageView::_drawBox(Canvas& canvas, DrawState state, const Page::Box& box) const {
    state.alpha *= box.alpha;
    box.picture ? _textures.at(box.picture.get()).draw(canvas, state, box.area)
                : canvas.fill(state, box.area, box.color);
}

PageView::Typeset PageView::_typeset(const Page::Run& run) const {
    ShapedLine line = _font->shape(decodeUtf8(run.text), run.format);
    // Guards the division below. The empty result is kept as well, so drawContent passes over it
    // without shaping it again.
    if (line.width <= 0) return {};
    // The layout rounded every word's width, so the letters are eased apart or together to end where it expects.
    for (Glyph& glyph : line.glyphs)
        glyph.at = {glyph.at.x * run.area.width / line.width, glyph.at.y + _font->baseline(run.format.size)};
    return {.glyphs = std::move(line.glyphs)};
}

}  // namespace platform
