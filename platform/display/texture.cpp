/*
 * Keeps decoded pictures as sheets whose pixels can be dropped after upload and fetched again, and
 * draws trimmed, scaled rectangles of them. A PNG passes from `decodedForDisplay` to
 * `decodedSheet`, which shrinks it to the detail asked for and builds a source that repeats the
 * same steps. A sheet's width and height stay in the pixels it was made with while `_held` counts
 * those stored, so texture regions do not depend on the detail. `uploaded` lets the pixels go and
 * `picture` fetches them back through the source.
 */
#include "platform/display/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/storage/png.h"

namespace platform {
namespace {

std::atomic<int> liveSheets;
// Shared by all sheets, and raised before it is read, so the first number given is 1.
std::atomic<uint64_t> lastVersion;

}  // namespace

Sheet::Sheet(std::shared_ptr<const Picture> picture) : Sheet(std::move(picture), nullptr) {}

// `_width`, `_height` and `_held` are read through `_picture`, so the picture must not be null and
// has to be declared before them.
Sheet::Sheet(std::shared_ptr<const Picture> picture, Source source)
    : _picture(std::move(picture)),
      _version(++lastVersion),
      _source(std::move(source)),
      _width(_picture->width),
      _height(_picture->height),
      _held{_width, _height} {
    ++liveSheets;
}

Sheet::Sheet(Picture picture, Source source, Size size) : Sheet(std::move(picture), std::move(source)) {
    // Only the outward size changes; `_held` keeps the smaller one. A picture of 100 by 50 with a
    // size of 400 by 200 has a `detail()` of 0.25.
    _width = size.width;
    _height = size.height;
}

Sheet::~Sheet() { --liveSheets; }

int Sheet::liveCount() { return liveSheets; }

void Sheet::changed() {
    _version = ++lastVersion;
    _ink.reset();
}

const Picture& Sheet::picture() {
    if (!_picture) {
        // Only `uploaded` leaves `_picture` null, and only with a source, so there is one to ask.
        std::optional<Picture> again = _fetchAgain();
        if (!again) _ink.reset();  // what it held is not what it shows now
        // The blank has the held size, so `detail()` stays true. It is stored like any picture, so
        // a failed fetch is not tried again until the pixels are next let go.
        _picture =
            std::make_shared<const Picture>(again ? std::move(*again) : Picture::blank(_held.width, _held.height));
    }
    return *_picture;
}

void Sheet::setPicture(std::shared_ptr<const Picture> picture) {
    _source = nullptr;  // what was drawn in can be had nowhere else
    _ink.reset();
    _picture = std::move(picture);
    _width = _picture->width;
    _height = _picture->height;
    _held = {_width, _height};
}

void Sheet::uploaded() {
    if (_source) _picture.reset();
}

std::optional<Picture> Sheet::_fetchAgain() const {
    // Any exception other than an `Error` passes through to the caller of `picture`.
    try {
        Picture picture = _source();
        if (picture.width == _held.width && picture.height == _held.height) return picture;
        log::error("a picture came back at {} by {} pixels instead of {} by {}, so it shows blank", picture.width,
                   picture.height, _held.width, _held.height);
    } catch (const Error& error) {
        log::error("a picture could not be read again, so it shows blank: {}", error.what());
    }
    return std::nullopt;
}

double detailShown(double shownPerUnit, double madePerUnit) {
    constexpr double STEPS = 8;
    // For 1.3 shown of 2 made, 0.65 * 8 = 5.2 goes up to 6, which gives 0.75.
    return std::min(std::ceil(std::max(shownPerUnit, 1.0) / madePerUnit * STEPS) / STEPS, 1.0);
}

std::shared_ptr<Sheet> decodedSheet(Picture picture, Sheet::Source decodeAgain, double detail) {
    const Size size{picture.width, picture.height};
    const auto fewer = [detail](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * detail))); };
    const Size held{fewer(size.width), fewer(size.height)};
    auto source = [decode = std::move(decodeAgain), size, held] {
        Picture again = decode();
        // Checked before shrinking, which would bring a changed picture to the held size and hide
        // the change. `_fetchAgain` catches the error.
        if (again.width != size.width || again.height != size.height)
            throw Error("it is {} by {} pixels now, not {} by {}", again.width, again.height, size.width, size.height);
        return shrunk(std::move(again), held.width, held.height);
    };
    auto sheet = std::make_shared<Sheet>(shrunk(std::move(picture), held.width, held.height), std::move(source), size);
    // Must come before the sheet is handed out: the map is made from `_picture`, which `uploaded`
    // drops.
    sheet->mapInk();
    return sheet;
}

std::shared_ptr<Sheet> decodedForDisplay(std::span<const uint8_t> bytes, const std::string& fileName,
                                         std::function<std::vector<uint8_t>()> readAgain, double shownPerUnit,
                                         double madePerUnit) {
    return decodedSheet(
        decodePng(bytes, fileName),
        [readAgain = std::move(readAgain), fileName] { return decodePng(readAgain(), fileName); },
        detailShown(shownPerUnit, madePerUnit));
}

Texture::Texture(std::shared_ptr<Sheet> sheet, double scale)
    : _sheet(std::move(sheet)),
      _region{0, 0, static_cast<double>(_sheet->width()), static_cast<double>(_sheet->height())},
      _frame(_region),
      _scale(scale) {}

Texture Texture::sub(const Rect& region, const Rect& frame) const {
    Texture result = *this;
    // `region` counts from this texture's own corner, so parts nest: one at 10, 5 of a region that
    // begins at 100, 50 begins at 110, 55 on the sheet.
    result._region = region.moved(_region.topLeft());
    result._frame = frame;
    return result;
}

void Texture::draw(Canvas& canvas, const DrawState& state, const Rect& area, Color tint) const {
    drawPart(canvas, state, {0, 0, width(), height()}, area, tint);
}

void Texture::drawPart(Canvas& canvas, const DrawState& state, const Rect& part, const Rect& area, Color tint) const {
    if (!_sheet) return;
    const Rect wanted = (part * _scale).moved(_region.topLeft() + _frame.topLeft());
    const Rect source = wanted.intersection(_region);  // the rest was transparent, and trimmed off
    if (source.empty() || area.empty()) return;

    // Dividing is sound here, since a `source` that is not empty needs a `wanted` that is not.
    // With scale 1, a 20 by 20 region and a frame of -4, -4, 28, 28, the whole drawn over 56 by 56
    // gives a factor of 2, so the region shows at 8, 8 and measures 40 by 40.
    const double across = area.width / wanted.width;
    const double down = area.height / wanted.height;
    const Rect shown{area.x + (source.x - wanted.x) * across, area.y + (source.y - wanted.y) * down,
                     source.width * across, source.height * down};
    canvas.drawSheet(state, shown, *_sheet, source, tint);
}

}  // namespace platform
