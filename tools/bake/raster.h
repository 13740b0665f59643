#pragma once

#include "platform/core/picture.h"
#include "tools/bake/drawing.h"

namespace bake {

/// Drawings are rendered once, at this many pixels to a unit; the smaller factors are averaged from that.
inline constexpr int FULL_FACTOR = 4;

struct Raster {
    Rect box;  ///< in whole units
    Picture picture;
};

/// Keeps the machine's other fonts out of the art.
void useOnlyFonts(const std::vector<Path>& files);

/// Over the drawing's own box, or else just around its ink.
Raster rasterise(const Drawing& drawing);
Picture render(const Drawing& drawing, const Rect& area, double pixelsPerUnit);
/// Without the whole units around it that hold no ink.
Raster trimmed(const Raster& raster);
/// From the full factor to a smaller one.
Picture atFactor(const Picture& picture, int factor);

/// Right-to-left text as shapes, in centred lines no wider than `width`, about the origin.
Drawing arabicText(const std::string& text, double size, double width, const std::string& color);

}  // namespace bake
