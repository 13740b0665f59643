/*
 * Lays out the end panel, offers the buttons that suit the place, and after a pause rolls the
 * race's coins into the purse. The buttons only send events; the owner decides where they lead.
 */
#include "game/screens/race/results.h"

#include "game/screens/common/digits/counting_counter.h"

namespace game::race {
namespace {

constexpr Point PICTURE{20, -4};
constexpr Point PLACE{133, 10};
constexpr double BUTTONS_Y = 185;
constexpr double BUTTON_SPREAD = 33;
constexpr double ROLL_UP_DELAY = 1.5;

}  // namespace

Results::Results(const std::string& character, int place, int purse, int raceCoins, const RaceAssets& assets) {
    const auto panel = addChild(assets.image("gfx6", "results_panel"));
    addChild(assets.image("gfx", "picture_" + character, PICTURE));
    // The pictures are numbered from 1, so place 0 shows "position_1".
    addChild(assets.image("gfx", "position_" + std::to_string(place + 1), PLACE));
    _createButtons(place == 0, panel->width(), assets);

    // Starts from the purse before the race: with 62 and 12 it shows 50, and the delayed call adds
    // the 12.
    const auto counter = add<CountingCounter>(assets.atlases.at("gfx"), *assets.juggler, purse - raceCoins);
    assets.juggler->delayCall(this, ROLL_UP_DELAY, [this, counter, raceCoins] {
        counter->addCount(raceCoins);
        dispatch(SPARKLE);
    });
}

void Results::_createButtons(bool won, double panelWidth, const RaceAssets& assets) {
    _buttons = add<Container>();
    // The replay button's width serves for all three. With a panel of 300 and a button of 60 the
    // middle is 120, and the pair stands at 87 and 153.
    const double centred = (panelWidth - assets.texture("gfx", "replay_btn").width()) / 2;
    const auto offer = [&](std::string_view region, double shift, EventType<> event) {
        // The listener outlives `offer`, so it keeps its own copy of the event.
        _buttons->addChild(assets.button(region, {centred + shift, BUTTONS_Y}))
            ->addEventListener(Button::TRIGGERED, this, [this, event] { dispatch(event); });
    };
    // A winner gets this one button and can neither replay nor go home from here.
    if (won) return offer("next_btn", 0, NEXT);
    offer("replay_btn", -BUTTON_SPREAD, REPLAY);
    offer("home_btn", BUTTON_SPREAD, HOME);
}

}  // namespace game::race
