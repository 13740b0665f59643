/*
 * Lays HTML out with litehtml and records the result as plain data. layOutPage first has tooCostly
 * judge a plain parse, then gives the engine a Recorder as its container: the engine asks it for
 * fonts, widths and pictures, and later calls its draw methods, which append to the Page. Files
 * come from the source alone, and an address that is not among them goes into Page::missing. Links
 * and anchors are read from the rendered elements, and a right-to-left page is mirrored last, once
 * everything has its place.
 */
#include "platform/web/page.h"

#include <gumbo.h>
#include <litehtml/litehtml.h>
// Needs what the header above declares.
#include <litehtml/el_td.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"
#include "platform/text/unicode.h"

namespace platform {
namespace {

constexpr int DEFAULT_FONT_SIZE = 16;
constexpr int MAX_FONT_SIZE = 200;
constexpr int DOTS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;
constexpr double OPAQUE = 0xFF;

// The engine's master sheet, beneath the page's own. An element that no rule here or in the page
// gives a display stays inline, and without the second rule the text of scripts and styles would
// be laid out as words.
constexpr const char* DEFAULT_STYLE = R"(
    html, body, address, article, aside, blockquote, center, dd, details, div, dl, dt, figure, footer, form, h1, h2, h3,
    h4, h5, h6, header, hr, main, nav, ol, p, pre, section, summary, ul { display: block }
    head, link, meta, script, style, template, title, iframe, [hidden] { display: none }
    body { margin: 8px }
    p, dl, ol, ul, pre, blockquote { margin: 1em 0 }
    h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h3 { font-size: 1.2em }
    b, strong, th { font-weight: bold }
    small { font-size: 0.85em }
    a[href] { color: #1d66a0 }
    a[href], u { text-decoration: underline }
    ol, ul, dd, blockquote { padding-left: 2em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    br { display: block }
    hr { margin: 0.5em 0; border-top: 1px solid #999 }
    pre { white-space: pre }
    img { display: inline-block }
    center, th { text-align: center }
    table { display: table; border-spacing: 2px }
    caption { display: table-caption }
    thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px }
)";

Rect rectOf(const litehtml::position& box) { return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height}; }
// Packs the channels as 0xRRGGBB, so 29, 102, 160 gives 0x1D66A0. Alpha has no place in it; _fill
// passes that on separately.
Color colorOf(const litehtml::web_color& color) { return color.red << 16 | color.green << 8 | color.blue; }
// The engine measures in whole pixels. Rounding to the nearest keeps each word's error within half
// a pixel, and PageView evens out what is left.
int whole(double length) { return static_cast<int>(std::lround(length)); }

/// The engine believes whatever span a cell claims: a negative one crashes it, and a huge one fills the memory.
class SpanningCell final : public litehtml::el_td {
public:
    using el_td::el_td;

    void set_attr(const char* name, const char* value) override {
        constexpr long MAX_SPAN = 100;
        const bool isSpan = std::string_view(name) == "colspan" || std::string_view(name) == "rowspan";
        if (!isSpan) return el_td::set_attr(name, value);
        // Text that is no number reads as 0 and so becomes 1; "-3" becomes 1 as well, and "5000"
        // becomes 100.
        el_td::set_attr(name, std::to_string(std::clamp(std::strtol(value, nullptr, 10), 1L, MAX_SPAN)).c_str());
    }
};

/// Answers the layout engine's questions, and writes down what it draws.
class Recorder final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;
    using Text = const char*;

    Recorder(const PageSource& source, Size viewport, const Font& font, Page& page)
        : _source(source), _viewport(viewport), _font(font), _page(page) {}
    virtual ~Recorder() = default;

    Handle create_font(Text, int size, int weight, litehtml::font_style, unsigned decoration,
                       litehtml::font_metrics* metrics) override {
        constexpr int BOLD_WEIGHT = 600;
        // Keeps a page from asking for a size of zero or less, or for enormous letters.
        size = std::clamp(size, 1, MAX_FONT_SIZE);
        metrics->height = whole(_font.lineHeight(size));
        metrics->ascent = whole(_font.baseline(size));
        // Taken as the remainder, not rounded by itself, so that ascent and descent add up to the
        // height exactly: 26 and 20 leave 6.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        // Spaces have to be drawn as well, since draw_text only joins words whose areas touch.
        metrics->draw_spaces = true;
        _styles.push_back({{.size = 1.0 * size, .bold = weight >= BOLD_WEIGHT},
                           (decoration & litehtml::font_decoration_underline) != 0});
        // The size after the push is the new style's place counted from 1, which leaves 0 free to
        // mean no font. Styles are never removed, so a handle stays good for the Recorder's whole
        // life.
        return _styles.size();
    }

