/*
 * Runs the flight as a chain of phases, one step for each advanceTime. Startup lays out the first
 * stars; ramp, coast and sinking then play by themselves, and in Flight a held finger gives lift.
 * The near layer drives the course: its movement shifts the star container and feeds the
 * positioner, whose CREATE_STAR event adds stars and rings and drops the oldest. Missed rings and
 * the floor pop balloons, and the last one turns Flight into Falling. The steps use what _init
 * builds, so it has to run before start.
 */
#include "game/screens/bonus/bonus_game.h"

#include <algorithm>

#include "framework/sprites/asset_creator.h"
#include "framework/utils/math_utils.h"
#include "game/data/application_statics.h"
#include "game/screens/bonus/curve.h"

namespace game::bonus {
namespace {

constexpr double SKY_SPEED = 1;
constexpr double FAR_SPEED = 5;
constexpr double MIDDLE_SPEED = 10;
constexpr double NEAR_SPEED = 20;

// The take-off, counted in steps.
constexpr Curve RAMP{{{{50, 240}, {155, 325}, {310, 290}, {467, 135}}}};
constexpr Point CAR_START{-40, 169};
constexpr double INIT_JUMP_X = -39;
constexpr double INIT_CAR_SPEED = 2;  ///< at which the ramp slides away beneath the car
constexpr double ROLL_SPEED = 6;
constexpr double COAST_DRAG = 0.9;
constexpr double COAST_TURN = toRadians(0.8);
constexpr double COAST_END_SPEED = 0.1;

// The flight. The lower limits are those of the car's top.
constexpr double TOUCH_LINE = 150;
constexpr double UPPER_CAR_LIMIT = 90;
constexpr double LOWER_CAR_LIMIT = 330;
constexpr double LOWER_DEAD_CAR_LIMIT = 450;
constexpr double LIFT_CHANGE = 0.1;
constexpr double PAN_SPEED = 100;
constexpr double CAR_PLACE = 0.3;  ///< of the stage's width
constexpr double POP_COOL_DOWN_SECONDS = 2;

// The course.
constexpr double STAR_SPACING = 75;
constexpr double STARTUP_STEP = 20;
constexpr double STARTUP_AMPLITUDE = 5;
constexpr int STARTUP_STARS = 10;
constexpr int STAR_BEFORE_DISPLAY = 8;
constexpr int RING_INTERVAL = 4;
constexpr int RINGS_WITH_HELP = 3;
constexpr int STARS_PER_RING = 10;
constexpr double RING_SPEED_UP = 1.04;
constexpr double RING_GRACE = 10;  ///< how far past a ring the car may be before it has missed it
constexpr double SPARKLE_SCALE = 1.5;
constexpr size_t MAX_STARS = 18;
constexpr size_t MAX_RINGS = 4;
constexpr double CURVE_SECONDS = 2;
constexpr double COURSE_TOP = 60;
constexpr double LOWEST_CREST = 0.7;  ///< of the stage's height
constexpr double COURSE_BOTTOM_MARGIN = 80;

double randomBetween(double from, double to) { return MathUtils::getValueFromRatio(from, to, randomReal()); }

}  // namespace

BonusGame::BonusGame(double screenWidth, double screenHeight, const Atlases& atlases, ArmatureWrappers skeletons,
                     Clock& juggler, bool showHelp)
    : _screenWidth(screenWidth),
      _screenHeight(screenHeight),
      _atlases(atlases),
      _skeletons(std::move(skeletons)),
      _juggler(juggler),
      _showHelp(showHelp) {}

void BonusGame::_init() {
    const Scenery& scenery = Scenery::current();
    _addLayer(scenery.sky, SKY_SPEED);
    _opponentLayerTracker = _addLayer(scenery.far, FAR_SPEED);
    _opponents = add<Opponents>(_screenWidth, _atlases);
    _addLayer(scenery.middle, MIDDLE_SPEED);
    _starContainer = add<Container>();
    // Later children are drawn in front, so the car is added between the two halves of the ramp
    // and seems to drive through it.
    _jumpBack = _addRamp("ramp_take_off_back", 0);
    _car = add<Car>(_atlases, _skeletons, _juggler);
    _car->setPosition(CAR_START);
    _jump = _addRamp("ramp_take_off_front", INIT_JUMP_X);
    _starLayerTracker = _addLayer(scenery.near, NEAR_SPEED);

    const double middle = _screenHeight / 2;
    // Until the take-off the course is almost flat: on a stage 600 high it keeps between 295 and
    // 305.
    _positioner =
        make<StarPositioner>(_screenWidth / 2, STAR_SPACING, middle - STARTUP_AMPLITUDE, middle + STARTUP_AMPLITUDE);
    _positioner->addEventListener(StarPositioner::CREATE_STAR, this, &BonusGame::_onCreateStar);
}

std::shared_ptr<Layer> BonusGame::_addLayer(Layer::Tile tile, double speed) {
    return _layers.emplace_back(add<Layer>(tile, _screenWidth, _atlases, _juggler, speed));
}

std::shared_ptr<Node> BonusGame::_addRamp(const std::string& picture, double left) {
    auto ramp = addChild(AssetCreator::createImageFromAtlas(entryOf(_atlases, "gfx7"), picture));
    ramp->setPosition(left, _screenHeight - ramp->height());
    return ramp;
}

void BonusGame::stop() {
    for (const auto& layer : _layers) layer->stop();
    _curveChanger.cancel();
    _juggler.remove(this);
}

void BonusGame::enable(bool /*on*/) {
    // Removing first leaves a single listener however often this is called. Outside Flight there
    // is none, so a call during the take-off cannot give the player control early.
    removeEventListener(TOUCH, this);
    if (_phase == Phase::Flight) addEventListener(TOUCH, this, &BonusGame::_onTouch);
}

void BonusGame::updateLanguage() {
    for (const auto& ring : _rings) ring->updateLanguage();
}

// Agrees with the number of STAR_COLLECTED events: 7 stars and 2 rings make 27.
int BonusGame::totalStars() const { return _starsCollected + STARS_PER_RING * _ringsHit; }

void BonusGame::advanceTime(double seconds) {
    // The tenth star ends this phase from within the call, through _onCreateStar.
    if (_phase == Phase::Startup) return _positioner->updateXMove(STARTUP_STEP);
    _scroll();
    _moveCar(seconds);
    if (_panCamera) _pan(seconds);
    // Tested after the move, which may itself have popped the last balloon. A falling car still
    // moves and the world still scrolls, but nothing more is collected or missed.
    if (_phase == Phase::Falling) return;
    _collectStars();
    _passRings();
}

// Moving

void BonusGame::_scroll() {
    const double nearX = _starLayerTracker->movement();
    // Movement from -100 to -112.6 gives a step of 12. The container and the positioner get the
    // same whole number, so that new stars are placed in line with how far the container has slid.
    const double step = std::trunc(std::exchange(_prevStarLayerTrackerX, nearX) - nearX);
    _starContainer->moveBy(-step, 0);
    _positioner->updateXMove(step);

    const double farX = _opponentLayerTracker->movement();
    _opponents->update(std::exchange(_prevOpponentLayerTrackerX, farX) - farX);

    _jumpBack->moveBy(-INIT_CAR_SPEED, 0);
    _jump->moveBy(-INIT_CAR_SPEED, 0);
}

void BonusGame::_moveCar(double seconds) {
    switch (_phase) {
        case Phase::Ramp: return _rollOnRamp();
        case Phase::Coast: return _coast();
        default: return _fly(seconds);
    }
}

void BonusGame::_rollOnRamp() {
    _car->moveBy(ROLL_SPEED, 0);
    // The car's place relative to the ramp, which slides too. It gains 8 a step, 6 from the car
    // and 2 from the ramp: -32 after the first step, and past the curve's end at 467 on the 64th,
    // with 472.
    const double alongRamp = _car->x() + INIT_JUMP_X - _jump->x();
    const double t = MathUtils::getRatioFromValue(RAMP.controls.front().x, RAMP.controls.back().x, alongRamp);
    if (t >= 1) {
        _phase = Phase::Coast;
        dispatch(OFF_RAMP);
    }
    // The step that ends the ramp comes here as well, so the coast starts from the car's latest
    // climb.
    _lastYDiff = RAMP.at(t).y - _car->y();
    _car->moveBy(0, _lastYDiff);
    _car->setRotation(RAMP.heading(t));
}

void BonusGame::_coast() {
    // A last move of -5 becomes -4.5, then -4.05, and drops below 0.1 on the 38th step, which ends
    // the coast.
    _lastYDiff *= COAST_DRAG;
    _car->setRotation(_car->rotation() + COAST_TURN);
    _car->moveBy(0, _lastYDiff);
    if (std::abs(_lastYDiff) >= COAST_END_SPEED) return;
    _phase = Phase::Sinking;
    dispatch(IN_AIR);
}

void BonusGame::_fly(double seconds) {
    if (_phase == Phase::Sinking && _car->y() >= TOUCH_LINE) _handOver();
    // Lift builds up and dies away gradually. If gravity takes the car down 2 units a step, ten
    // held steps bring the lift to 1 and halve the fall, and the car climbs once the lift is above
    // 2.
    _yIncreaser = std::max(0.0, _yIncreaser + (_touching ? LIFT_CHANGE : -LIFT_CHANGE));
    _car->moveBy(0, seconds * ApplicationStatics::BONUS_GRAVITY - _yIncreaser);

    if (_phase == Phase::Flight) {
        _keepInBounds();
    } else if (_phase == Phase::Falling && _car->y() > LOWER_DEAD_CAR_LIMIT + _car->getCarHight()) {
        dispatch(END_GAME);
    }
}

void BonusGame::_handOver() {
    // Has to change before enable is called, which listens for touches in Flight alone.
    _phase = Phase::Flight;
    _panCamera = true;
    enable();
    dispatch(ALLOWING_TOUCH);
}

void BonusGame::_keepInBounds() {
    const double lowest = LOWER_CAR_LIMIT + _car->getCarHight();
    if (_car->y() < UPPER_CAR_LIMIT) {
        _car->setY(UPPER_CAR_LIMIT);
        // Without this, lift already built up would hold the car against the ceiling after the
        // finger has gone.
        _yIncreaser = 0;
    } else if (_car->y() > lowest) {
        _car->setY(lowest);
        _popBalloon();
    }
}

void BonusGame::_pan(double seconds) {
    // Slides the whole world left until the car is no further right than 0.3 of the width, so x
    // 300 on a stage 1000 wide. The pan then ends for good, as the handover that starts it happens
    // once.
    moveBy(-seconds * PAN_SPEED, 0);
    _panCamera = _car->localToGlobal({}).x > _screenWidth * CAR_PLACE;
}

void BonusGame::_onTouch(const Touch& touch) {
    if (_finger.follows(touch)) _touching = !touch.over();
}

// Meeting things

void BonusGame::_collectStars() {
    // Taken once for all the stars. Both sides are measured in this world's space, because the
    // stars lie in a container that moves on its own.
    const std::array boxes{_car->hit1().boundsIn(this), _car->hit2().boundsIn(this), _car->hit3().boundsIn(this)};
    for (const auto& [star, sparkle] : _stars) {
        // A collected star stays in the queue until it is pruned, and would otherwise count again
        // on each step. The hidden ones are the first eight, laid out before the take-off.
        if (!star->visible() || star->exploded()) continue;
        const Rect area = star->boundsIn(this);
        if (std::ranges::none_of(boxes, [&](const Rect& box) { return box.intersects(area); })) continue;
        dispatch(ApplicationStatics::PLAY_SOUND, "coin");
        star->explode();
        ++_starsCollected;
        dispatch(STAR_COLLECTED);
    }
}

void BonusGame::_passRings() {
    const Rect box = _car->hit2().boundsIn(this);
    for (const auto& ring : _rings) {
        if (ring->exploded()) continue;
        if (ring->hit().boundsIn(this).intersects(box)) {
            // With the container at -1000 and a ring at 1300 in it, the ring stands at 300 and is
            // missed once the car's x is above 310. The passed flag makes each ring cost one
            // balloon at most, and none if the cool-down is running.
            _hitRing(*ring);
        } else if (!ring->passed && _car->x() > _starContainer->x() + ring->x() + RING_GRACE) {
            ring->passed = true;
            _popBalloon();
        }
    }
}

void BonusGame::_hitRing(Ring& ring) {
    dispatch(ApplicationStatics::PLAY_SOUND, "boost");
    ring.explode();
    ++_ringsHit;
    for (int i = 0; i < STARS_PER_RING; ++i) dispatch(STAR_COLLECTED);
    _doStarBurst(ring.position());
    for (const auto& layer : _layers) layer->increaseSpeed(RING_SPEED_UP);
}

void BonusGame::_popBalloon() {
    if (_phase != Phase::Flight || _popCoolDown.running()) return;
    // The call does nothing; it is there as a timer. While it is pending no other balloon pops, so
    // a car lying on the floor loses one every 2 seconds and not one a step.
    _popCoolDown = _juggler.delayCall(this, POP_COOL_DOWN_SECONDS, [] {});
    if (!_car->popBalloon()) return;
    _phase = Phase::Falling;
    // With the listener gone, no lifted finger would be reported, and a hold would go on adding
    // lift to the falling car.
    _touching = false;
    _finger.release();
    removeEventListener(TOUCH, this);
    // The world goes on scrolling and feeding the positioner, but no more stars or rings are made.
    _positioner->removeEventListeners(this);
}

void BonusGame::_doStarBurst(Point at) {
    const auto burst = AssetCreator::cloneArmatureWrapper(*findArmature(_skeletons, "star_burst"),
                                                          "burst" + std::to_string(_burstCount++), _juggler);
    // The ring's position is in the star container's space, so the burst goes in there and scrolls
    // along with the course.
    _starContainer->addChild(burst->sp())->setPosition(at);
    burst->sp()->setVisible(true);
    burst->gotoAndPlay("hit");
    _bursts.push_back(burst);
}

// Laying out the course

void BonusGame::_onCreateStar(Point at) {
    // Counted first, because _createStar and the tests below go by the number of the star in hand:
    // the ninth is the first to be shown.
    ++_totalStarsCreated;
    _createStar(at);
    // Startup ends only after this test for star 10, so stars 4 and 8 bring no ring and the first
    // comes with star 12, then 16 and 20.
    if (_phase != Phase::Startup && _totalStarsCreated % RING_INTERVAL == 0) _createRing(at);
    if (_totalStarsCreated == STARTUP_STARS) _endStartup();
    _prune();
}

void BonusGame::_createStar(Point at) {
    const auto atlas = entryOf(_atlases, "gfx");
    const bool shown = _totalStarsCreated > STAR_BEFORE_DISPLAY;
    // A hidden star keeps a null sparkle, which _prune has to allow for. The sparkle is added
    // before the star so as to lie behind it.
    auto& [star, sparkle] = _stars.emplace_back();
    if (shown) {
        const std::string picture = "stream_particles_" + std::to_string(1 + MathUtils::randomNum(1));
        sparkle = _starContainer->addChild(AssetCreator::createImageFromAtlas(atlas, picture, true));
        sparkle->setPosition(at);
        sparkle->setScale(SPARKLE_SCALE);
        sparkle->setDegrees(randomBetween(0, 360));
    }
    star = _starContainer->add<Star>(_juggler);
    star->addChild(AssetCreator::createImageFromAtlas(atlas, "star_collect", true));
    star->setPosition(at);
    star->setVisible(shown);
    if (shown) star->activate();
}

void BonusGame::_createRing(Point at) {
    const bool withCaption = _showHelp && _ringHelpCount < RINGS_WITH_HELP;
    ++_ringHelpCount;
    const auto ring = _starContainer->add<Ring>(_atlases, _juggler, withCaption);
    ring->addChild(AssetCreator::createImageFromAtlas(entryOf(_atlases, "gfx4"), "ring", true));
    ring->setPosition(at);
    _rings.push_back(ring);
}

void BonusGame::_endStartup() {
    _phase = Phase::Ramp;
    for (const auto& layer : _layers) layer->start();
    // Called at once as well as by the timer, so the course leaves its flat band from star 11 on.
    _changeCurve();
    _curveChanger = _juggler.repeatCall(this, CURVE_SECONDS, &BonusGame::_changeCurve);
}

void BonusGame::_changeCurve() {
    // y grows downwards. On a stage 600 high the upper limit falls between 60 and 420, and the
    // lower between that and 520, so the two never cross.
    const double upper = randomBetween(COURSE_TOP, _screenHeight * LOWEST_CREST);
    _positioner->setUpperLimit(upper);
    _positioner->setLowerLimit(randomBetween(upper, _screenHeight - COURSE_BOTTOM_MARGIN));
}

/// What goes here has long left the stage, so a flight's last minute costs no more than its first.
void BonusGame::_prune() {
    // Each call follows one new star and at most one new ring, so dropping one of each is enough
    // to hold the queues at 18 and 4.
    if (_stars.size() > MAX_STARS) {
        _stars.front().star->dispose();
        if (_stars.front().sparkle) _stars.front().sparkle->dispose();
        _stars.pop_front();
    }
    if (_rings.size() > MAX_RINGS) {
        _rings.front()->dispose();
        _rings.pop_front();
    }
    if (_bursts.size() > MAX_RINGS) {
        // Not disposed: that would take with it the factory from which the next burst is made.
        _bursts.front()->sp()->removeFromParent();
        _bursts.pop_front();
    }
}

}  // namespace game::bonus
