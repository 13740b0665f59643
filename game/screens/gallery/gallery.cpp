/*
 * Runs the gallery: a row of garages that the finger drags and that settles with one in the
 * centre. Touches come from the stage and pass through the carousel, which decides where the row
 * comes to rest; the scenery and ground track the row. Once it has settled, _onSnapped brings in
 * the car's character and updates the sparkling hint. The garages report their buttons by bubbling
 * events, which end in a race, a new car or a request to confirm a deletion. The delete mode
 * changes the text, the buttons and what a tap does.
 */
#include "game/screens/gallery/gallery.h"

#include <algorithm>
#include <cmath>

#include "framework/sprites/asset_creator.h"
#include "game/screens/gallery/scrolling_background.h"
#include "game/screens/registration.h"
#include "platform/display/stage.h"

namespace game {
namespace {

using gallery::Platform;

constexpr double CAROUSEL_BELOW_CENTRE = 15;
constexpr double GROUND_OVERHANG = 4;
constexpr double START_SLACK = 5;  // this near to its beginning, the row is not dragged any further
constexpr double SWOOSH_DISTANCE = 40;
constexpr double HINT_OFFSET = 35;

bool deleteMode() { return ApplicationStatics::inst().GALLERY_DELETE_MODE; }

const NamedText& instructions() {
    return deleteMode() ? Translation::GALLERY_DELETE : Translation::GALLERY_INSTRUCTIONS;
}

}  // namespace

void registerGallery() { registerScreen<Gallery>("Gallery"); }

// The carousel comes before the corner buttons, because the make button's visibility depends on
// which slots are free.
void Gallery::initScreen() {
    _requestConfigMenu();
    _addCarousel();
    _addCornerButtons();
    _transPanel = addChild(makeInstructionPanel(atlases(), "gfx2", instructions()));

    _sparkle = _getSkeletonByName("sparkle_burst_loop");
    _sparkle->sp()->setName("hint");
    _sparkle->setX(screenW / 2);
    // The hint lies over buttons, so it must let touches through to them.
    addChild(_sparkle->sp())->setTouchable(false);
    _characters = add<CharacterAppearance>(screenW, screenH, _getAllSkeletons(), *juggler);
}

void Gallery::_addCarousel() {
    // Added in this order, the scenery lies behind the ground, and the garages, added later, in
    // front of both.
    const std::shared_ptr<gallery::ScrollingBackground> scenery = add<gallery::GalleryBackground>(atlases(), screenW),
                                                        ground = add<gallery::GroundBackground>(atlases(), screenW);
    // The strip's lower edge ends 4 units below the screen's.
    ground->setY(screenH - ground->height() + GROUND_OVERHANG);

    _platforms =
        add<gallery::Platforms>(screenW, screenH, atlases(), *juggler, ApplicationStatics::inst().RACING_CAR_INDEX);
    _platforms->setName("platforms");
    // At this x a garage at 0 within the row is centred, which is where the row rests at the
    // start.
    _platforms->setPosition(screenW / 2, screenH / 2 + CAROUSEL_BELOW_CENTRE);
    _platforms->addEventListener(Platform::RACE_CAR, this, [this](int slot) {
        playSndById("uiClick");
        _raceCar(slot);
    });
    _platforms->addEventListener(Platform::MAKE_CAR, this, [this](int slot) {
        playSndById("uiClick");
        _makeCar(slot);
    });
    _platforms->addEventListener(Platform::REQUEST_CONFIRM, this, [this] {
        playSndById("uiClick");
        _requestConfirm(Translation::GALLERY_CONFIRM);
    });

    for (const auto& strip : {scenery, ground}) {
        strip->setTracking(*_platforms);
        strip->startTracking();
    }
}

void Gallery::_addCornerButtons() {
    _makeButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), "make"));
    // The index is -1 when every slot holds a car, and the button is then hidden.
    _makeButton->setVisible(_platforms->nextAvailablePlatformIndex() >= 0 && !deleteMode());
    _makeButton->addEventListener(Button::TRIGGERED, this,
                                  [this] { _makeCar(_platforms->nextAvailablePlatformIndex()); });

    _backButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx2"), "back"));
    _backButton->setVisible(deleteMode());
    _backButton->addEventListener(Button::TRIGGERED, this,
                                  [this] { navigateWithoutTransition(ApplicationStatics::SCREEN_TITLE); });
}