    // Measures with the font that PageView later draws with, so the widths here and the letters
    // there agree but for the rounding.
    int text_width(Text text, Handle font) override {
        return whole(_font.shape(decodeUtf8(text), _style(font).format).width);
    }

    void draw_text(Handle, Text text, Handle font, litehtml::web_color color,
                   const litehtml::position& place) override {
        const Rect area = rectOf(place);
        auto [format, underlined] = _style(font);
        // Set before the comparison below, so that words of different colours do not end up in one
        // run.
        format.color = colorOf(color);
        // The underline is a box of its own, one unit high and two below the baseline. Boxes are
        // painted beneath the text, so it never covers a letter.
        if (underlined) _fill({area.x, area.y + _font.baseline(format.size) + 2, area.width, 1}, color);
        // Words that follow on are kept together: they are then one picture, and Arabic ones are put in their order.
        Page::Run* last = _page.runs.empty() ? nullptr : &_page.runs.back();
        // Exact comparison works because the areas come from whole numbers. A word from 10 to 40,
        // a space to 45 and a word to 80 on one line become a single run, 70 wide.
        if (last && last->format == format && last->area.y == area.y && last->area.right() == area.x) {
            last->text += text;
            last->area.width += area.width;
        } else {
            _page.runs.push_back({area, text, format});
        }
    }

    void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
        _fill(rectOf(marker.pos), marker.color);
    }

