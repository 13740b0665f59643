/*
 * Shapes lines of text with raqm and draws them with FreeType from two outline faces, one for
 * Arabic and one for the rest. Shaping turns characters into placed glyphs whose ids also carry
 * their face; measuring and drawing later load the same outlines by those ids. Drawing paints all
 * glyphs into one white picture, kept in the caller's cache, and tints it with the text's colour.
 * The picture is made anew only when the cache asks for it at the current scale.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/storage/files.h"
#include "platform/text/font.h"

namespace platform {
namespace {

// The order must match TEXT_FACE, ARABIC_FACE and FACE_SCALES, which index the same faces.
constexpr std::array FACE_FILES{"font/YanoneKaffeesatz-Bold.otf", "font/NotoSansArabic-Bold.ttf"};
constexpr uint32_t TEXT_FACE = 0;
constexpr uint32_t ARABIC_FACE = 1;
/// The Arabic face is wider and taller, em for em; this makes the two look alike.
constexpr std::array FACE_SCALES{1.0, 0.8};
constexpr int FACE_SHIFT = 24;  // a glyph's id holds its face above its index

/// Faces stay at this one size, unhinted, so that text measures the same at every scale.
constexpr int EM_PIXELS = 1000;
// FreeType counts lengths in 64ths of a pixel, and matrix factors in 65536ths.
constexpr double SUBPIXELS = 64;
constexpr double FIXED_ONE = 0x10000;
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr double MAX_TEXT_SIDE = 4000;

bool isArabic(char32_t c) { return (c >= 0x600 && c <= 0x6FF) || (c >= 0xFB50 && c <= 0xFEFC); }

double emsOf(double subpixels, uint32_t face) { return subpixels / SUBPIXELS / EM_PIXELS * FACE_SCALES[face]; }

/// Adds a glyph's coverage to a white picture. FreeType's y runs upwards from the picture's top edge.
void addSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& picture = *static_cast<Picture*>(target);
    for (const FT_Span& span : std::span(spans, count)) {
        // The picture's rows run downwards from its top edge, so y = -1 is row 0 and y = -3 is row
        // 2.
        const std::span bytes(picture.at(span.x, -y - 1), size_t{span.len} * Picture::CHANNELS);
        // Glyphs may overlap, so coverage adds up and stops at 255: 200 and 100 give 255 instead
        // of wrapping round to 44.
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(std::min(byte + span.coverage, 0xFF));
    }
}

// Each face has a single glyph slot that every load overwrites, so even the const methods change
// what the faces hold.
class OutlineFont : public Font {
public:
    explicit OutlineFont(FontSpacing spacing) : _spacing(spacing) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("cannot start the font engine");
        // Owned from here on, so that a throw below still frees the library and the faces opened
        // so far.
        _library.reset(library);
        for (size_t i = 0; i < _faces.size(); ++i) {
            const auto path = shippedAsset(FACE_FILES[i]);
            if (FT_New_Face(library, path.c_str(), 0, &_faces[i]) != 0)
                throw Error("{}: cannot read the font", path.string());
            FT_Set_Pixel_Sizes(_faces[i], 0, EM_PIXELS);
        }
        // Needs the pixel size set above. Measured at size 1, the height is in ems.
        _capHeight = _inkOf({.id = FT_Get_Char_Index(_faces[TEXT_FACE], 'H')}, 1).height;
    }

    bool hasGlyph(char32_t character) const override {
        return FT_Get_Char_Index(_faces[_faceFor(character)], character) != 0;
    }
    double lineHeight(double size) const override { return _spacing.lineHeight * size; }
    // Centres capitals in the line. With a line height of 1.6 and capitals of 0.7, the baseline is
    // at 1.15 em, which leaves 0.45 em above them and below.
    double baseline(double size) const override { return (_spacing.lineHeight + _capHeight) / 2 * size; }

    ShapedLine shape(std::u32string_view line, const TextFormat& format) const override {
        if (line.empty()) return {};
        const bool arabic = std::ranges::any_of(line, isArabic);
        // Arabic letters join, and extra room would tear them apart; one Arabic character is
        // enough to turn spacing off for the whole line.
        const double spacing = arabic ? 0 : format.letterSpacing + _spacing.extraAdvance * format.size;
        const Shaper shaper = _layOut(line, arabic);
        size_t count = 0;
        const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);

        ShapedLine result;
        // A failed layout gives no glyphs, and the line then comes out empty with width 0.
        for (const raqm_glyph_t& glyph : std::span(shaped, shaped ? count : 0)) {
            const uint32_t face = glyph.ftface == _faces[ARABIC_FACE] ? ARABIC_FACE : TEXT_FACE;
            const auto units = [&](int subpixels) { return emsOf(subpixels, face) * format.size; };
            // Marks that take no room of their own get no spacing either, or they would push the
            // next letter away.
            const double advance = glyph.x_advance == 0 ? 0 : units(glyph.x_advance) + spacing;
            // Half of the spacing goes before the glyph and half after it. Offsets count upwards,
            // while the text's y runs down.
            const Point at{result.width + units(glyph.x_offset) + spacing / 2, -units(glyph.y_offset)};
            // Glyph 5 of the Arabic face becomes 0x1000005. The cluster is the index of the
            // glyph's character in this line.
            result.glyphs.push_back({face << FACE_SHIFT | glyph.index, glyph.cluster, at, advance});
            result.width += advance;
        }
        return result;
    }

    void draw(Canvas& canvas, const DrawState& state, std::span<const Glyph> glyphs, const TextFormat& format,
              GlyphCache& cache) const override {
        const double scale = state.matrix.maxScale();
        if (cache.wantsPicture(scale, frameClock().steps())) _rasterise(glyphs, format, scale, cache);

        DrawState placed = state;
        placed.matrix = state.matrix * Matrix::translation(cache.corner.x, cache.corner.y);
        // A picture made for this very scale is set on whole pixels, which keeps its edges sharp.
        // One that is being stretched is left where it falls, since rounding would make it jump as
        // it moves.
        if (scale == cache.madeFor) {
            placed.matrix.tx = std::round(placed.matrix.tx);
            placed.matrix.ty = std::round(placed.matrix.ty);
        }
        cache.texture.draw(canvas, placed, {0, 0, cache.texture.width(), cache.texture.height()}, format.color);
    }

    std::optional<Rect> ink(std::span<const Glyph> glyphs, const TextFormat& format) const override {
        std::optional<Rect> ink;
        for (const Glyph& glyph : glyphs) {
            const Rect letter = _inkOf(glyph, format.size);
            // Spaces have an empty outline; counting them would stretch the ink to places where
            // nothing is drawn.
            if (letter.width > 0 && letter.height > 0) ink = ink ? ink->united(letter) : letter;
        }
        return ink;
    }

private:
    using Shaper = std::unique_ptr<raqm_t, decltype(&raqm_destroy)>;

    uint32_t _faceFor(char32_t character) const {
        // The Arabic face is also the answer for characters that neither face has; their index
        // there is 0, which hasGlyph reports as missing.
        return FT_Get_Char_Index(_faces[TEXT_FACE], character) != 0 ? TEXT_FACE : ARABIC_FACE;
    }

    Shaper _layOut(std::u32string_view line, bool arabic) const {
        Shaper shaper(raqm_create(), raqm_destroy);
        const std::vector<uint32_t> text(line.begin(), line.end());
        raqm_set_text(shaper.get(), text.data(), text.size());
        raqm_set_par_direction(shaper.get(), arabic ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        raqm_set_freetype_load_flags(shaper.get(), LOAD_FLAGS);
        for (size_t i = 0; i < line.size(); ++i) {
            // The text face has a space too, but taking it in an Arabic line would break the run
            // at every word and give a gap of the other face's width.
            const uint32_t face = arabic && line[i] == ' ' ? ARABIC_FACE : _faceFor(line[i]);
            raqm_set_freetype_face_range(shaper.get(), _faces[face], i, 1);
        }
        raqm_layout(shaper.get());
        return shaper;
    }

    // The outline lives in the face's slot: it is good until the next load from that face, and may
    // be changed freely, since loading the glyph again restores it.
    FT_Outline& _outlineOf(const Glyph& glyph) const {
        FT_Face face = _faces[glyph.id >> FACE_SHIFT];
        FT_Load_Glyph(face, glyph.id & ((1U << FACE_SHIFT) - 1), LOAD_FLAGS);
        return face->glyph->outline;
    }

    Rect _inkOf(const Glyph& glyph, double size) const {
        FT_BBox box{};
        // The box of the control points is quick to get and never smaller than the outline, though
        // curves may not reach its edges.
        FT_Outline_Get_CBox(&_outlineOf(glyph), &box);
        const auto units = [&](FT_Pos length) {
            return emsOf(static_cast<double>(length), glyph.id >> FACE_SHIFT) * size;
        };
        return Rect{units(box.xMin), units(-box.yMax), units(box.xMax - box.xMin), units(box.yMax - box.yMin)}.moved(
            glyph.at);
    }

    void _rasterise(std::span<const Glyph> glyphs, const TextFormat& format, double wantedScale,
                    GlyphCache& cache) const {
        // There must be at least one glyph; TextField::drawContent returns early for an empty
        // layout.
        Rect ink = _inkOf(glyphs.front(), format.size);
        for (const Glyph& glyph : glyphs) ink = ink.united(_inkOf(glyph, format.size));
        // Keeps the longer side within 4000 pixels: ink 2000 units wide, wanted at scale 3, is
        // drawn at scale 2 and stretched.
        const double scale = std::min(wantedScale, MAX_TEXT_SIDE / std::max({ink.width, ink.height, 1.0}));

        constexpr int MARGIN = 2;
        // The corner lies on a whole pixel. Ink from 3.4 to 10.2 pixels gives a corner at 1 and 9
        // + 2 + 1 = 12 columns.
        const Point corner{std::floor(ink.x * scale) - MARGIN, std::floor(ink.y * scale) - MARGIN};
        auto picture = Picture::blank(static_cast<int>(ink.right() * scale - corner.x) + MARGIN + 1,
                                      static_cast<int>(ink.bottom() * scale - corner.y) + MARGIN + 1);
        // Direct mode hands the spans to addSpans without a bitmap, and the clip box keeps them
        // inside the picture, which lies below y = 0.
        FT_Raster_Params raster{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                                .gray_spans = addSpans,
                                .user = &picture,
                                .clip_box = {0, -picture.height, picture.width, 0}};
        for (const Glyph& glyph : glyphs) {
            FT_Outline& outline = _outlineOf(glyph);
            // Done at the face's full size, before shrinking, so that the added weight, a 40th of
            // an em, scales with the letters.
            if (format.bold) FT_Outline_Embolden(&outline, static_cast<FT_Pos>(EM_PIXELS * SUBPIXELS / 40));
            // Size 20 at scale 2 shrinks 1000 pixels to 40: 0.04 * 65536 is 2621 after rounding.
            const auto factor = std::lround(emsOf(SUBPIXELS, glyph.id >> FACE_SHIFT) * format.size * scale * FIXED_ONE);
            const FT_Matrix shrink{factor, 0, 0, factor};
            const Point at = (glyph.at * scale - corner) * SUBPIXELS;
            FT_Outline_Transform(&outline, &shrink);
            FT_Outline_Translate(&outline, std::lround(at.x), std::lround(-at.y));
            FT_Outline_Render(_library.get(), &outline, &raster);
        }
        // Nothing is drawn into it, so where it is clear can be known once: the renderer then leaves that out.
        auto sheet = std::make_shared<Sheet>(std::move(picture));
        sheet->mapInk();
        cache.texture = Texture(std::move(sheet), scale);
        cache.corner = corner / scale;
        // Holds the scale asked for, even if the picture was limited to a smaller one; otherwise
        // the cache would find a mismatch and want a new picture at every draw.
        cache.madeFor = wantedScale;
    }

    FontSpacing _spacing;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};  // owns the faces
    std::array<FT_Face, FACE_FILES.size()> _faces{};
    double _capHeight = 0;
};

}  // namespace

std::shared_ptr<Font> makeOutlineFont(FontSpacing spacing) { return std::make_shared<OutlineFont>(spacing); }

}  // namespace platform
