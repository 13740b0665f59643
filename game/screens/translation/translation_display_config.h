#pragma once

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/text/text_format.h"

namespace game {

/// The settings of one text panel.
struct TranslationDisplayConfig {
    static constexpr double NONE = -1;
    static constexpr double DEFAULT_WIDTH = 100;

    bool sliced() const { return firstRegionSize != NONE && secondRegionSize != NONE; }
    /// The width of the text area of a background that is not sliced.
    double textWidth() const { return width == NONE ? DEFAULT_WIDTH : width; }

    std::string text;
    std::string arabicId;  ///< the picture that stands in for the text in Arabic
    std::shared_ptr<TextureAtlas> atlas;
    std::string textureId;  ///< the background
    double width = NONE;    ///< of the text, unless the background is sliced
    double padding = 25;    ///< on either side of the text, on a sliced background
    double xOffset = 0;
    double firstRegionSize = NONE;  ///< in art units
    double secondRegionSize = NONE;
    double fontSize = 24;
    double letterSpacing = -2.5;
    double leading = -15;
    std::string fontName = TEXT_FONT;
    Color color = WHITE;
    double nudgeTextX = 0;  ///< only in Arabic
    double nudgeTextY = 0;
};

}  // namespace game
