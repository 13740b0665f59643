#pragma once

#include "game/screens/translation/translation.h"
#include "platform/display/node.h"

namespace game {

/// Shows the picture in place of the text when the language is Arabic and there is a picture; answers whether it did.
inline bool showArabicOrText(Node* arabic, Node& text) {
    const bool drawn = arabic && Translation::isArabic();
    text.setVisible(!drawn);
    if (arabic) arabic->setVisible(drawn);
    return drawn;
}

}  // namespace game
