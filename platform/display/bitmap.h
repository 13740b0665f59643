#pragma once

#include "platform/core/singletons.h"
#include "platform/display/node.h"
#include "platform/display/texture.h"

namespace platform {

/// Pixels that nodes can be drawn into, one drawing over the other. Show it with `make<Image>(bitmap.texture())`.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Transparent, and at least one pixel each way. Throws an `Error` for a size that no GPU takes.
    Bitmap(int width, int height);
    explicit Bitmap(Picture picture);

    int width() const { return _sheet->width(); }
    int height() const { return _sheet->height(); }

    /// Draws what is in `node`, smoothly. `matrix` leads from the node's own coordinates to pixels: where the node
    /// stands in its parent does not matter.
    void draw(const Node& node, const Matrix& matrix = {});
    /// The pixels as they are now.
    const Picture& picture() const;
    /// It goes on showing whatever is drawn later.
    Texture texture(double scale = 1) const { return Texture(_sheet, scale); }

private:
    std::shared_ptr<Sheet> _sheet;
};

/// What a bitmap asks of the renderer, which stands above this folder. The runtime installs the renderer as this as it
/// starts; a bitmap drawn into or read back without one throws an `Error`.
class SheetDrawing {
public:
    /// Draws `node` into the picture of `sheet`, which then takes a new version.
    virtual void drawInto(const std::shared_ptr<Sheet>& sheet, const Node& node, const Matrix& matrix) = 0;
    /// Brings the pixels of `sheet` up to date with what was drawn into it on the GPU.
    virtual void readBack(Sheet& sheet) = 0;

protected:
    ~SheetDrawing() = default;
};

}  // namespace platform
