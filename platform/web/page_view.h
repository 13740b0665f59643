#pragma once

#include "platform/display/node.h"
#include "platform/display/texture.h"
#include "platform/web/page.h"

namespace platform {

/// Shows a page. Only the lines that are in sight are shaped and kept as pictures, so its length costs next to nothing.
class PageView : public Node {
public:
    explicit PageView(Page page);

    const Page& page() const { return _page; }
    void drawContent(Canvas& canvas, const DrawState& state) const override;

protected:
    /// It takes up no room and no touches: whoever scrolls it has those.
    std::optional<Rect> _measure(const Matrix&) const override { return std::nullopt; }

private:
    struct Typeset {
        std::vector<Glyph> glyphs;
        GlyphCache cache;
    };

    Typeset _typeset(const Page::Run& run) const;
    void _drawBox(Canvas& canvas, DrawState state, const Page::Box& box) const;

    Page _page;
    std::shared_ptr<Font> _font = makePageFont();
    std::map<const Picture*, Texture> _textures;
    mutable std::vector<std::optional<Typeset>> _typesets;  ///< one for each run
};

}  // namespace platform
