/*
 * Sets the picture, the word and the panel's width for the loading display. The word is placed
 * again on each change, because its length depends on the language.
 */
#include "game/loading_message.h"

#include "game/data/application_statics.h"
#include "game/screens/translation/arabic_swap.h"
#include "platform/text/unicode.h"

namespace game {

void LoadingMessage::prepareFor(const ScreenData& target) {
    constexpr int FIRST_TRACK_FRAME = 2;
    setText(Translation::LOADING);
    // A race shows its own track: a TRACK_INDEX of 1 gives frame 3.
    if (target.screenId == ApplicationStatics::SCREEN_RACE) {
        bg->gotoAndStop(FIRST_TRACK_FRAME + ApplicationStatics::inst().TRACK_INDEX);
    } else {
        bg->gotoAndStop(target.secondLoadingScreen ? 2 : 1);
    }
}

void LoadingMessage::setText(const std::string& text) {
    constexpr double TEXT_MARGINS = 10;
    constexpr double PANEL_MARGINS = 100;
    _text->setText(toUpper(text) + "...");
    // The width comes before x, which centres the field by it. Text 140 wide gives a field of 150
    // at x -75, and a panel of 240.
    _text->setWidth(_text->textWidth() + TEXT_MARGINS);
    _text->setX(-_text->width() / 2);
    _panel->setWidth((showArabicOrText(_arabic.get(), *_text) ? _arabic->width() : _text->textWidth()) + PANEL_MARGINS);
}

void LoadingMessage::_init() {
    bg = child<Clip>("bg");
    bg->stop();
    const auto holder = child<Clip>("loading_mc");
    _text = holder->child<TextField>("loading_tf");
    _text->setWordWrap(false);
    _panel = holder->child("panel_mc");
    _arabic = holder->findChild("arabic_mc");
    setText(Translation::LOADING);
}

}  // namespace game
