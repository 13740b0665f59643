#pragma once

#include "game/screens/common/cart/cart.h"
#include "game/screens/race/progress/progress_info.h"
#include "game/screens/race/race_assets.h"
#include "game/screens/race/track/lanes.h"

namespace game::race {

/// One racer: the player's saved car or an opponent's own. It drives itself along the track; `MoveManager` tells it
/// what it has run into.
class SoapBox : public Cart, public Animatable {
public:
    /// An opponent would like another lane.
    static constexpr EventType<LaneMove> REQUEST_LANE_CHANGE{"onRequestLaneChange"};
    /// Sent at every step of a slide.
    static constexpr EventType<> LANE_CHANGE_UPDATE{"onLaneChangeUpdate"};
    /// Sent every frame, after the racer has moved, with its speed.
    static constexpr EventType<double> SPEED_CHANGE{"onSpeedChange"};

    /// The characters that have a car of their own.
    static std::vector<std::string> opponents();

    SoapBox(const RaceAssets& assets, const std::string& character, bool isUser);

    void start();
    void advanceTime(double seconds) override;

    bool isUser() const { return _isUser; }
    const SoapBoxProgressInfo& progressInfo() const { return _progressInfo; }
    double distanceTravelled() const { return _progressInfo.distanceTravelled; }

    /// 1 is the level's full speed. The next step brings what is set back within its limits.
    double speed() const { return _speed; }
    void setSpeed(double speed) { _speed = speed; }
    void boost(bool jumpBoost = false);
    void decelerate() { _driver->decelerate(); }

    /// Lifts the racer off its lane. Does nothing, and answers false, while it is in the air.
    bool jump();
    bool jumping() const { return _jumping; }
    /// The y of the ground beneath it.
    double jumpingY() const { return _jumping ? _startJumpY : y(); }

    void moveToY(double target);
    void shake() override;

    /// True only the first time that this racer meets the item.
    bool addCollisionItem(Object& item);

    // An opponent that is out of sight ahead meets no obstacles, so it stumbles by itself every few seconds.
    void prepareRandomCollision();
    bool doRandomCollision() const { return _stumble == Stumble::Due; }
    void randomlyCollide();

    int lane = 0;

private:
    enum class Stumble { Allowed, Preparing, Due, Recovering };

    void _buildOpponent(const RaceAssets& assets, const std::string& character);
    void _fly();
    void _land();
    void _updateSpeed();
    void _updateBoost();
    bool _boosted() const { return _boosting || _jumpBoosting; }
    void _delayToAIMove();
    void _aiMove();

    bool _isUser;
    SoapBoxProgressInfo _progressInfo;
    double _speed = 0;

    bool _jumping = false;
    bool _movingUp = false;
    double _lift = 0;
    double _startJumpY = 0;

    bool _boosting = false;
    bool _jumpBoosting = false;
    bool _increasingBoost = false;

    Stumble _stumble = Stumble::Allowed;
    Pending _slide;
    Pending _nextAIMove;
    std::vector<Weak<Object>> _collisionItems;
};

}  // namespace game::race
