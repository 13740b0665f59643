/*
 * Builds the panel once, from back to front: the dimming, the picture, the text, the demonstration
 * and the close button. The constructor does not start the demonstration; that is left to `start`.
 * A press on the close button only sends `CLOSE`, so the listener has to take the panel away.
 */
#include "game/screens/race/help_panel.h"

#include "game/screens/translation/translation_display.h"

namespace game::race {
namespace {

constexpr double DIMMING = 0.6;
constexpr double TEXT_Y = 165;
constexpr double TEXT_WIDTH = 210;
constexpr double ARABIC_NUDGE_Y = -20;

// From the centre of the screen.
constexpr Point DEMONSTRATION{0, 60};
constexpr Point CLOSE_BUTTON{68, -145};

}  // namespace

HelpPanel::HelpPanel(const RaceAssets& assets) : _anim(&assets.skeleton("help")) {
    const Point centre{assets.screenWidth / 2, assets.screenHeight / 2};
    add<Quad>(assets.screenWidth, assets.screenHeight, BLACK)->setAlpha(DIMMING);
    addChild(assets.centredImage("gfx5", "help_panel"))->setPosition(centre);
    _createText(assets);

    const auto demonstration = addChild(_anim->sp());
    demonstration->setPosition(centre + DEMONSTRATION);
    demonstration->setVisible(true);

    // On a screen of 1000 by 600 the centre is (500, 300), which puts the button at (568, 155).
    addChild(assets.button("close_btn", centre + CLOSE_BUTTON))->addEventListener(Button::TRIGGERED, this, [this] {
        dispatch(CLOSE);
    });
}

void HelpPanel::_createText(const RaceAssets& assets) {
    constexpr const NamedText& TEXT = Translation::RACE_INSTRUCTIONS;
    const TranslationDisplayConfig config{
        .text = TEXT, .arabicId = std::string(TEXT.id), .width = TEXT_WIDTH, .nudgeTextY = ARABIC_NUDGE_Y};
    // Only x follows the screen's size; y is a fixed distance, not one from the centre like the
    // other parts.
    add<TranslationDisplay>(assets.atlases, config)->setPosition(assets.screenWidth / 2, TEXT_Y);
}

}  // namespace game::race
