/*
 * Sets up the two legal buttons, which share one panel, and bubbles their clicks. Each setter
 * refits the panel to both, so the labels can be set in any order, but _init() has to run first,
 * as it finds the buttons.
 */
#include "game/screens/menu/legal_popup.h"

#include "framework/app/statics.h"
#include "platform/text/unicode.h"

namespace game::menu {

void LegalPopup::setTermsText(const std::string& text) {
    termsButton->setText(text);
    _termsFrame.fit();
}

void LegalPopup::setPrivacyText(const std::string& text) {
    privacyButton->setText(text);
    _termsFrame.fit();
}

void LegalPopup::_init() {
    setName(symbolName());
    scaleBy(ART_SCALE);
    termsButton = child<ClipTranslationButton>("termsButton");
    privacyButton = child<ClipTranslationButton>("privacyButton");
    _termsFrame = {child("termsPanel_mc"), {termsButton, privacyButton}};
    _announceClicks("termsButton", TERMS);
    _announceClicks("privacyButton", PRIVACY);
}

void LegalPopup::_translateLegalButtons() {
    setTermsText(toUpper(Translation::SETTINGS_TERMS.text()));
    setPrivacyText(toUpper(Translation::SETTINGS_PRIVACY.text()));
}

void LegalPopup::_announceClicks(std::string_view button, EventType<> event) {
    // The event is captured by value, as the listener outlives this call.
    child(button)->addEventListener(SpriteButton::CLICK, this, [this, event] { bubble(event); });
}

}  // namespace game::menu
