/*
 * Lays out the panel at the end of a flight, with a picture, a fixed star count, two buttons and a
 * purse counter that opens at the sum from before the flight. After a delay on the given clock, a
 * callback adds the earnings to that counter and dispatches `SPARKLE`. A tap on either button is
 * passed on as an event of the panel itself.
 */
#include "game/screens/bonus/results.h"

#include "game/screens/common/digits/counting_counter.h"

namespace game::bonus {
namespace {

constexpr Point PICTURE{25, -5};
constexpr Point STAR_COUNT{120, 20};
constexpr double STAR_DIGITS_OFFSET = 2;
constexpr double PURSE_DROP = 9;
constexpr double BUTTONS_Y = 185;
constexpr double BUTTON_SPREAD = 33;
constexpr double ROLL_UP_DELAY = 1.5;

}  // namespace

void ResultsCounter::show() {
    // The tween goes first, so that a fade still under way cannot overwrite the alpha set next.
    _disposeTween();
    setAlpha(1);
}

std::shared_ptr<Image> ResultsCounter::_createPanel(const AssetCreator::Atlas& atlas) {
    return AssetCreator::createImageFromAtlas(atlas, "counter_panel_blank");
}

Results::Results(const std::string& character, int purse, int coinsEarned, int stars, const Atlases& atlases,
                 Clock& juggler) {
    const auto atlas = entryOf(atlases, "gfx");
    const auto panel = addChild(AssetCreator::createImageFromAtlas(atlas, "results_panel"));
    addChild(AssetCreator::createImageFromAtlas(atlas, "picture_" + character))->setPosition(PICTURE);

    const auto starCount = add<ResultsCounter>(atlas, juggler, STAR_DIGITS_OFFSET, true);
    starCount->setPosition(STAR_COUNT);
    starCount->setCount(stars);
    starCount->show();

    _createButtons(panel->width(), atlases);

    // The earnings are taken off because `purse` already holds them: with a purse of 120 and 20
    // earned, the counter opens at 100 and `addCount(20)` brings it back to 120.
    const auto counter = add<race::CountingCounter>(atlas, juggler, purse - coinsEarned);
    counter->moveBy(0, PURSE_DROP);
    juggler.delayCall(this, ROLL_UP_DELAY, [this, counter, coinsEarned] {
        counter->addCount(coinsEarned);
        dispatch(SPARKLE);
    });
}

void Results::_createButtons(double panelWidth, const Atlases& atlases) {
    _buttons = add<Container>();
    const auto replay = _buttons->addChild(AssetCreator::createButtonFromAtlas(entryOf(atlases, "gfx"), "replay_btn"));
    const auto makeCar = _buttons->addChild(AssetCreator::createButtonFromAtlas(entryOf(atlases, "gfx2"), "make"));
    // The left edge that would centre the replay button. The other button shares it, so the pair
    // is even about the middle only when both are equally wide. A panel of 300 and a button of 60
    // give 120, hence 87 and 153.
    const double centred = (panelWidth - replay->width()) / 2;
    replay->setPosition(centred - BUTTON_SPREAD, BUTTONS_Y);
    makeCar->setPosition(centred + BUTTON_SPREAD, BUTTONS_Y);
    replay->addEventListener(Button::TRIGGERED, this, [this] { dispatch(REPLAY); });
    makeCar->addEventListener(Button::TRIGGERED, this, [this] { dispatch(MAKE); });
}

}  // namespace game::bonus
