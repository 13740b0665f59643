#pragma once

#include <deque>

#include "game/screens/bonus/car.h"
#include "game/screens/bonus/layer.h"
#include "game/screens/bonus/opponents.h"
#include "game/screens/bonus/ring.h"
#include "game/screens/bonus/star.h"
#include "game/screens/bonus/star_positioner.h"

namespace game::bonus {

/// The flying world: the car takes off from a ramp, and then a finger keeps it on a course of stars and rings until its
/// three balloons are gone. It also sends `ApplicationStatics::PLAY_SOUND`.
class BonusGame : public Container, public Animatable {
public:
    /// Once for each star earned, so ten times for a ring.
    static constexpr EventType<> STAR_COLLECTED{"onStarCollected"};
    static constexpr EventType<> OFF_RAMP{"onOffRamp"};
    static constexpr EventType<> IN_AIR{"onInAir"};
    static constexpr EventType<> ALLOWING_TOUCH{"onAllowingTouch"};
    /// On every step from the car's leaving the stage until `stop`.
    static constexpr EventType<> END_GAME{"onEndGame"};

    /// With `showHelp` the first rings carry a caption.
    BonusGame(double screenWidth, double screenHeight, const Atlases& atlases, ArmatureWrappers skeletons,
              Clock& juggler, bool showHelp);

    void start() { _juggler.add(this); }
    /// Halts the car, the course and the scenery; stars go on bobbing.
    void stop();
    void advanceTime(double seconds) override;
    /// The world listens for touches whatever `on` says, so that a finger lifted under a popup is not held for ever.
    void enable(bool on = true);
    void updateLanguage();

    int starsCollected() const { return _starsCollected; }
    int ringsHit() const { return _ringsHit; }
    int totalStars() const;

    const Car& car() const { return *_car; }
    /// Oldest first.
    const std::deque<std::shared_ptr<Ring>>& rings() const { return _rings; }

protected:
    void _init() override;

private:
    enum class Phase {
        Startup,  ///< the pen lays out the first stretch, and nothing moves
        Ramp,
        Coast,
        Sinking,  ///< down to the line at which the player takes over
        Flight,
        Falling,  ///< with no balloon left
    };

    /// A star and the dust that lies behind it.
    struct CourseStar {
        std::shared_ptr<Star> star;
        std::shared_ptr<Node> sparkle;
    };

    std::shared_ptr<Layer> _addLayer(Layer::Tile tile, double speed);
    std::shared_ptr<Node> _addRamp(const std::string& picture, double left);

    void _scroll();
    void _moveCar(double seconds);
    void _rollOnRamp();
    void _coast();
    void _fly(double seconds);
    void _handOver();
    void _keepInBounds();
    void _pan(double seconds);
    void _onTouch(const Touch& touch);

    void _collectStars();
    void _passRings();
    void _hitRing(Ring& ring);
    void _popBalloon();
    void _doStarBurst(Point at);

    void _onCreateStar(Point at);
    void _createStar(Point at);
    void _createRing(Point at);
    void _endStartup();
    void _changeCurve();
    void _prune();

    double _screenWidth;
    double _screenHeight;
    const Atlases& _atlases;
    ArmatureWrappers _skeletons;
    Clock& _juggler;
    bool _showHelp;

    std::vector<std::shared_ptr<Layer>> _layers;
    std::shared_ptr<Layer> _opponentLayerTracker;
    std::shared_ptr<Layer> _starLayerTracker;
    double _prevOpponentLayerTrackerX = 0;
    double _prevStarLayerTrackerX = 0;
    std::shared_ptr<Opponents> _opponents;
    std::shared_ptr<Container> _starContainer;
    std::shared_ptr<Node> _jumpBack;
    std::shared_ptr<Node> _jump;
    std::shared_ptr<Car> _car;

    std::shared_ptr<StarPositioner> _positioner;
    std::deque<CourseStar> _stars;
    std::deque<std::shared_ptr<Ring>> _rings;
    std::deque<std::shared_ptr<ArmatureWrapper>> _bursts;
    Pending _curveChanger;
    int _totalStarsCreated = 0;
    int _ringHelpCount = 0;
    int _burstCount = 0;

    Phase _phase = Phase::Startup;
    double _lastYDiff = 0;   ///< the car's last move in y on the ramp, which then dies away in the coast
    double _yIncreaser = 0;  ///< the lift, in units for each step
    OneFinger _finger;       ///< a hold lasts until the finger that began it lifts, whatever the others do
    bool _touching = false;
    bool _panCamera = false;
    Pending _popCoolDown;

    int _starsCollected = 0;
    int _ringsHit = 0;
};

}  // namespace game::bonus
