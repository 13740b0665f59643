/*
 * Shows the title that leads into the flying game. The screen is fully built in initScreen, and
 * runScreen then sets off the show after a delay: the stars bounce up to full size and the buttons
 * spring in. Tapping the tyre and pressing the next button both end in _fly(), while the other two
 * buttons lead to the gallery or to a new car.
 */
#include "game/screens/bonus/bonus_title_screen.h"

#include "game/screens/bonus/soap_box.h"

namespace game {
namespace {

using App = ApplicationStatics;

constexpr double BUTTON_SPACING = 66;
constexpr double BUTTON_MARGIN = 5;
constexpr Point CAR_FROM_CENTRE{10, 40};
constexpr double CAR_DEGREES = -10;
constexpr double BOB_DISTANCE = 2;
constexpr double BOB_SPEED = 0.05;

constexpr double START_DELAY = 1;
constexpr double STARS_START_SCALE = 0.05;
constexpr double STARS_SECONDS = 1.3;
constexpr double BUTTONS_DELAY = 1;

}  // namespace

// Later children are drawn in front, so the order counts: the stars come after the buttons but
// before the car and the tyre.
void BonusTitleScreen::initScreen() {
    _requestConfigMenu();
    _createBackground();
    _createButtons();
    _transPanel = addChild(makeInstructionPanel(atlases(), "gfx", Translation::BONUS_UNLOCKED));
    _stars = _addCentred("stars");
    _stars->setScale(STARS_START_SCALE);
    _stars->setTouchable(false);  // they bounce out over the buttons
    _createTyre();
}

void BonusTitleScreen::_createBackground() {
    const auto background = add<Container>();
    const auto left = background->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx"), "bg1"));
    // The halves overlap by one unit to hide the seam: if the left one is 500 wide, the right one
    // starts at 499.
    background->addChild(AssetCreator::createImageFromAtlas(_atlas("gfx2"), "bg2"))->setX(left->width() - 1);
    background->setX((screenW - background->width()) / 2);
}

void BonusTitleScreen::_createButtons() {
    _buttons = add<Container>();
    const Texture replay = _atlas("gfx")->getTexture("replay_btn");
    // All three buttons are placed from the width and height of the replay picture, then shifted
    // by -66, 0 and 66.
    const Point middle{(screenW - replay.width()) / 2, screenH - replay.height() - BUTTON_MARGIN};
    const auto offer = [&](const std::string& picture, double shift, auto action) {
        const auto button = _buttons->addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), picture));
        button->setPosition(middle + Point{shift, 0});
        button->addEventListener(Button::TRIGGERED, this, action);
        // Each SpringIn is given a reference to its button. Adding at the front of a deque does
        // not move the earlier elements in memory, and _start() will go through them from the last
        // button to the first.
        _springIns.emplace_front(*button, *juggler);
    };
    offer("replay_btn", -BUTTON_SPACING, [this] { navigateWithoutTransition(App::SCREEN_GALLERY); });
    offer("make", 0, [this] { _makeNewCar(); });
    offer("next_btn", BUTTON_SPACING, [this] { _fly(); });
}

void BonusTitleScreen::_createTyre() {
    // The car is added between the tyre's background and the tyre itself, so that it seems to sit
    // inside.
    const Point centre = _addCentred("tyre_bg")->position();

    const auto soapBox = add<bonus::SoapBox>(atlases(), _getAllSkeletons(), *juggler);
    soapBox->setPosition(centre + CAR_FROM_CENTRE);
    soapBox->setDegrees(CAR_DEGREES);
    _carBounce = make<Bounce>(*soapBox, *juggler, BOB_DISTANCE, BOB_SPEED);
    _carBounce->start();

    _tyre = _addCentred("tyre");
    _tyre->addEventListener(TOUCH, this, [this](const Touch& touch) {
        // The second check stops a touch that ends after enable(false) from starting the flight.
        if (touch.phase == TouchPhase::Ended && _tyre->touchable()) _fly();
    });
}

std::shared_ptr<Node> BonusTitleScreen::_addCentred(const std::string& picture) {
    auto sprite = addChild(AssetCreator::createImageFromAtlas(_atlas("gfx3"), picture, true));
    sprite->setPosition(screenW / 2, screenH / 2);
    return sprite;
}

void BonusTitleScreen::runScreen() {
    CustomScreenBase::runScreen();
    juggler->delayCall(this, START_DELAY, &BonusTitleScreen::_start);
}

void BonusTitleScreen::_start() {
    // Counted from runScreen, the stars grow from 1 to 2.3 seconds and the buttons start at 2,
    // shortly before the stars settle.
    juggler->delayCall(this, BUTTONS_DELAY, [this] {
        for (SpringIn& springIn : _springIns) springIn.start();
    });
    juggler->tween(*_stars, STARS_SECONDS, Ease::OutBounce).scale(1);
}

void BonusTitleScreen::enable(bool on) {
    _tyre->setTouchable(on);
    for (const auto& button : _buttons->children()) button->setVisible(on);
}

void BonusTitleScreen::_requestConfigMenu() { _configMenu({App::MENU_SETTINGS, App::MENU_HOME}); }

void BonusTitleScreen::_updateLanguage() { _transPanel->updateText(Translation::BONUS_UNLOCKED); }

void BonusTitleScreen::_fly() { navigateWithoutTransition(App::SCREEN_BONUS_GAME); }

}  // namespace game
