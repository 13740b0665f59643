/*
 * Turns drawings, which hold SVG markup, into pictures with librsvg and cairo, and Arabic text
 * into SVG paths with Pango. An area in whole units is chosen first, then rendered at the full
 * factor, and trimmed to its ink if the drawing brought no box. Smaller factors are averaged from
 * that picture without rendering again. The fonts are set for the whole process, so that has to
 * happen before any text is laid out.
 */
#include "tools/bake/raster.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/storage/png.h"

namespace bake {
namespace {

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;
using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Absorbs the rounding of doubles: a right edge at 3.0000001 still counts as 3 and does not widen
// the box to 4.
constexpr double TOLERANCE = 1e-6;
constexpr double MAX_SIDE = 1.0 * MAX_PICTURE_SIDE / FULL_FACTOR;

// `size` holds the width and height attributes. The group's id is what roughInk asks the geometry
// of.
GObjectPtr<RsvgHandle> load(const Drawing& drawing, const std::string& size) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><g id="all">{}</g></svg>)", size, drawing.markup);
    GError* error = nullptr;
    GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(asBytes(svg).data(), svg.size(), &error), g_object_unref);
    if (!handle) throw Error("{}", std::unique_ptr<GError, decltype(&g_error_free)>(error, g_error_free)->message);
    return handle;
}

// Cairo draws straight into the picture's bytes, so the picture must outlive the context and its
// bytes must not be reallocated meanwhile.
Cairo cairoOn(Picture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        picture.rgba.data(), CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.width * Picture::CHANNELS);
    Cairo cairo(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lives on until the context is destroyed.
    cairo_surface_destroy(surface);
    return cairo;
}

// An area from 1.3 to 3.7 becomes 1 to 4. An empty one still gets a side of one unit, so that
// there are pixels to draw on.
Rect wholeUnitsAround(const Rect& area) {
    const double left = std::floor(area.x + TOLERANCE);
    const double top = std::floor(area.y + TOLERANCE);
    return {left, top, std::max(std::ceil(area.right() - TOLERANCE) - left, 1.0),
            std::max(std::ceil(area.bottom() - TOLERANCE) - top, 1.0)};
}

/// Generous: it takes no notice of clipping.
Rect roughInk(const Drawing& drawing) {
    // Ink may lie at negative coordinates, outside any viewport. Moving the drawing by REACH
    // brings it inside: ink at -10 is measured at 3990, and the shift is taken off again below.
    constexpr double REACH = 4000;
    const RsvgRectangle viewport{0, 0, 2 * REACH, 2 * REACH};
    RsvgRectangle ink{};
    const Drawing moved = drawing.transformed(Matrix::translation(REACH, REACH));
    rsvg_handle_get_geometry_for_layer(load(moved, R"(width="8000" height="8000")").get(), "#all", &viewport, &ink,
                                       nullptr, nullptr);
    return ink.width > 0 ? Rect{ink.x - REACH, ink.y - REACH, ink.width, ink.height}.inflated(2, 2) : Rect{};
}

// Cairo's path is a flat array in which each header is followed by its points, and the header's
// length counts itself. Its types run from 0 to 3 as move, line, curve and close, which picks the
// SVG letter; a close has length 1 and so writes no points.
std::string pathData(cairo_t* cairo) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cairo), cairo_path_destroy);
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        for (int k = 1; k < path->data[i].header.length; ++k)
            data += fmt::format("{:.1f} {:.1f} ", path->data[i + k].point.x, path->data[i + k].point.y);
    }
    return data;
}

}  // namespace

void useOnlyFonts(const std::vector<Path>& files) {
    // A new configuration knows no fonts at all, not even the system's, until files are added to
    // it.
    FcConfig* config = FcConfigCreate();
    for (const Path& file : files) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
            throw Error("{}: cannot read the font", file.string());
    }
    FcConfigSetCurrent(config);
}

Raster rasterise(const Drawing& drawing) {
    const Rect area = wholeUnitsAround(drawing.box ? *drawing.box : roughInk(drawing));
    // Checked before render allocates the pixels.
    if (std::max(area.width, area.height) > 4 * MAX_SIDE)
        throw Error("a drawing of {} by {} units is far too large", area.width, area.height);
    Raster raster{area, render(drawing, area, FULL_FACTOR)};
    return drawing.box ? raster : trimmed(raster);
}

