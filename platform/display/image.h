#pragma once

#include "platform/display/quad.h"
#include "platform/display/texture.h"

namespace platform {

/// A texture on show, with its origin at the top left. With an empty texture it shows nothing.
class Image : public Quad {
public:
    explicit Image(Texture texture) : Quad(texture.width(), texture.height()), _texture(std::move(texture)) {}

    const Texture& texture() const { return _texture; }
    /// The image takes the new texture's size.
    void setTexture(Texture texture) {
        resize(texture.width(), texture.height());
        _texture = std::move(texture);
    }

    void drawContent(Canvas& canvas, const DrawState& state) const override {
        _texture.draw(canvas, state, _area(), color());
    }

protected:
    void _dispose() override {
        _texture = {};
        Quad::_dispose();
    }

private:
    Texture _texture;
};

}  // namespace platform
