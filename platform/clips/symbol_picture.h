#pragma once

#include <array>
#include <string>

#include "platform/display/node.h"
#include "platform/display/texture.h"
#include "platform/rig/rig.h"

namespace platform {

/// One drawing of the symbols, of which the build made three sizes. Each is read when it is first needed.
class SymbolPicture {
public:
    explicit SymbolPicture(std::string stem) : _stem(std::move(stem)) {}

    /// The smallest size that is sharp at so many pixels to an art unit. It measures in art units.
    const Texture& textureFor(double pixelsPerUnit);

private:
    std::string _stem;
    std::array<Texture, 3> _sizes;
};

/// The node that shows a part's look.
class Shape : public Node {
public:
    /// `part` has to outlive the shape: `rig` sees to that.
    Shape(std::shared_ptr<const Rig> rig, const RigPart& part);

    void showLook(int look) { _look = look; }
    void drawContent(Canvas& canvas, const DrawState& state) const override;

protected:
    std::optional<Rect> _measure(const Matrix& matrix) const override;
    void _dispose() override;

private:
    bool _hasLook() const { return _look >= 0 && _look < std::ssize(_pictures); }

    std::shared_ptr<const Rig> _rig;
    const RigPart& _part;
    std::vector<std::shared_ptr<SymbolPicture>> _pictures;
    int _look = 0;
};

}  // namespace platform
