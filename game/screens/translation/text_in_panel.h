#pragma once

#include <optional>

#include "platform/display/node.h"

namespace game {

/// What a check needs to see that no translation, however long, runs over its panel's edge: the panel's picture, the
/// text or the picture drawn in its place, whichever shows, and the least room in stage units that the text's ink
/// should leave to the panel's drawn edges.
struct TextInPanel {
    const Node* panel = nullptr;
    const Node* text = nullptr;
    double across = 0;  ///< on either side
    double above = 0;
    double below = 0;
};

/// The room that the drawn panels of the popups and the shop leave around their texts.
inline constexpr double CLIP_TEXT_ACROSS = 12;
inline constexpr double CLIP_TEXT_ABOVE = 3;
inline constexpr double CLIP_TEXT_BELOW = 3;

/// Whichever of the two shows, the text or the picture drawn in its place; null when neither does.
inline const Node* shownOf(const Node* text, const Node* picture) {
    const auto shows = [](const Node* node) { return node && node->visible() && !node->absent(); };
    return shows(picture) ? picture : shows(text) ? text : nullptr;
}

}  // namespace game
