/*
 * Runs the workshop as a cycle of arriving at a step, building and leaving. `_nextZone` places a
 * new zone to one side and sets the ground moving; `_onGroundComplete` drops the old zone, shows
 * the rack and brings out the buttons that apply. A button press goes through `_leaveStep`, which
 * has the builder hide its rack, and the builder's `RACK_HIDDEN` starts the next scroll.
 * `_enabled` and `_atStep` together decide whether buttons may show. When the builder sends
 * `COMPLETE`, the car's pictures and record are written to its slot.
 */
#include "game/screens/make/make.h"

#include <fmt/core.h>

#include "framework/app/statics.h"
#include "framework/sprites/asset_creator.h"
#include "framework/spritesheet/atlas_generator.h"
#include "game/screens/make/zone.h"
#include "platform/clips/symbols.h"
#include "platform/display/stage.h"

namespace game::workshop {
namespace {

using App = ApplicationStatics;

constexpr double FIRST_ARRIVAL_EXTRA = 3000;
constexpr double ZONE_ABOVE_EDGE = 5;
constexpr double UNLOCK_PANEL_DROP = 30;
constexpr double CORNER_GAP = 6;
// Each entry must be half of the one before, since `writeCarPictures` halves the drawing once
// ahead of every factor but the first.
constexpr std::array SCALE_FACTORS{4, 2, 1};
constexpr const char* CAR_FOLDER = "car/";

Bitmap makeSmallImage(const Bitmap& drawing) {
    Bitmap half(drawing.width() / 2, drawing.height() / 2);
    half.draw(*make<Image>(drawing.texture()), Matrix::scaling(0.5, 0.5));
    return half;
}

/// At every factor, since the next run may be on another display. Each picture is half of the one before, which is as
/// smooth as shrinking the drawing in one go and much quicker.
bool writeCarPictures(Bitmap drawing, int slot) {
    // Slots count from 0 and names from 1, so slot 0 is written as `car1`.
    const std::string name = fmt::format("car{}", slot + 1);
    for (const int factor : SCALE_FACTORS) {
        if (factor != SCALE_FACTORS.front()) drawing = makeSmallImage(drawing);
        // If factor 2 fails, the picture for 4 has already been written; the clean-up goes through
        // all three factors, whether or not they were reached.
        if (AtlasGenerator::generateAtlas(drawing.picture(), CAR_FOLDER, name, factor)) continue;
        // A car that is not saved leaves none of its sizes behind.
        for (const int written : SCALE_FACTORS) AtlasGenerator::removeAtlas(CAR_FOLDER, name, written);
        return false;
    }
    return true;
}

}  // namespace

// The order of the calls sets what lies over what, and later parts need earlier ones: `_done` must
// exist before its width can reserve room beside the racks, and `_builder` before its listeners
// are added.
Make::Make(double screenWidth, double screenHeight, Clock& clock, Atlases atlases, const ArmatureWrappers& armatures,
           bool showHelp)
    : _screenWidth(screenWidth), _screenHeight(screenHeight), _juggler(clock), _atlases(std::move(atlases)) {
    _configBg();
    _zoneContainer = add<Container>();
    _createButtons();
    _appearances = add<CharacterAppearance>(screenWidth, screenHeight, armatures, clock);
    _appearances->setTouchable(false);

    // Beneath the menu's corner buttons.
    _builder = clipLayer().addChildAt(make<MakeNative>(screenWidth, screenHeight, clock, showHelp), 0);
    // The racks leave room for the buttons in the top corners, which are as wide as Done. Done is measured, since it
    // has no spring-in to shrink it until it shows.
    _builder->keepRacksClearOfSides(_done->width() + CORNER_GAP);
    _listenToBuilder();
    _createUnlockPanel();
    Stage::inst().addEventListener(TOUCH, this, &Make::_onTouch);
}

// `_enabled` is set first because `_displayCurrentButtons` reads it; while it is off, that call
// only hides the buttons. The builder is sent a cancelled touch so that it is not left waiting for
// the end of a drag.
void Make::enable(bool on) {
    _enabled = on;
    if (!on) {
        _finger.release();
        _builder->touchAt(TouchPhase::Cancelled, {}, {});
    }
    _displayCurrentButtons();
}

void Make::showUnlockPanel(std::vector<PartToUnlock> queue) {
    enable(false);
    _unlockPanel->setVisible(true);
    _unlockPanel->configure(std::move(queue));
    _unlockPanel->open();
}

// The builder and the panel are on the clip layer, not among this container's own children, so
// they are disposed of by hand.
void Make::_dispose() {
    _builder->dispose();
    _unlockPanel->dispose();
    Container::_dispose();
}

void Make::_configBg() {
    const auto background = add<Background>(_atlases, _screenWidth);
    _ground = add<Ground>(_atlases, _screenWidth, _juggler);
    _ground->setY(_screenHeight - _ground->localBounds().bottom());
    _ground->addEventListener(App::GROUND_COMPLETE, this, &Make::_onGroundComplete);
    background->setTracking(_ground.get());
    background->startTracking();
}

void Make::_createButtons() {
    // `direction` is the way the scenery moves, so a button that moves it left, such as Next, sits
    // in the right corner. Next and Done share that corner, and `_displayCurrentButtons` brings
    // out at most one of them.
    const auto addButton = [this](const char* picture, std::string_view direction) {
        auto button = addChild(AssetCreator::createButtonFromAtlas(entryOf(_atlases, "gfx3"), picture));
        button->setPosition(direction == MakeNative::DIRECTION_LEFT ? _screenWidth - button->width() : 0,
                            _screenHeight - button->height());
        button->setVisible(false);
        button->addEventListener(Button::TRIGGERED, this, [this, direction] {
            if (!_builder->carrying()) _leaveStep(direction);  // the part in another finger would be snatched away
        });
        return button;
    };
    _back = addButton("back", MakeNative::DIRECTION_RIGHT);
    _next = addButton("next", MakeNative::DIRECTION_LEFT);
    _done = addButton("done", MakeNative::DIRECTION_LEFT);
    _backSpringIn.emplace(*_back, _juggler);
    _nextSpringIn.emplace(*_next, _juggler);
}

void Make::_listenToBuilder() {
    _builder->addEventListener(MakeNative::SHOW_NEXT_BUTTON, this, [this] {
        // A request that comes while the ground is moving or the workshop is off is dropped;
        // `_displayCurrentButtons` decides afresh later.
        if (_atStep && _enabled) _nextSpringIn->start();
    });
    _builder->addEventListener(MakeNative::HIDE_NEXT_BUTTON, this, [this] { _next->setVisible(false); });
    _builder->addEventListener(MakeNative::RACK_HIDDEN, this, [this] { _nextZone(); });
    _builder->addEventListener(MakeNative::DISABLE, this, [this] { enable(false); });
    _builder->addEventListener(MakeNative::CAR_SHOWING, this, [this] {
        enable();
        dispatch(SHOW_DONE_SPARKLE);
    });
    _builder->addEventListener(MakeNative::SHOW_SHOP, this,
                               [this](const ShopRequest& request) { dispatch(SHOW_SHOP, request); });
    _builder->addEventListener(MakeNative::COMPLETE, this, &Make::_completeMake);
    for (const auto request : {App::PLAY_SOUND, App::STOP_SOUND}) {
        _builder->addEventListener(request, this,
                                   [this, request](const std::string& sound) { dispatch(request, sound); });
    }
}

void Make::_createUnlockPanel() {
    _unlockPanel = clipLayer().addChild(makeSymbol<UnlockPanel>("UnlockPanel"));
    _unlockPanel->scaleBy(ART_SCALE);
    _unlockPanel->setPosition(_screenWidth / 2, _screenHeight / 2 + UNLOCK_PANEL_DROP);
    _unlockPanel->setVisible(false);
    _unlockPanel->addEventListener(UnlockPanel::OPENED, this, [this] { _play("coin"); });
    _unlockPanel->addEventListener(UnlockPanel::UNLOCK_PART, this,
                                   [this](const PartToUnlock& part) { _builder->showPart(part.type, part.index); });
    _unlockPanel->addEventListener(UnlockPanel::CLOSED, this, [this] {
        _unlockPanel->setVisible(false);
        enable();
    });
}

// The new zone starts one scroll away from the middle, on the side that the ground comes from.
// With a distance of 900 to the left it is placed 900 right of the middle, and its tracker has
// carried it to the middle when the ground stops.
void Make::_nextZone(bool first) {
    const bool forward = _builder->direction == MakeNative::DIRECTION_LEFT;
    const double distance = App::ZONE_MOVE_DISTANCE + (first ? FIRST_ARRIVAL_EXTRA : 0);
    // The old zone is kept and still tracks the ground, so it rides off with it;
    // `_onGroundComplete` disposes of it.
    _prevZone = std::exchange(_zone, _zoneContainer->add<GroundTracker>(
                                         createZone(_atlases, _builder->step(), App::inst().CURRENT_CHARACTER)));
    _zone->setPosition(_screenWidth / 2 + (forward ? distance : -distance),
                       _screenHeight - _zone->height() - ZONE_ABOVE_EDGE);
    // Tracking starts before the ground does, so that the zone takes part in the whole movement.
    _zone->setTracking(_ground.get());
    _zone->startTracking();

    _ground->move(_builder->direction, distance, first ? Ground::MOVEMENT_TIME_SLOW : Ground::MOVEMENT_TIME_QUICK);
    if (!first) _play(forward && _builder->step() == App::CAR_PART_WHEELS ? "scrape" : "roll");
    _builder->setWheelTracking(*_ground);
}

// There is no previous zone on the first arrival. `_atStep` has to be true before
// `_displayCurrentButtons`, which would otherwise show nothing.
void Make::_onGroundComplete() {
    if (_prevZone) std::exchange(_prevZone, nullptr)->dispose();
    _firstZoneShown = true;
    _atStep = true;
    _builder->showRack();
    _displayCurrentButtons();
    _appearances->showCharacter(App::inst().CURRENT_CHARACTER, true);
}

// Hides everything first, so it can be called again whenever the state changes. On the last rack,
// such as index 4 of 5, Done takes the place of Next; on earlier racks Next waits until the first
// car has been shown.
void Make::_displayCurrentButtons() {
    _hideButtons();
    if (!_atStep || !_enabled) return;
    if (_builder->canMoveBackwards()) _backSpringIn->start();
    if (!_builder->canMoveForwards()) return;
    if (_builder->currRackIndex() == _builder->racks().numRacks() - 1) {
        _done->setVisible(true);
    } else if (_builder->shownFirstCar()) {
        _nextSpringIn->start();
    }
}

void Make::_hideButtons() {
    for (const auto& button : {_back, _next, _done}) button->setVisible(false);
}

void Make::_leaveStep(std::string_view direction) {
    // Read before the rack is hidden, since `step()` is asked again below for the sting to play
    // next.
    const std::string_view left = _builder->step();
    // Cleared before the builder is called, so that a `SHOW_NEXT_BUTTON` from it cannot bring Next
    // back during the move.
    _atStep = false;
    _hideButtons();
    _builder->direction = direction;
    _builder->hideRack();

    _play("uiClick");
    _appearances->hideCharacter();
    dispatch(App::STOP_SOUND, fmt::format("sting_{}", left));
    if (!_builder->step().empty()) _play(fmt::format("sting_{}", _builder->step()));
}

// `follows` is asked last, so no finger is taken up while the workshop is off or before the first
// zone has arrived.
void Make::_onTouch(const Touch& touch) {
    if (_enabled && _firstZoneShown && _finger.follows(touch))
        _builder->touchAt(touch.phase, touch.position, touch.movementIn(*this));
}

void Make::_completeMake() {
    // The slot is empty on the disk before its pictures are touched, and the record comes last: a slot that holds a car
    // always has that car's pictures.
    const int slot = App::inst().MAKING_CAR_INDEX;
    CustomUserData& save = CustomUserData::inst();
    if (save.car(slot)) save.deleteCarData(slot);
    // The `&&` keeps the order: no picture is written unless `sync` succeeds, and no record unless
    // all three pictures were.
    if (save.sync() && writeCarPictures(_builder->getDrawingData(), slot)) save.setCarData(slot, _builder->carRecord());
    dispatch(COMPLETE);
}

}  // namespace game::workshop