    void draw_background(Handle, const litehtml::background_paint& paint) override {
        // The root's colour belongs to the whole page, not to a box: it goes to Page::background,
        // which the viewer also shows where the page ends early.
        if (!paint.is_root) _fill(rectOf(paint.clip_box), paint.color);
        if (paint.is_root && paint.color.alpha > 0) _page.background = colorOf(paint.color);
        // Comes after the colour, since boxes are painted in order and the picture must lie on
        // top. With no image, _picture returns null and nothing is added.
        if (const auto picture = _picture(paint.image, paint.baseurl)) {
            _page.boxes.push_back(
                {.area = rectOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
                 .picture = picture});
        }
    }

    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) override {
        const Rect box = rectOf(place);  // in reals, since a page's own widths can overflow an int
        const auto side = [this](const litehtml::border& border, const Rect& strip) {
            // The styles none and hidden come first in the engine's enumeration, so anything
            // greater is a visible line.
            if (border.style > litehtml::border_style_hidden) _fill(strip, border.color);
        };
        side(borders.top, {box.x, box.y, box.width, 1.0 * borders.top.width});
        // The strips lie inside the box: a bottom border of 2 on a box from 0 to 50 covers 48 to
        // 50.
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, 1.0 * borders.bottom.width});
        side(borders.left, {box.x, box.y, 1.0 * borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, 1.0 * borders.right.width, box.height});
    }

    void get_image_size(Text address, Text base, litehtml::size& size) override {
        const auto picture = _picture(address ? address : "", base ? base : "");
        // A picture that is not there takes up no room. Its address is noted as missing, so the
        // caller can supply the file and lay the page out again.
        size.width = picture ? picture->width : 0;
        size.height = picture ? picture->height : 0;
    }

    void import_css(std::string& text, const std::string& address, std::string& base) override {
        // base is also an output: the engine resolves what the sheet names against the sheet's own
        // address, not the page's.
        base = _resolve(address, base);
        if (!_imported.insert(base).second) return;  // a sheet may import itself
        if (const std::string* file = _file(base)) text = *file;
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase) text = toUpper(text);
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, _viewport.width, _viewport.height};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = _viewport.width;
        media.height = media.device_height = _viewport.height;
        media.resolution = DOTS_PER_INCH;
    }

    litehtml::element::ptr create_element(Text, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override {
        const bool spans = attributes.contains("colspan") || attributes.contains("rowspan");
        // Null leaves the engine to make its own element. Only elements that claim a span need the
        // clamping cell.
        return spans ? std::make_shared<SpanningCell>(document) : nullptr;
    }

    // Multiplies before dividing, as whole-number division would otherwise turn 96 / 72 into 1. 12
    // points give 16 pixels, and 10 give 13.
    int pt_to_px(int points) const override { return points * DOTS_PER_INCH / POINTS_PER_INCH; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    Text get_default_font_name() const override { return "sans-serif"; }

    // What a page that is only read has no use for.
    void delete_font(Handle) override {}
    void load_image(Text, Text, bool) override {}
    void set_caption(Text) override {}
    void set_base_url(Text) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(Text, const litehtml::element::ptr&) override {}
    void set_cursor(Text) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

private:
    struct Style {
        TextFormat format;
        bool underlined = false;
    };

    // Handle 0 gets the plain style. A handle that create_font never gave out makes at() throw.
    Style _style(Handle font) const { return font == 0 ? Style{} : _styles.at(font - 1); }

    void _fill(const Rect& area, const litehtml::web_color& color) {
        // Drops what could not be seen, such as borders of no width, so the viewer has fewer boxes
        // to go through. An alpha of 51 becomes 0.2.
        if (color.alpha > 0 && !area.empty()) _page.boxes.push_back({area, colorOf(color), color.alpha / OPAQUE});
    }

    /// Empty when it is no address.
    std::string _resolve(const std::string& address, const std::string& base) const {
        // A base that does not parse gives way to the page's own address.
        const auto url = Url::parse(base).value_or(_source.url).resolve(address);
        return url && !address.empty() ? url->address : "";
    }

    // Returns a pointer into the source's map, or null after noting the address as missing. A file
    // that is present but empty counts as found and is not noted.
    const std::string* _file(const std::string& address) {
        const auto found = _source.files.find(address);
        if (found != _source.files.end()) return &found->second;
        if (!address.empty()) _page.missing.insert(address);
        return nullptr;
    }

    std::shared_ptr<const Picture> _picture(const std::string& address, const std::string& base) {
        // The entry is made before the file is looked up or decoded, so each address is tried once
        // for each layout. After a failure it stays null, and later calls return that null at
        // once.
        const auto [entry, isNew] = _pictures.try_emplace(_resolve(address, base));
        const std::string* file = isNew ? _file(entry->first) : nullptr;
        try {
            if (file) entry->second = std::make_shared<const Picture>(decodePng(asBytes(*file), entry->first));
        } catch (const Error&) {
            return nullptr;  // the page reads well enough without it
        }
        return entry->second;
    }

    // The source, font and page are only referred to, so they must outlive the Recorder;
    // layOutPage holds them for the whole run.
    const PageSource& _source;
    Size _viewport;
    const Font& _font;
    Page& _page;
    std::vector<Style> _styles;  ///< a font's handle is its place here, counted from 1
    // The resolved addresses of sheets already taken in; each is read once, which also ends
    // circles of imports.
    std::set<std::string> _imported;
    std::map<std::string, std::shared_ptr<const Picture>> _pictures;
};

/// An inline element has no place of its own, only its words have.
double topOf(const litehtml::element& element) {
    const bool isInline = element.get_display() == litehtml::display_inline && element.get_children_count() > 0;
    return isInline ? topOf(*element.get_child(0)) : element.get_placement().y;
}

// Walks down the tree, handing the nearest enclosing href to the children. Placements exist only
// after the document has been rendered.
void findLinksAndAnchors(const litehtml::element& element, const char* href, Page& page) {
    const bool isAnchor = std::string_view(element.get_tagName()) == "a";
    // An anchor without an href keeps the one it was handed.
    if (isAnchor) href = element.get_attr("href", href);
    // Any element can be a target by its id, but only an anchor by its name, and the id wins.
    // emplace keeps the first of several elements with the same name.
    if (const char* name = element.get_attr("id", isAnchor ? element.get_attr("name") : nullptr))
        page.anchors.emplace(name, topOf(element));
    const int children = static_cast<int>(element.get_children_count());
    // Only leaves become links, so a link that wraps over two lines covers its words and not the
    // empty space around them.
    if (href && children == 0) page.links.push_back({rectOf(element.get_placement()), href});
    for (int index = 0; index < children; ++index) findLinksAndAnchors(*element.get_child(index), href, page);
}

/// Why the page is too costly to lay out, or nothing. It is told from a plain parse, before the engine sees the page:
/// the engine's memory grows with the square of the depth (a hundred megabytes at four thousand levels, in a page of
/// twenty kilobytes), its time with a power of the depth of tables in tables (a minute for a dozen, in a page of one
/// kilobyte), and the walks below go down by recursion.
std::optional<std::string> tooCostly(const std::string& html) {
    struct Open {
        const GumboNode* node;
        int depth;
        int tables;
    };
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;  // none are kept
    // The length ends at the first NUL, just as the engine's reading of c_str() does, so both
    // parse the same page.
    GumboOutput* output = gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str()));
    std::optional<std::string> reason;
    // Goes through the tree with a stack of its own, since recursion here would run into the very
    // depth it is meant to detect. It stops at the first reason.
    for (std::vector<Open> open{{output->root, 1, 0}}; !open.empty() && !reason;) {
        const Open here = open.back();
        open.pop_back();
        // Text and comments have no children, and v.element may be read only for these two types.
        if (here.node->type != GUMBO_NODE_ELEMENT && here.node->type != GUMBO_NODE_TEMPLATE) continue;
        // Counts the tables on the way down to this node, so ten tables side by side are each at
        // 1, while a table in a table is at 2.
        const int tables = here.tables + (here.node->v.element.tag == GUMBO_TAG_TABLE ? 1 : 0);
        if (here.depth > MAX_PAGE_NESTING)
            reason = fmt::format("its elements are nested more than {} deep", MAX_PAGE_NESTING);
        if (tables > MAX_TABLE_NESTING)
            reason = fmt::format("its tables are nested more than {} deep", MAX_TABLE_NESTING);
        const GumboVector& children = here.node->v.element.children;
        for (unsigned index = 0; index < children.length; ++index)
            open.push_back({static_cast<const GumboNode*>(children.data[index]), here.depth + 1, tables});
    }
    // The parse tree has to be freed by hand, on both outcomes. The reason is a string of its own
    // and outlives it.
    gumbo_destroy_output(&options, output);
    return reason;
}

