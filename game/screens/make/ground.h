#pragma once

#include "game/screens/make/tile_strip.h"
#include "platform/core/clock.h"

namespace game::workshop {

/// The workshop's ground, with six cars parked along it. While it moves it bubbles `GROUND_UPDATE`, and then
/// `GROUND_COMPLETE`.
class Ground : public TileStrip {
public:
    static constexpr double MOVEMENT_TIME_QUICK = 2;
    static constexpr double MOVEMENT_TIME_SLOW = 4;

    Ground(const Atlases& atlases, double screenWidth, Clock& clock);
    /// Takes the place of a move under way. The slow time is covered at one speed; any other eases in and out.
    void move(std::string_view direction, double distance, double seconds);

private:
    void _createDemoCars(const Atlases& atlases);

    Clock& _juggler;
    Pending _tween;
    double _previousX = 0;
};

/// The scenery behind the ground, which follows it at a fifth of its pace.
class Background : public TileStrip {
public:
    Background(const Atlases& atlases, double screenWidth) : TileStrip(atlases, "bg1", "bg2", screenWidth, true) {}

    void setTracking(EventDispatcher* ground) { _ground = ground; }
    void startTracking();

private:
    Weak<EventDispatcher> _ground;
};

/// Moves its one child along with the ground.
class GroundTracker : public Container {
public:
    explicit GroundTracker(std::shared_ptr<Node> item) { addChild(std::move(item)); }

    void setTracking(EventDispatcher* ground) { _ground = ground; }
    void startTracking();

private:
    Weak<EventDispatcher> _ground;
};

}  // namespace game::workshop
