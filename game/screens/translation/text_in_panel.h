#pragma once

#include <optional>

#include "platform/display/node.h"
#include "platform/text/text_field.h"

namespace game {

/// Where a panel stands and where the ink of its text lies, both on the stage: what a check needs to see that no
/// translation, however long, runs over its panel's edge.
struct TextInPanel {
    Rect panel;
    Rect text;
    /// The least room that the text should leave to the panel's edges: on either side, above and below.
    double across = 0;
    double above = 0;
    double below = 0;
};

/// The room that the drawn panels of the popups and the shop leave around their texts.
inline constexpr double CLIP_TEXT_ACROSS = 12;
inline constexpr double CLIP_TEXT_ABOVE = 3;
inline constexpr double CLIP_TEXT_BELOW = 3;

/// The ink of whichever of the two is shown, the text or the picture drawn in its place, in the coordinates of
/// `space`; null stands for the stage.
inline std::optional<Rect> shownInk(const TextField* text, const Node* picture, const Node* space = nullptr) {
    const auto shows = [](const Node* node) { return node && node->visible() && !node->absent(); };
    if (shows(picture)) return picture->boundsIn(space);
    if (!shows(text)) return std::nullopt;
    const auto ink = text->inkBounds();
    return ink ? std::optional(text->matrixTo(space).apply(*ink)) : std::nullopt;
}

}  // namespace game