void Gallery::runScreen() {
    CustomScreenBase::runScreen();
    Stage::inst().addEventListener(TOUCH, this, &Gallery::_onTouch);
    _platforms->activate();
    playSndById("ambience");
    playSndById("music");
    // Called by hand, since no drag has ended yet to bring in the first character and hint.
    _onSnapped();
}

void Gallery::enable(bool on) {
    CustomScreenBase::enable(on);
    _platforms->enable(on);
    _makeButton->setTouchable(on);
    _backButton->setTouchable(on);
    if (on) return Stage::inst().addEventListener(TOUCH, this, &Gallery::_onTouch);

    // The finger's lift will not be heard, and the row must not stay between two garages.
    Stage::inst().removeEventListener(TOUCH, this, &Gallery::_onTouch);
    _carousel.release();
    // False, because an interrupted drag may settle the row but must not start a race.
    if (_carousel.dragging()) _endDrag(false);
}

void Gallery::_requestConfigMenu() { _configMenu({ApplicationStatics::MENU_SETTINGS}, true); }

void Gallery::_updateLanguage() {
    _transPanel->updateText(instructions());
    _platforms->updateLanguage();
}

void Gallery::_confirmed() {
    _platforms->requestConfirmed();
    // A deletion leaves a slot free, so only the mode needs testing here.
    _makeButton->setVisible(!deleteMode());
    _updateHint();
}

void Gallery::_onTouch(const Touch& touch) {
    if (!_carousel.follows(touch)) return;
    if (touch.phase == TouchPhase::Began) {
        // A touch that began on a button starts no drag, so its later moves and its end do nothing
        // to the row.
        if (!_isOnPlatformButton(touch.position)) _beginDrag(touch.position);
    } else if (_carousel.dragging()) {
        // A cancelled touch is over too, but only one that truly ended may count as a tap on the
        // car.
        touch.over() ? _endDrag(touch.phase == TouchPhase::Ended) : _dragBy(touch.movementIn(*this).x);
    }
}

bool Gallery::_isOnPlatformButton(Point point) const {
    const auto isUnder = [&](const Node* button) {
        // Hidden buttons are passed over, so the row can be dragged from where they would be.
        return button->visible() && button->globalBounds().contains(point);
    };
    return std::ranges::any_of(_platforms->displayedPlatforms(), [&](const auto& platform) {
        return std::ranges::any_of(platform->allButtons(), isUnder);
    });
}

void Gallery::_beginDrag(Point point) {
    const Platform* centred = _platforms->currentPlatform();
    // isCar is tested before car, which is null in an empty garage.
    const bool onCar = centred && centred->isCar() && centred->car()->globalBounds().contains(point);
    _carousel.begin(_platforms->x());
    _touchingCar = onCar && !deleteMode();
    // The character stays away while the row moves; _onSnapped shows the one that suits the new
    // centre.
    _characters->hideCharacter();
}

void Gallery::_dragBy(double dx) {
    // Holds the row at its first garage, which has no neighbour to the left yet. On a screen 480
    // wide, a pull to the right is ignored once x is above 235, while a pull to the left still
    // works.
    const bool atBeginning = ApplicationStatics::inst().MAKING_CAR_INDEX == 0 && _platforms->firstPlatform &&
                             _platforms->x() > screenW / 2 - START_SLACK;
    if (atBeginning && dx > 0) return;
    _platforms->moveBy(dx, 0);
    _hideHint();
    // Once the row slides, its buttons would slide away beneath any other finger that pressed them.
    if (_carousel.carried(_platforms->x())) _platforms->setTouchable(false);
}

