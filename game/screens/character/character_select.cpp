/*
 * Runs the choice of a character on a carousel that a finger drags and that then settles on a
 * card. The strip first slides by itself, and the end of that slide makes the done button and
 * begins listening to the stage. After that, each release starts a slide whose completion
 * refreshes the poses, the pulse and the button. A tap on a card and the done button meet in
 * `_makeWithCharacter`, which stores the name before it navigates.
 */
#include "game/screens/character/character_select.h"

#include <cmath>

#include "framework/sprites/asset_creator.h"
#include "framework/utils/array_utils.h"
#include "game/screens/registration.h"
#include "platform/display/stage.h"

namespace game {
namespace {

using App = ApplicationStatics;
using character::Icons;

constexpr int NUM_CHARACTER_SFX = 6;
constexpr double START_NUDGE = 40;
constexpr double START_SECONDS = 1.5;
constexpr double SILENT_SNAP = 40;  // a snap up to this long makes no sound
constexpr double DONE_MARGIN = 8;

}  // namespace

void registerCharacterSelect() { registerScreen<CharacterSelect>("CharacterSelect"); }

void CharacterSelect::initScreen() {
    for (int n = 1; n <= NUM_CHARACTER_SFX; ++n) _characterSfxList.push_back("character_sfx" + std::to_string(n));
    _characterSfxList = ArrayUtils::randomise(_characterSfxList);
    _requestConfigMenu();
    _createIcons();
    _transPanel = addChild(makeInstructionPanel(atlases(), "gfx2", Translation::CHARACTER_INSTRUCTIONS));
}

void CharacterSelect::runScreen() {
    CustomScreenBase::runScreen();
    _icons->activate();
    playSndById("music");
    _playCharacterSfx();
    _animateToNext();
}

void CharacterSelect::enable(bool on) {
    // Removed first in either case, so that enabling twice leaves one listener. During the opening
    // slide none is added here, as `_onIconTweenComplete` does that.
    Stage::inst().removeEventListener(TOUCH, this);
    if (on && !_startUpMode) Stage::inst().addEventListener(TOUCH, this, &CharacterSelect::_onTouch);
    if (_doneButton) _doneButton->setVisible(on);
    _icons->enable(on);

    // A popup may have cut off a drag, and left the carousel between two cards.
    _carousel.release();
    // The remainder is the signed distance to the nearest resting place: with cards 300 apart, an
    // offset of 590 gives -10, and the row is sent on. Up to one unit off counts as settled.
    if (on && !_startUpMode && !_carousel.settling() &&
        std::abs(std::remainder(_icons->x() - screenW / 2, _icons->iconDistance())) > 1)
        _moveToNearestIcon();
}

void CharacterSelect::_requestConfigMenu() { _configMenu({App::MENU_HOME, App::MENU_SETTINGS}, true); }

void CharacterSelect::_createIcons() {
    _icons = add<Icons>(Stage::inst().size(), atlases(), *juggler);
    _icons->setPosition(screenW / 2, screenH / 2);
    _icons->addEventListener(Icons::CLICK, this, &CharacterSelect::_makeWithCharacter);
    _icons->setState(0, 1);
}

void CharacterSelect::_createDoneButton() {
    _doneButton = addChild(AssetCreator::createButtonFromAtlas(_atlas("gfx"), "done"));
    _doneButton->setPosition((screenW - _doneButton->width()) / 2, screenH - _doneButton->height() - DONE_MARGIN);
    _doneButton->addEventListener(Button::TRIGGERED, this, &CharacterSelect::_onDone);
    _doneSpringIn.emplace(*_doneButton, *juggler).display();
}

/// Shows that the carousel can be moved.
void CharacterSelect::_animateToNext() {
    // Must come before the nudge: it stores the x from which the direction is judged, so the row
    // then counts as dragged to the left.
    _carousel.begin(_icons->x());
    _icons->moveBy(-START_NUDGE, 0);
    _moveToNearestIcon();
}

void CharacterSelect::_onTouch(const Touch& touch) {
    if (!_carousel.follows(touch)) return;
    if (touch.phase == TouchPhase::Began) {
        _carousel.begin(_icons->x());
    } else if (touch.phase == TouchPhase::Moved) {
        // The button exists by now, because this listener is added only once the opening slide has
        // made it. It stays hidden until the row settles.
        _doneButton->setVisible(false);
        _icons->moveBy(touch.movementIn(*this).x, 0);
    } else {
        _moveToNearestIcon();
    }
}

void CharacterSelect::_moveToNearestIcon() {
    // A move counts for a quarter of the screen more than the finger went.
    const double from = _icons->x();
    // On a screen 800 wide with cards 300 apart, a row dragged from 400 to 320 counts as -80 - 200
    // = -280 from the centre. That rounds to one card, so it settles at 100.
    const double destination = _carousel.destination(from, screenW / 2, _icons->iconDistance(), screenW / 4);
    if (_startUpMode) {
        _carousel.settle(*juggler, *_icons, destination, START_SECONDS, Ease::OutBounce)
            .onComplete(this, &CharacterSelect::_onIconTweenComplete);
    } else {
        _carousel.settle(*juggler, *_icons, destination).onComplete(this, &CharacterSelect::_onIconTweenComplete);
    }
    // Compares the slide still to come, not the distance that the finger went.
    if (std::abs(destination - from) > SILENT_SNAP) {
        playSndById("swoosh");
        _playCharacterSfx();
    }
}

void CharacterSelect::_onIconTweenComplete() {
    const int middle = _icons->currentIconIndex();
    // The reset comes before the middle card's pose, which it would otherwise undo. It leaves that
    // card's pulse running.
    _icons->resetIcons();
    _icons->setState(middle, 1);
    _icons->pulseIcon(middle);
    if (_leaving()) return;

    // Reads the flag and clears it in one go, so the button and the listener are set up by the
    // first completion alone. Later ones bring the button back if a drag hid it.
    if (std::exchange(_startUpMode, false)) {
        _createDoneButton();
        Stage::inst().addEventListener(TOUCH, this, &CharacterSelect::_onTouch);
    } else if (!_doneButton->visible()) {
        _doneSpringIn->start();
    }
}

void CharacterSelect::_playCharacterSfx() {
    // Stops the previous voice, so that quick swipes do not pile sounds up.
    if (_currCharacterSfxId) stopSndById(*_currCharacterSfxId);
    _currCharacterSfxId = ArrayUtils::step(_characterSfxList);
    playSndById(*_currCharacterSfxId);
}

void CharacterSelect::_makeWithCharacter(int index) {
    // A card tapped while another finger drags the carousel has slid away beneath that tap.
    const bool dragged = _carousel.fingerDown() && _carousel.carried(_icons->x());
    const auto character = Icons::getCharacterNameByIndex(index);
    // The done button can pass an index that names no card, which yields no name and ends here.
    if (!character || dragged || _leaving()) return;
    App::inst().CURRENT_CHARACTER = *character;
    App::stats_event("SelectCharacter", "Character", *character, true);
    navigateWithoutTransition(App::SCREEN_MAKE);
}

}  // namespace game
