/*
 * Fits a button to its label. `_init` keeps the designed sizes, and `setText` works from those
 * each time, so repeated changes of label do not add up.
 */
#include "game/screens/translation/clip_translation_button.h"

#include "game/screens/translation/arabic_swap.h"

namespace game {

void ClipTranslationButton::_init() {
    SpriteButton::_init();
    _panel = child("panel_mc");
    _text = child<TextField>("text_tf");
    _arabic = findChild("arabic_mc");
    _startPanelWidth = _panel->width();
    _startTextWidth = _text->width();
    _startTextCentreX = _text->bounds().centre().x;
    _text->setSpacing(_letterSpacing, 0);
    _text->setWordWrap(false);
}

void ClipTranslationButton::setText(const std::string& text) {
    constexpr double ARABIC_MARGINS = 220;
    _text->setText(text);
    // The field needs room for a gutter on either side of the measured text.
    _text->setWidth(_text->textWidth() + 2 * TextField::GUTTER);
    _text->setX(_startTextCentreX - _text->width() / 2);

    const bool drawn = showArabicOrText(_arabic.get(), *_text);
    // The panel changes by as much as the field: designed 200 wide around a field of 120, it
    // becomes 230 for a field of 150.
    _panel->setWidth(drawn ? _arabic->width() + ARABIC_MARGINS : _startPanelWidth + _text->width() - _startTextWidth);
    // The one that is not shown would otherwise still count towards the button's size, and frames are fitted to that.
    _text->setAbsent(drawn);
    if (_arabic) _arabic->setAbsent(!drawn);
}

std::optional<TextInPanel> ClipTranslationButton::textInPanel() const {
    const Node* shown = shownOf(_text.get(), _arabic.get());
    if (!shown) return std::nullopt;
    return TextInPanel{_panel.get(), shown, CLIP_TEXT_ACROSS, CLIP_TEXT_ABOVE, CLIP_TEXT_BELOW};
}

}  // namespace game