void Gallery::_endDrag(bool mayRace) {
    // Undoes what _dragBy switched off once the row began to slide.
    _platforms->setTouchable(true);
    // A drag counts for a quarter of the screen more than the finger went.
    const double destination =
        _carousel.destination(_platforms->x(), screenW / 2, _platforms->platformDistance(), screenW / 4);
    // Once the row leaves its starting place, the first slot may have a left neighbour, and the
    // row runs round in both directions.
    if (destination != screenW / 2) _platforms->firstPlatform = false;
    _carousel.settle(*juggler, *_platforms, destination).onComplete(this, &Gallery::_onSnapped);

    // How far the row still has to go. With 60 to go it swooshes; a tap that hardly moved a
    // centred car leaves almost nothing, and the race starts.
    const double distance = std::abs(destination - _platforms->x());
    if (distance > SWOOSH_DISTANCE) {
        playSndById("swoosh");
    } else if (distance < Carousel::TAP_SLACK && _touchingCar && mayRace) {
        // A car dragged onto an empty garage only settles there: there is nothing in it to race.
        const Platform* centred = _platforms->currentPlatform();
        if (centred && centred->isCar()) _raceCar(centred->index());
    }
}

void Gallery::_onSnapped() {
    _updateHint();
    // Null when no garage covers the centre of the screen; no character is shown then.
    const Platform* centred = _platforms->currentPlatform();
    if (centred && centred->isCar()) _characters->showCharacter(centred->characterId(), true);
}

void Gallery::_updateHint() {
    const Platform* centred = _platforms->currentPlatform();
    if (!centred || deleteMode()) return _hideHint();

    const CustomUserData& userData = CustomUserData::inst();
    // The race hint comes first but needs a car in the centre. A player who has never raced and
    // looks at an empty garage gets the hint for making a car, unless one was already made from
    // here.
    if (!userData.hasRaced() && centred->isCar()) {
        _showHint(screenH - HINT_OFFSET);
    } else if (!userData.hasMadeFromGallery()) {
        _showHint(screenH / 2 + HINT_OFFSET);
    } else {
        _hideHint();
    }
}

void Gallery::_showHint(double at) {
    _sparkle->setY(at);
    // The height is set before this return, so a visible hint can move from one button to the
    // other without starting its animation again.
    if (_sparkle->sp()->visible() || _sparkleReveal.running()) return;
    _sparkle->gotoAndPlay("anim");
    // Revealed by the juggler and not at once, after the animation has been sent to its start.
    _sparkleReveal = juggler->delayCall(this, 0, [this] { _sparkle->sp()->setVisible(true); });
}

void Gallery::_hideHint() {
    // A reveal still waiting would otherwise show the sparkle after it was hidden.
    _sparkleReveal.cancel();
    _sparkle->sp()->setVisible(false);
    _sparkle->stop();
}

void Gallery::_raceCar(int slot) {
    auto& selections = ApplicationStatics::inst();
    selections.RACING_CAR_INDEX = slot;
    // A slot without a saved car leaves the current character as it was.
    if (const auto car = CustomUserData::inst().car(slot)) selections.CURRENT_CHARACTER = car->character;
    navigateWithoutTransition(ApplicationStatics::SCREEN_LEVEL);
}

void Gallery::_makeCar(int slot) {
    // Negative when no slot is free, as nextAvailablePlatformIndex reports.
    if (slot < 0) return;
    CustomUserData::inst().madeFromGallery();
    auto& selections = ApplicationStatics::inst();
    // The gallery opens at the racing slot, so setting both brings the player back to the garage
    // of the new car.
    selections.MAKING_CAR_INDEX = selections.RACING_CAR_INDEX = slot;
    navigateWithoutTransition(ApplicationStatics::SCREEN_CHARACTER);
}

}  // namespace game
