#include "platform/display/texture.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<int> liveSheets;
std::atomic<uint64_t> lastVersion;

}  // namespace

Sheet::Sheet(std::shared_ptr<const Picture> picture) : _picture(std::move(picture)), _version(++lastVersion) {
    ++liveSheets;
}

Sheet::~Sheet() { --liveSheets; }

int Sheet::liveCount() { return liveSheets; }

void Sheet::changed() { _version = ++lastVersion; }

Texture::Texture(std::shared_ptr<Sheet> sheet, double scale)
    : _sheet(std::move(sheet)),
      _region{0, 0, static_cast<double>(_sheet->picture().width), static_cast<double>(_sheet->picture().height)},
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