Picture render(const Drawing& drawing, const Rect& area, double pixelsPerUnit) {
    Picture picture = Picture::blank(static_cast<int>(std::ceil(area.width * pixelsPerUnit)),
                                     static_cast<int>(std::ceil(area.height * pixelsPerUnit)));
    // The offset is in drawing units, so it has to take effect before the scaling: the area's
    // corner lands on pixel 0, 0.
    const Drawing placed =
        drawing.transformed(Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * Matrix::translation(-area.x, -area.y));
    const RsvgRectangle viewport{0, 0, 1.0 * picture.width, 1.0 * picture.height};
    const auto handle = load(placed, fmt::format(R"(width="{}" height="{}")", picture.width, picture.height));
    if (!rsvg_handle_render_document(handle.get(), cairoOn(picture).get(), &viewport, nullptr))
        throw Error("the drawing cannot be rendered");
    // Only the order changes. The colours stay multiplied by their alpha, so atFactor can average
    // each channel by itself.
    for (size_t i = 0; i < picture.rgba.size(); i += Picture::CHANNELS)
        std::swap(picture.rgba[i], picture.rgba[i + 2]);  // cairo puts blue first
    return picture;
}

Raster trimmed(const Raster& raster) {
    const Picture& picture = raster.picture;
    // `right` and `bottom` lie one past the last inked pixel, so a `right` that is still 0 means
    // that there was no ink.
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y)[3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    // Back to units, then outwards to whole ones: ink from pixel 5 up to 11 spans 1.25 to 2.75
    // units and keeps units 1 to 3, which is pixels 4 to 12.
    const Rect ink = wholeUnitsAround(right == 0 ? Rect{}
                                                 : Rect{1.0 * left, 1.0 * top, 1.0 * right - left, 1.0 * bottom - top} *
                                                       (1.0 / FULL_FACTOR));
    const Rect pixels = ink * FULL_FACTOR;
    Raster result{ink.moved(raster.box.topLeft()),
                  Picture::blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height))};
    // The offset is zero or negative, so what lies left of and above the kept units falls outside
    // the new picture.
    result.picture.paste(picture, static_cast<int>(-pixels.x), static_cast<int>(-pixels.y));
    return result;
}

// Each call halves the picture and doubles the factor until it reaches the full one, so 2 halves
// once and 1 twice. The factor must be positive, or the doubling would never get there.
Picture atFactor(const Picture& picture, int factor) {
    if (factor >= FULL_FACTOR) return picture;
    Picture half = Picture::blank(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* upper = picture.at(2 * x, 2 * y);
            const uint8_t* lower = picture.at(2 * x, 2 * y + 1);
            // The 2 rounds to the nearest: a sum of 3 gives 1 and not 0.
            for (int c = 0; c < Picture::CHANNELS; ++c)
                half.at(x, y)[c] =
                    (upper[c] + upper[c + Picture::CHANNELS] + lower[c] + lower[c + Picture::CHANNELS] + 2) / 4;
        }
    }
    return atFactor(half, factor * 2);
}

Drawing arabicText(const std::string& text, double size, double width, const std::string& color) {
    constexpr double EM = 200;           // set large, then scaled, so that nothing is rounded to pixels
    constexpr double LOOKS_ALIKE = 0.8;  // the Arabic face is larger than the text face, em for em
    // A size of 20 gives 20 * 0.8 / 200 = 0.08.
    const double scale = size * LOOKS_ALIKE / EM;
    // Pango needs a context to lay text out. Nothing is painted, so one pixel is enough; a path is
    // not cut off at the surface's edge.
    Picture scratch = Picture::blank(1, 1);
    const Cairo cairo = cairoOn(scratch);
    const GObjectPtr<PangoLayout> layout(pango_cairo_create_layout(cairo.get()), g_object_unref);
    PangoFontDescription* font =
        pango_font_description_from_string(fmt::format("Noto Sans Arabic, Yanone Kaffeesatz Bold {}px", EM).c_str());
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    // The limit is given in final units, so it is enlarged to suit the large type: a width of 100
    // at a scale of 0.08 allows 1250.
    pango_layout_set_width(layout.get(), static_cast<int>(width / scale * PANGO_SCALE));
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), -1);

    int line = 0;
    for (GSList* each = pango_layout_get_lines_readonly(layout.get()); each; each = each->next, ++line) {
        constexpr double LINE_PITCH = 1.4 * EM;
        PangoRectangle extent{};
        pango_layout_line_get_pixel_extents(static_cast<PangoLayoutLine*>(each->data), nullptr, &extent);
        // Puts the middle of the line's logical extent at x = 0, with the baselines 280 apart
        // before scaling.
        cairo_move_to(cairo.get(), -extent.x - extent.width / 2.0, line * LINE_PITCH);
        pango_cairo_layout_line_path(cairo.get(), static_cast<PangoLayoutLine*>(each->data));
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    // The bounds of the outlines, not of the lines, are centred on the origin. They are in the
    // large size, so the shift comes before the scaling.
    cairo_path_extents(cairo.get(), &left, &top, &right, &bottom);
    const Drawing shapes{fmt::format(R"(<path fill="{}" d="{}"/>)", color, pathData(cairo.get()))};
    return shapes.transformed(Matrix::scaling(scale, scale) *
                              Matrix::translation(-(left + right) / 2, -(top + bottom) / 2));
}

}  // namespace bake
