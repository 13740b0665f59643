#include "platform/display/texture.h"

#include <atomic>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace platform {
namespace {

std::atomic<int> liveSheets;
std::atomic<uint64_t> lastVersion;

}  // namespace

Sheet::Sheet(std::shared_ptr<const Picture> picture) : Sheet(std::move(picture), nullptr) {}

Sheet::Sheet(std::shared_ptr<const Picture> picture, Source source)
    : _picture(std::move(picture)),
      _version(++lastVersion),
      _source(std::move(source)),
      _width(_picture->width),
      _height(_picture->height) {
    ++liveSheets;
}

Sheet::~Sheet() { --liveSheets; }

int Sheet::liveCount() { return liveSheets; }

void Sheet::changed() { _version = ++lastVersion; }

const Picture& Sheet::picture() {
    if (!_picture) _picture = std::make_shared<const Picture>(_fetchAgain());
    return *_picture;
}

void Sheet::setPicture(std::shared_ptr<const Picture> picture) {
    _source = nullptr;  // what was drawn in can be had nowhere else
    _picture = std::move(picture);
    _width = _picture->width;
    _height = _picture->height;
}

void Sheet::uploaded() {
    if (_source) _picture.reset();
}

Picture Sheet::_fetchAgain() const {
    try {
        Picture picture = _source();
        if (picture.width == _width && picture.height == _height) return picture;
        log::error("a picture came back at {} by {} pixels instead of {} by {}, so it shows blank", picture.width,
                   picture.height, _width, _height);
    } catch (const Error& error) {
        log::error("a picture could not be read again, so it shows blank: {}", error.what());
    }
    return Picture::blank(_width, _height);
}

Texture::Texture(std::shared_ptr<Sheet> sheet, double scale)
    : _sheet(std::move(sheet)),
      _region{0, 0, static_cast<double>(_sheet->width()), static_cast<double>(_sheet->height())},
      _frame(_region),
      _scale(scale) {}

Texture Texture::sub(const Rect& region, const Rect& frame) const {
    Texture result = *this;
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

    const double across = area.width / wanted.width;
    const double down = area.height / wanted.height;
    const Rect shown{area.x + (source.x - wanted.x) * across, area.y + (source.y - wanted.y) * down,
                     source.width * across, source.height * down};
    canvas.drawSheet(state, shown, *_sheet, source, tint);
}

}  // namespace platform
