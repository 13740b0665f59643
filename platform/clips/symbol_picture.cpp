/*
 * Draws the current look of a part at a resolution that suits its scale on the screen. A shape
 * works out the scale from its matrix and asks the look's picture for a texture; the picture
 * decodes that size on first demand and keeps it for later draws.
 */
#include "platform/clips/symbol_picture.h"

#include "platform/clips/symbols.h"
#include "platform/display/sliced_image.h"
#include "platform/rig/rig_file.h"
#include "platform/storage/files.h"
#include "platform/storage/png.h"

namespace platform {
namespace {

struct BakedSize {
    double pixelsPerUnit;
    const char* ending;
};
// Has to go from small to large, since `textureFor` takes the first that is big enough.
constexpr std::array<BakedSize, 3> SIZES{{{0.25, ".png"}, {0.5, "@2x.png"}, {1, "@4x.png"}}};

/// A picture may be enlarged this much before the next size is fetched, so that a pulse or an overshoot loads nothing.
constexpr double MAX_ENLARGEMENT = 1.25;

}  // namespace

const Texture& SymbolPicture::textureFor(double pixelsPerUnit) {
    // At 0.3 the first size does, as 0.25 * 1.25 = 0.3125. At 0.5 it does not, and the second
    // reaches 0.625. Beyond that the last one serves, however large the scale.
    size_t size = 0;
    while (size + 1 < SIZES.size() && SIZES[size].pixelsPerUnit * MAX_ENLARGEMENT < pixelsPerUnit) ++size;
    if (!_sizes[size]) {
        const auto path = shippedAsset(std::string(SYMBOL_FOLDER) + _stem + SIZES[size].ending);
        // Holds its own copy of the path, because the sheet is given this function as well as its
        // result.
        const auto decode = [path] { return decodePng(readFile(path), path.string()); };
        auto sheet = std::make_shared<Sheet>(decode(), decode);
        sheet->mapInk();
        _sizes[size] = Texture(std::move(sheet), SIZES[size].pixelsPerUnit);
    }
    return _sizes[size];
}

Shape::Shape(std::shared_ptr<const Rig> rig, const RigPart& part) : _rig(std::move(rig)), _part(part) {
    // One picture for each look, in the same order, so `_look` indexes both lists.
    for (const Look& look : part.looks) _pictures.push_back(Symbols::inst().picture(look.picture));
}

void Shape::drawContent(Canvas& canvas, const DrawState& state) const {
    if (!_hasLook()) return;
    const Rect& box = _part.looks[_look].box;
    // Tested before `textureFor`, so a shape outside the visible area loads nothing.
    if (!state.matrix.apply(box).intersects(canvas.visibleArea())) return;

    SymbolPicture& picture = *_pictures[_look];
    if (_part.sliceLeft + _part.sliceRight <= 0) {
        return picture.textureFor(state.matrix.maxScale()).draw(canvas, state, box);
    }
    // Whoever stretched the shape, and however far up the tree, its two ends keep their proportions.
    const double across = Point{state.matrix.a, state.matrix.b}.length();
    // The height alone picks the size and sets the scale of the ends. Stretched to 4 across and 2
    // down, the ends get a factor of 2 / 4 = 0.5 across, which the matrix brings back to 2.
    const double down = Point{state.matrix.c, state.matrix.d}.length();
    const Texture& texture = picture.textureFor(down);
    const Rect middle{_part.sliceLeft, 0, texture.width() - _part.sliceLeft - _part.sliceRight, texture.height()};
    drawSliced(canvas, state, texture, middle, box, {down / across, 1}, WHITE);
}

std::optional<Rect> Shape::_measure(const Matrix& matrix) const {
    if (!_hasLook()) return std::nullopt;
    return matrix.apply(_part.looks[_look].box);
}

void Shape::_dispose() {
    // Without pictures `_hasLook` is false, so a disposed shape neither draws nor measures.
    _pictures.clear();
    Node::_dispose();
}

}  // namespace platform
