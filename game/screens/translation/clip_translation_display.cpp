/*
 * Fits a text field to its text and centres it on height 0, or shows the Arabic picture instead.
 */
#include "game/screens/translation/clip_translation_display.h"

#include "game/screens/translation/arabic_swap.h"

namespace game {

void ClipTranslationDisplay::_init() {
    _panel = child("panel_mc");
    _text = child<TextField>("text_tf");
    _arabic = findChild<Clip>("arabic_mc");
    _text->setSpacing(-5, -30);
}

void ClipTranslationDisplay::setText(const std::string& text) {
    constexpr double SPARE_HEIGHT = 24;
    _text->setText(text);
    _text->setHeight(_text->textHeight() + SPARE_HEIGHT);
    // Centred by the text, not by the field: a text 100 high gets a field of 124 and y = -50, and
    // the spare height hangs below.
    _text->setY(-_text->textHeight() / 2);
    showArabicOrText(_arabic.get(), *_text);
}

std::optional<TextInPanel> ClipTranslationDisplay::textInPanel() const {
    const Node* shown = shownOf(_text.get(), _arabic.get());
    if (!shown) return std::nullopt;
    return TextInPanel{_panel.get(), shown, CLIP_TEXT_ACROSS, CLIP_TEXT_ABOVE, CLIP_TEXT_BELOW};
}

}  // namespace game
