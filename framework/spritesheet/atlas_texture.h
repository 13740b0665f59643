#pragma once

#include "framework/prelude.h"
#include "platform/display/texture_atlas.h"

namespace framework {

/// A screen's atlas. Its picture is held by the renderer alone once it has been drawn.
class AtlasTexture : public TextureAtlas {
public:
    using TextureAtlas::TextureAtlas;
};

}  // namespace framework
