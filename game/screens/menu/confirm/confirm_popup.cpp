/*
 * Shows a question and bubbles the answer as SELECT_NO or SELECT_YES. Where the display has Arabic
 * pictures, the one that belongs to the question is shown as well.
 */
#include "game/screens/menu/confirm/confirm_popup.h"

#include "framework/app/statics.h"
#include "framework/sprites/sprite_button.h"
#include "game/screens/translation/translation.h"

namespace game::menu {

void ConfirmClipTranslationDisplay::setText(const std::string& text) {
    ClipTranslationDisplay::setText(text);
    if (!_arabic) return;
    bool found = false;
    for (const auto& [picture, question] : {std::pair{"arabic_make_mc", Translation::MAKE_CONFIRM},
                                            {"arabic_settings_mc", Translation::SETTINGS_CONFIRM},
                                            {"arabic_gallery_mc", Translation::GALLERY_CONFIRM}}) {
        // The text is compared with the translated questions, so it has to match one exactly;
        // otherwise all three pictures are hidden. Should two questions read the same, found lets
        // only the first picture show.
        const bool asked = !found && text == question.text();
        _arabic->child(picture)->setVisible(asked);
        found |= asked;
    }
}

void ConfirmPopup::_init() {
    setName(symbolName());
    scaleBy(ART_SCALE);
    child("no_mc")->addEventListener(SpriteButton::CLICK, this, [this] { bubble(SELECT_NO); });
    child("yes_mc")->addEventListener(SpriteButton::CLICK, this, [this] { bubble(SELECT_YES); });
}

}  // namespace game::menu
