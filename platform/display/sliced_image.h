#pragma once

#include "platform/display/image.h"

namespace platform {

/// An image of which only the middle stretches when its width or height is set.
class SlicedImage : public Image {
public:
    /// Nine slices: `centre`, in the texture's units, stretches both ways.
    SlicedImage(Texture texture, const Rect& centre) : Image(std::move(texture)), _centre(centre) {}
    /// Three slices: `first` units keep their size, the next `second` stretch, and the rest keeps its size.
    static std::shared_ptr<SlicedImage> threeSlice(const Texture& texture, double first, double second,
                                                   bool horizontal);

    void setWidth(double width) override;
    void setHeight(double height) override;
    void drawContent(Canvas& canvas, const DrawState& state) const override;

private:
    Rect _centre;
};

/// Draws `texture` over `area`. What lies around `centre` is shown `rimScale` times its own size, and `centre` fills
/// the rest.
void drawSliced(Canvas& canvas, const DrawState& state, const Texture& texture, const Rect& centre, const Rect& area,
                Point rimScale, Color tint);

}  // namespace platform
