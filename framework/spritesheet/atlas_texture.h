#pragma once

#include "framework/prelude.h"
#include "platform/display/texture_atlas.h"

namespace framework {

/// A screen's atlas, which keeps the picture that it was made from.
class AtlasTexture : public TextureAtlas {
public:
    using TextureAtlas::TextureAtlas;

    /// Null once the atlas is disposed.
    const Picture* bitmap() const { return texture() ? &texture().sheet()->picture() : nullptr; }
};

}  // namespace framework
