/*
 * Builds a racer's car and drives it: in each frame the jump, the tilt, the speed and the step
 * forward follow one another, and the new speed is sent out. Boosts, jumps, slides and stumbles
 * only set state or start timers, which later frames work off. An opponent also asks for another
 * lane at random intervals, while the player's car waits for the swipes. `lane` is changed from
 * outside; the racer uses it to know which ground to come back to.
 */
#include "game/screens/race/soapbox/soap_box.h"

#include "framework/utils/array_utils.h"
#include "game/data/custom_user_data.h"

namespace game::race {
namespace {

// These count in frames, not in seconds.
constexpr double INITIAL_LIFT = 10;
constexpr double LEAST_LIFT = 0.1;
// Applied on every frame of the rise, and undone step by step on the way down.
constexpr double LIFT_MULTIPLIER = 0.7;
constexpr double ACCELERATION = 0.01;
constexpr double BOOST_ACCELERATION = 0.1;
// Slows a racer that is above full speed once its boost has peaked.
constexpr double BRAKES_MULTIPLIER = 0.97;

constexpr double MIN_SPEED = 0.1;
constexpr double MAX_SPEED = 1;
constexpr double MAX_BOOST_SPEED = 3;
constexpr double MAX_JUMP_BOOST_SPEED = 1.5;

constexpr double TILT_DEGREES_PER_UNIT = 0.5;
constexpr double SLIDE_SECONDS = 0.1;
constexpr int LONGEST_WAIT_TO_MOVE = 3;
constexpr int LONGEST_WAIT_TO_STUMBLE = 2;
constexpr double STUMBLE_RECOVERY_SECONDS = 1;
constexpr double STUMBLE_SPEED_LOSS = 1;

/// An opponent's car, measured from the top left of its body's picture.
struct Preset {
    std::string_view character;
    Point seat;
    int wheelType;
    std::array<double, 3> hubsX;  ///< 0 where there is no wheel
    double hubsY;
    Point anchor;
};

// Where only two hubs are given the third is 0, so no wheel is made for it.
constexpr std::array<Preset, 6> PRESETS{{
    {"arvella", {55, 28}, 0, {30, 65}, 70, {45, 78}},
    {"nibbet", {65, 11}, 3, {36, 72}, 35, {53, 43}},
    {"grumbo", {52, 25}, 1, {25, 75}, 58, {50, 65}},
    {"slydon", {75, 36}, 2, {35, 62, 90}, 63, {65, 69}},
    {"wobrick", {72, 32}, 4, {50, 76}, 57, {63, 65}},
    {"pindra", {55, 30}, 5, {28, 78}, 63, {50, 70}},
}};

int wholeSecondsUpTo(int longest) { return MathUtils::randomNum(longest - 1) + 1; }

}  // namespace

std::vector<std::string> SoapBox::opponents() {
    std::vector<std::string> characters;
    for (const Preset& preset : PRESETS) characters.emplace_back(preset.character);
    return characters;
}

SoapBox::SoapBox(const RaceAssets& assets, const std::string& character, bool isUser)
    : Cart(*assets.juggler), _isUser(isUser), _progressInfo{character} {
    if (!isUser) {
        _buildOpponent(assets, character);
    } else {
        const int slot = ApplicationStatics::inst().RACING_CAR_INDEX;
        const auto& record = CustomUserData::inst().carData().at(slot);
        // The message counts slots from 1, the index from 0.
        if (!record) throw Error("there is no car in slot {} to race with", slot + 1);
        _buildSaved(*record, slot, assets.atlases, assets.skeleton(character));
    }
}

void SoapBox::_buildOpponent(const RaceAssets& assets, const std::string& character) {
    const auto preset = std::ranges::find(PRESETS, character, &Preset::character);
    if (preset == PRESETS.end()) throw Error("'{}' has no car to race in", character);

    _car->addChild(assets.image("gfx", "enemy_" + character));
    _addDriver(assets.skeleton(character), preset->seat);
    for (const double hubX : preset->hubsX) {
        if (hubX > 0) _addWheel(preset->wheelType, {hubX, preset->hubsY}, assets.atlases);
    }
    // Brings the anchor to the racer's origin: an anchor of {45, 78} puts the picture's top left
    // at {-45, -78}.
    _car->setPosition(-preset->anchor);
}

void SoapBox::start() {
    _juggler->add(this);
    _startWheels();
    // Returns at once for the player's car.
    _delayToAIMove();
}

void SoapBox::advanceTime(double seconds) {
    if (_jumping) _fly();
    // The nose follows the height above the ground: 10 units up gives -5 degrees. On the ground,
    // even in a slide, the two values are equal and the car is level.
    setDegrees((y() - jumpingY()) * TILT_DEGREES_PER_UNIT);
    _updateSpeed();
    _setWheelSpeed(_speed);

    // Scaled by the frame's time, unlike the speed itself, which changes by a fixed amount per
    // frame.
    const double step = seconds * _speed * ApplicationStatics::inst().MAX_MOVE_PER_UPDATE;
    moveBy(step, 0);
    // Counted from 0, whereas x begins at the starting line, so the two are not interchangeable.
    _progressInfo.distanceTravelled += step;
    dispatch(SPEED_CHANGE, _speed);
}

// Without a boost the first frame lifts 0 to the minimum of 0.1, and the next 90 or so bring it to
// 1. The lower limit always holds, the upper one only without a boost.
void SoapBox::_updateSpeed() {
    _speed += ACCELERATION;
    if (_boosted()) _updateBoost();
    _speed = std::max(_speed, MIN_SPEED);
    if (!_boosted()) _speed = std::min(_speed, MAX_SPEED);
}

// A boost first rises and then brakes. A plain one gains 0.11 a frame, 0.01 of it from
// `_updateSpeed`, until it passes 3; one from a jump gains only the 0.01 and turns at 1.5. If both
// are on, the jump's rules apply. Once the speed is back at 1 or less both flags are cleared, and
// the normal limit holds again from that same frame.
void SoapBox::_updateBoost() {
    if (_increasingBoost) {
        if (!_jumpBoosting) _speed += BOOST_ACCELERATION;
        _increasingBoost = _speed <= (_jumpBoosting ? MAX_JUMP_BOOST_SPEED : MAX_BOOST_SPEED);
    } else if (_speed > MAX_SPEED) {
        _speed *= BRAKES_MULTIPLIER;
    } else {
        _boosting = _jumpBoosting = false;
    }
}

void SoapBox::boost(bool jumpBoost) {
    (jumpBoost ? _jumpBoosting : _boosting) = true;
    // Also turns a boost that is already braking back into a rising one.
    _increasingBoost = true;
    _driver->accelerate();
}

bool SoapBox::jump() {
    if (_jumping) return false;
    _stopShake();
    _slide.cancel();  // `lane` has already moved on, so the racer lands on the new one
    // An opponent asks for no lane in the air; `_land` sets the timer again.
    _nextAIMove.cancel();
    _lift = INITIAL_LIFT;
    _startJumpY = racerY(lane);
    _jumping = _movingUp = true;
    _driver->jump();
    return true;
}

// The lift goes 10, 7, 4.9 and so on, which takes the racer up about 33 units in 13 frames. At
// 0.097 it is below the least lift, and one frame passes without movement. The fall then uses the
// same values in reverse, growing each time, until the ground is reached, and the frame after that
// lands.
void SoapBox::_fly() {
    if (_movingUp) {
        _movingUp = _lift >= LEAST_LIFT;
        if (!_movingUp) return;
        moveBy(0, -_lift);
        _lift *= LIFT_MULTIPLIER;
    } else if (y() < _startJumpY) {
        moveBy(0, _lift);
        _lift /= LIFT_MULTIPLIER;
    } else {
        _land();
    }
}

void SoapBox::_land() {
    // Must be cleared first, or `_delayToAIMove` would return without setting the timer.
    _jumping = false;
    // The last step of the fall may go slightly below the ground, by about 0.1 in a full jump, and
    // this takes it back.
    setY(_startJumpY);
    _delayToAIMove();
    boost(true);
}

// Starts from wherever the racer is, so a new target in the middle of a slide simply replaces the
// old one. It does not touch `lane`, which the caller has to keep in step.
void SoapBox::moveToY(double target) {
    _stopShake();
    _slide.cancel();
    _slide = _juggler->tween(*this, SLIDE_SECONDS, Ease::Out).y(target).onUpdate(this, [this] {
        dispatch(LANE_CHANGE_UPDATE);
    });
}

void SoapBox::shake() {
    if (_slide.running()) {  // a shake about a point of the slide would leave the racer between two lanes
        _slide.cancel();
        setY(racerY(lane));
        dispatch(LANE_CHANGE_UPDATE);
    }
    Cart::shake();
}

bool SoapBox::addCollisionItem(Object& item) {
    // Items that are gone leave empty references behind, and dropping them keeps the list short
    // through a long race.
    std::erase_if(_collisionItems, [](const Weak<Object>& met) { return !met; });
    if (std::ranges::find(_collisionItems, &item, &Weak<Object>::get) != _collisionItems.end()) return false;
    _collisionItems.emplace_back(&item);
    return true;
}

void SoapBox::_delayToAIMove() {
    if (_isUser || _jumping) return;
    // Keeps a single request pending, however often this is called.
    _nextAIMove.cancel();
    _nextAIMove = _juggler->delayCall(this, wholeSecondsUpTo(LONGEST_WAIT_TO_MOVE), &SoapBox::_aiMove);
}

void SoapBox::_aiMove() {
    dispatch(REQUEST_LANE_CHANGE, ArrayUtils::pickRandom(std::array{LaneMove::Up, LaneMove::Down}));
    // Set again whether or not the request was granted.
    _delayToAIMove();
}

// The first step of a cycle: `Allowed`, `Preparing` for a random wait, `Due` until
// `randomlyCollide` is called, then `Recovering` for a second and back to `Allowed`. Calls in any
// other state are ignored, so this may be asked for in every frame without starting more timers.
void SoapBox::prepareRandomCollision() {
    if (_stumble != Stumble::Allowed) return;
    _stumble = Stumble::Preparing;
    _juggler->delayCall(this, wholeSecondsUpTo(LONGEST_WAIT_TO_STUMBLE), [this] { _stumble = Stumble::Due; });
}

void SoapBox::randomlyCollide() {
    if (_stumble != Stumble::Due) return;
    _stumble = Stumble::Recovering;
    // May go below zero for a moment: 0.8 becomes -0.2, and the next `_updateSpeed` raises it to
    // 0.1.
    _speed -= STUMBLE_SPEED_LOSS;
    decelerate();
    _juggler->delayCall(this, STUMBLE_RECOVERY_SECONDS, [this] { _stumble = Stumble::Allowed; });
}

}  // namespace game::race
