/*
 * Labels the accept popup, widens the panel behind its button to suit and dispatches ACCEPT on a
 * click. The terms and privacy buttons are left to the base class.
 */
#include "game/screens/menu/accept/accept_popup.h"

#include "game/screens/translation/clip_translation_display.h"
#include "platform/text/unicode.h"

namespace game::menu {

void AcceptPopup::translate(const std::string& text) {
    child<ClipTranslationDisplay>("textPanel_mc")->setText(text);
    setAcceptText(toUpper(Translation::ACCEPT_ACCEPT.text()));
    _translateLegalButtons();
}

void AcceptPopup::setAcceptText(const std::string& text) {
    acceptButton->setText(text);
    _acceptFrame.fit();
}

void AcceptPopup::_init() {
    LegalPopup::_init();
    acceptButton = child<ClipTranslationButton>("acceptButton");
    // Measured here, while the button still has its drawn width; translate() changes it later.
    _acceptFrame = {child("acceptPanel_mc"), {acceptButton}};
    acceptButton->addEventListener(SpriteButton::CLICK, this, [this] { dispatch(ACCEPT); });
}

}  // namespace game::menu
