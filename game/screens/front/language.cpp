/*
 * Lays out one button for each entry of `Translation::LANGUAGES` in columns around the middle of
 * the screen. A click sends the language's code as a command and then moves on to the logos
 * screen.
 */
#include "game/screens/front/language.h"

#include "game/screens/translation/translation_display.h"

namespace game {
namespace {

constexpr double TITLE_Y = 32;
constexpr double FIRST_ROW_Y = 100;
constexpr double COLUMN_WIDTH = 165;
constexpr int ROWS = 6;
constexpr int MIDDLE_COLUMN = 1;

}  // namespace

void Language::initScreen() {
    CustomScreenBase::initScreen();
    _createTitle();
    _createButtons();
}

void Language::_createTitle() {
    const TranslationDisplayConfig config{
        .text = "Choose a language.", .atlas = _atlas("gfx"), .textureId = "panel", .width = 350};
    add<TranslationDisplay>(textureAtlases, config)->setPosition(screenW / 2, TITLE_Y);
}

void Language::_createButtons() {
    // One configuration serves all the buttons; only its text changes in the loop.
    TranslationDisplayConfig config{.atlas = _atlas("gfx"),
                                    .textureId = "button",
                                    .firstRegionSize = 116,
                                    .secondRegionSize = 50,
                                    .fontSize = 25,
                                    .color = 0x775E49};
    for (int index = 0; const auto& language : Translation::LANGUAGES) {
        config.text = language.label;
        const auto button = add<TranslationDisplay>(textureAtlases, config);
        // Fills a column downwards before starting the next. Index 7 gives column 1 and row 1: the
        // middle column, one button height below the first row. Index 0 stands 165 left of the
        // middle. The column must be worked out before `index++`.
        const int column = index / ROWS, row = index++ % ROWS;
        button->setName(language.label);
        button->setPosition(screenW / 2 + (column - MIDDLE_COLUMN) * COLUMN_WIDTH,
                            FIRST_ROW_Y + row * button->height());
        button->setIsButton(true);
        button->addEventListener(TranslationDisplay::CLICK, this,
                                 [this, code = language.code] { _onSelectLanguage(code); });
    }
}

void Language::_onSelectLanguage(const std::string& code) {
    // Without this check a second click would still send its code, although its navigation would
    // be refused.
    if (_leaving()) return;
    _sendCommand({ApplicationStatics::SELECT_LANGUAGE, code});
    navigateWithoutTransition(ApplicationStatics::SCREEN_LOGOS);
}

}  // namespace game