/// The engine knows one direction only, so a page that runs from right to left is the mirror image of what it made.
void mirror(Page& page, double width) {
    const auto flip = [width](auto& things) {
        // On a page 300 wide, an area from 10 to 60 moves to 240 and so ends at 290. Anchors hold
        // only a depth and need no flipping.
        for (auto& thing : things) thing.area.x = width - thing.area.right();
    };
    flip(page.boxes);
    flip(page.runs);
    flip(page.links);
}

}  // namespace

std::shared_ptr<Font> makePageFont() { return makeOutlineFont({.extraAdvance = 0.025, .lineHeight = 1.3}); }

Page layOutPage(const PageSource& source, Size viewport, const Font& font) {
    Page page;
    if (auto reason = tooCostly(source.html)) {
        page.refused = std::move(*reason);
        return page;
    }
    // The document keeps plain pointers to the recorder and the context. Both are declared before
    // it, so it is destroyed first.
    Recorder recorder(source, viewport, font, page);
    litehtml::context context;
    context.load_master_stylesheet(DEFAULT_STYLE);
    const auto document = litehtml::document::createFromUTF8(source.html.c_str(), &recorder, &context);
    if (!document || !document->root()) return page;

    // Rendering gives every element its place; drawing then reports those places to the recorder.
    // The height and the links rely on the rendering too.
    document->render(viewport.width);
    document->draw(0, 0, 0, nullptr);
    page.height = document->height();
    findLinksAndAnchors(*document->root(), nullptr, page);
    const auto body = document->root()->select_one("body");
    const std::string_view direction = document->root()->get_attr("dir", "");
    // The body's direction wins, and the root's is the fallback when the body names none.
    if ((body ? body->get_attr("dir", direction.data()) : direction) == "rtl") mirror(page, viewport.width);
    return page;
}

}  // namespace platform
