/*
 * Fills a ready-drawn clip with the consent texts and ties its Continue button to a checkbox. Taps
 * on Continue and on links leave as events, and the owner decides what to close or open. The texts
 * can be filled in again at any time after the clip is set up, which is how a change of language
 * reaches them.
 */
#include "game/screens/logos/consent_popup.h"

#include <algorithm>

#include "game/screens/translation/translation.h"
#include "platform/text/text_field.h"
#include "platform/text/unicode.h"

namespace game::logos {
namespace {

constexpr double SCALE = 1.2;

// In ems. The text face is registered roomy, for headlines; paragraphs read better drawn in. Arabic needs the height.
constexpr double LETTER_SPACING = -0.085;
constexpr double LEADING = -0.45;
constexpr double ARABIC_LEADING = -0.1;

// Each text goes to the child field of that name.
constexpr std::pair<const char*, NamedText> PARAGRAPHS[]{
    {"strap_tf", Translation::CONSENT_STRAP}, {"intro_tf", Translation::CONSENT_INTRO},
    {"tools_tf", Translation::CONSENT_TOOLS}, {"ads_intro_tf", Translation::CONSENT_ADS_INTRO},
    {"ads_tf", Translation::CONSENT_ADS},     {"privacy_tf", Translation::CONSENT_PRIVACY},
    {"terms_tf", Translation::CONSENT_TERMS},
};

// The spacing is worked out from the font size and set outright, not added to, so filling a field
// again does not pile it up. At size 20 the letter spacing is -1.7 and the leading -9, or -2 in
// Arabic.
void fill(TextField& field, const std::string& html) {
    TextFormat format = field.format();
    format.letterSpacing = LETTER_SPACING * format.size;
    format.leading = (Translation::isArabic() ? ARABIC_LEADING : LEADING) * format.size;
    format.verticalAlign = VAlign::Center;
    field.setFormat(format);
    field.setShrinksToFit(true);
    field.setHtmlText(html);
}

}  // namespace

void ConsentPopup::_init() {
    setName(symbolName());
    setScale(SCALE);
    _coverScreen();

    Clip* button = child<Clip>("continue_btn").get();
    button->setVisible(false);
    // The touch belongs to the button as a whole, not to the text field inside it.
    button->setTouchChildren(false);
    button->addEventListener(POINTER_UP, this, [this] { dispatch(CLOSE); });

    const auto checkbox = child<CheckboxButton>("checkbox_mc");
    // The box starts off and the button hidden, so the two agree before the first tap.
    checkbox->setState(CheckboxButton::STATE_OFF);
    checkbox->addEventListener(CheckboxButton::ON, button, [button] { button->setVisible(true); });
    checkbox->addEventListener(CheckboxButton::OFF, button, [button] { button->setVisible(false); });

    setText();
    for (const char* field : {"tools_tf", "privacy_tf", "terms_tf", "ads_tf"})
        child(field)->addEventListener(TextField::LINK, this, &ConsentPopup::_onLink);
}

void ConsentPopup::_coverScreen() {
    const auto backdrop = child("backdrop_mc");
    // The larger ratio covers the screen both ways, and the division undoes the popup's own scale.
    // For a 600 by 400 backdrop on a 1200 by 600 screen the ratios are 2 and 1.5; it is scaled by
    // 2 / 1.2 and ends up 1200 by 800.
    backdrop->scaleBy(std::max(_screen.x / backdrop->width(), _screen.y / backdrop->height()) / SCALE);
}

void ConsentPopup::setText() {
    fill(*child<TextField>("title_tf"), toUpper(Translation::CONSENT_TITLE.text()));
    for (const auto& [field, text] : PARAGRAPHS) fill(*child<TextField>(field), text);
    fill(*child<Clip>("continue_btn")->child<TextField>("text_tf"), toUpper(Translation::CONSENT_CONTINUE.text()));
}

void ConsentPopup::_onLink(const std::string& link) {
    if (link == "tools") return dispatch(OPEN_TOOLS);
    if (link == "terms") return dispatch(OPEN_TERMS);
    // A link with any other name also opens the privacy page.
    dispatch(link == "ads" ? OPEN_ADS : OPEN_PRIVACY);
}

}  // namespace game::logos
