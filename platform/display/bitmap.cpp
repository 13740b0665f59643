#include "platform/display/bitmap.h"

#include <algorithm>

#include "platform/core/error.h"

namespace platform {
namespace {

Picture blankPicture(int width, int height) {
    if (std::max(width, height) > Bitmap::MAX_SIDE)
        throw Error("a bitmap of {} by {} pixels is too large", width, height);
    return Picture::blank(std::max(width, 1), std::max(height, 1));
}

}  // namespace

// Until something is read back, the blank pixels can be made again, and need not be held.
Bitmap::Bitmap(int width, int height)
    : _sheet(std::make_shared<Sheet>(blankPicture(width, height),
                                     [width, height] { return blankPicture(width, height); })) {}

Bitmap::Bitmap(Picture picture) : _sheet(std::make_shared<Sheet>(std::move(picture))) {}

void Bitmap::draw(const Node& node, const Matrix& matrix) {
    Singletons::provided<SheetDrawing>().drawInto(_sheet, node, matrix);
}

const Picture& Bitmap::picture() const {
    if (_sheet->gpuCopy) Singletons::provided<SheetDrawing>().readBack(*_sheet);
    return _sheet->picture();
}

}  // namespace platform
