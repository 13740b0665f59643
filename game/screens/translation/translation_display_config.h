#pragma once

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/text/text_format.h"

namespace game {

/// The settings of one text panel.
struct TranslationDisplayConfig {
    static constexpr double NONE = -1;

    bool sliced() const { return firstRegionSize != NONE && secondRegionSize != NONE; }

    std::string text;
    std::string arabicId;  ///< the picture that stands in for the text in Arabic
    std::shared_ptr<TextureAtlas> atlas;
    std::string textureId;  ///< the background
    double width = NONE;    ///< of the text, unless the background is sliced
    double padding = 25;    ///< on either side of the text, on a sliced background
    /// The least room above and below the text's ink, inside its background: its outline, or its border.
    double paddingTop = 3;
    double paddingBottom = 3;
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
