/*
 * Plays the game at random from a seed. Each gesture is drawn from a weighted table, carried out
 * through the `Player`, and followed by a check of the log and of how long the monkey has been on
 * this screen. An event from the screen manager resets that count and tallies the visit. `_held`
 * records the fingers left down between gestures, so a gesture that needs a finger has to lift it
 * first. The choices come from `_dice`, so adding, dropping or reordering a roll shifts those that
 * follow for the same seed.
 */
#include "tools/play/monkey.h"

#include <algorithm>
#include <ostream>
#include <random>

#include "platform/display/stage.h"
#include "tools/play/builder.h"
#include "tools/play/error_watch.h"
#include "tools/play/race_driver.h"

namespace play {
namespace {

// Finger 0 is the one that taps, drags and race swipes use, so those gestures lift it first;
// fingers 1 and 2 may stay down through them.
constexpr int FINGERS = 3;
/// No screen keeps even a monkey this long, unless there is no way off it.
constexpr int MOST_GESTURES_ON_A_SCREEN = 20'000;
constexpr double LONGEST_CHANGE_SECONDS = 30;

constexpr std::array WAYS_ON{"tickButton",   "turnOn_mc", "continue_btn", "title_make",   "title_race",
                             "shop",         "done",      "next",         "gallery_race", "track1",
                             "level_1",      "next_btn",  "replay_btn",   "close_btn",    "closeButton",
                             "close_button", "no_mc",     "get_button",   "buy_button"};
/// Pressed as often as anything else, these would keep the monkey near the title for good.
constexpr std::array WAYS_BACK{"home",        "homeButton",    "playAgainButton", "settings_privacy",
                               "termsButton", "privacyButton", "clearButton",     "yes_mc",
                               "back"};

/// Adds the middle of everything beneath `node` that could take a touch.
void gatherTargets(const Node& node, const Rect& stage, std::vector<Point>& targets) {
    // A node that is hidden or takes no touches rules out everything beneath it as well.
    if (!node.visible() || node.absent() || !node.touchable()) return;
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        for (const auto& child : container->children()) gatherTargets(*child, stage, targets);
    } else if (const Rect bounds = node.globalBounds(); bounds.intersects(stage)) {
        // The middle of the part that shows, so the point lies on the stage: a leaf from x = -60
        // to 40 gives 20, where its own middle would be -10.
        targets.push_back(bounds.intersection(stage).centre());
    }
}

class Monkey {
public:
    Monkey(Player& player, uint64_t seed) : _player(player), _dice(seed) {
        // The listener hears only of screens still to come, so the constructor also calls
        // `_arrive` itself; without that call `_screen` would be empty and the first screen would
        // go uncounted.
        _player.screens().addEventListener(Events::EVT_INITIALIZED, &_watcher, [this] { _arrive(); });
        _arrive();
    }

    void makeGesture() {
        (this->*_chooseGesture())();
        // Most loading screens are sat out, or they would swallow half of the gestures.
        if (_player.screen().empty() && _oneIn(3)) _sitOutChange();
        _errors.check();
        if (++_gesturesHere > MOST_GESTURES_ON_A_SCREEN) throw Error("there seems to be no way on");
    }

    const std::string& screen() const { return _screen; }
    const std::map<std::string, int>& visits() const { return _visits; }

private:
    using Gesture = void (Monkey::*)();

    Gesture _chooseGesture() {
        // The shares add up to 1000, and a roll has them taken off in turn until it drops below
        // zero. A roll of 530 leaves 250 after the tap and 10 after the drag, and goes negative at
        // `_tapTogether`.
        static constexpr std::pair<Gesture, int> PER_THOUSAND[]{
            {&Monkey::_tap, 280},           {&Monkey::_drag, 240},    {&Monkey::_tapTogether, 50},
            {&Monkey::_moveOneFinger, 160}, {&Monkey::_pressOn, 100}, {&Monkey::_dawdle, 130},
            {&Monkey::_pressBack, 15},      {&Monkey::_lookAway, 10}, {&Monkey::_draw, 10},
            {&Monkey::_resize, 5}};
        int roll = _below(1000);
        for (const auto& [gesture, share] : PER_THOUSAND) {
            roll -= share;
            if (roll < 0) return gesture;
        }
        return &Monkey::_tap;
    }

    void _tap() {
        _lift(0);
        _player.tap(_place());
    }

    void _drag() {
        _lift(0);
        const Point from = _place();
        _player.drag(from, _place(), _between(0.02, 0.3));
    }

    /// All the fingers land within one step, and leave within the next.
    void _tapTogether() {
        std::array<Point, FINGERS> places;
        for (int finger = 0; finger < FINGERS; ++finger) {
            _lift(finger);
            places[finger] = _place();
        }
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            // Goes to the runtime directly, because `Player::down` and `up` would each take a step
            // and spread the fingers over several.
            for (int finger = 0; finger < FINGERS; ++finger) _player.runtime().touch(finger, phase, places[finger]);
            _player.runtime().step();
        }
    }

    /// A finger that comes down stays there through the gestures that follow.
    void _moveOneFinger() {
        const int finger = _below(FINGERS);
        if (!_held[finger]) {
            _held[finger] = true;
            _player.down(finger, _place());
        } else if (_oneIn(3)) {
            _player.move(finger, _place());
        } else {
            _lift(finger);
        }
    }

    /// Chance alone would seldom finish a car or win a race, so now and then the monkey knows what it is doing.
    void _pressOn() {
        _lift(0);
        std::vector<const char*> shown;
        std::ranges::copy_if(WAYS_ON, std::back_inserter(shown),
                             [this](const char* name) { return _player.find(name); });
        // Three times in four it presses one of the ways on that are shown; the rest falls through
        // to the wheel rack, the race or a plain tap.
        if (!shown.empty() && !_oneIn(4)) return _player.tap(shown[_below(static_cast<int>(shown.size()))]);
        if (_player.screen() == "make" && _player.find("WheelRack")) return _fitWheel();
        if (_player.screen() == "race" && _player.find("race")) return _driveALittle();
        _tap();
    }

    void _fitWheel() {
        if (!_player.find("car")) return;
        const auto axle = Builder(_player).placeOnCar(fmt::format("wheels{}", 1 + _below(3)));
        if (axle) _player.drag(_player.centreOf("WheelRack") + Point{_between(-150, 0), 0}, *axle, 0.1);
    }

    void _driveALittle() {
        RaceDriver driver(_player);
        // The screen is asked again before each step, since the driver holds a reference to the
        // race and must not steer once that screen has gone.
        for (int step = 0; step < 5 * FRAME_RATE && _player.screen() == "race"; ++step) driver.steer();
    }

    void _dawdle() { _player.wait(_oneIn(20) ? _between(2, 12) : _between(0, 1)); }
    void _pressBack() { _player.runtime().pressBack(); }
    void _draw() { _player.runtime().draw(); }

    void _lookAway() {
        _player.runtime().setActive(false);
        if (_oneIn(4)) _resize();
        _player.wait(_between(0, 1));
        _player.runtime().setActive(true);
    }

    void _resize() { _player.runtime().resize({160 + _below(1200), 120 + _below(700)}); }

    void _lift(int finger) {
        // `exchange` clears the mark as it reads it, so a finger that is not held costs neither an
        // `up` nor its step.
        if (std::exchange(_held[finger], false)) _player.up(finger);
    }

    void _sitOutChange() {
        _player.waitFor([this] { return !_player.screen().empty(); }, "the next screen", LONGEST_CHANGE_SECONDS);
    }

    Point _place() {
        const Point place = _anyPlace();
        const auto leadsBack = [&](const char* name) {
            const Node* button = _player.find(name);
            return button && button->globalBounds().contains(place);
        };
        // A place on a way back is thrown away and drawn anew, except for one time in fifty, so
        // that those buttons still get pressed now and then.
        return std::ranges::any_of(WAYS_BACK, leadsBack) && !_oneIn(50) ? _place() : place;
    }

    /// Mostly on something, as a child aims; otherwise anywhere, even just off the stage.
    Point _anyPlace() {
        constexpr double OVERSHOOT = 10;
        const auto [width, height] = _player.stageSize();
        std::vector<Point> targets;
        if (!_oneIn(3)) gatherTargets(_oneIn(2) ? clipLayer() : Stage::inst(), {0, 0, width, height}, targets);
        // Without targets, whether by chance or because nothing can be touched, the point is drawn
        // from the whole stage and 10 units around it.
        if (!targets.empty()) return targets[_below(static_cast<int>(targets.size()))];
        return {_between(-OVERSHOOT, width + OVERSHOOT), _between(-OVERSHOOT, height + OVERSHOOT)};
    }

    void _arrive() {
        // From here until the next arrival `_screen` keeps this name, even while a change is under
        // way, so an error during a change is laid to the screen last reached.
        _screen = _player.currentScreen().scrData().screenId;
        ++_visits[_screen];
        _gesturesHere = 0;
    }

    // `limit` has to be at least 1, as the distribution needs a range that is not empty; callers
    // that pick from a list check first that it holds something.
    int _below(int limit) { return std::uniform_int_distribution(0, limit - 1)(_dice); }
    bool _oneIn(int chances) { return _below(chances) == 0; }
    double _between(double low, double high) { return std::uniform_real_distribution(low, high)(_dice); }

    Player& _player;
    ErrorWatch _errors{_player};
    std::mt19937_64 _dice;  ///< its own, so that its choices do not disturb the game's
    Object _watcher;
    std::array<bool, FINGERS> _held{};
    std::string _screen;
    std::map<std::string, int> _visits;
    int _gesturesHere = 0;
};

}  // namespace

void runMonkey(Player& player, int gestures, uint64_t seed, std::ostream& output) {
    Monkey monkey(player, seed);
    for (int number = 1; number <= gestures; ++number) {
        try {
            monkey.makeGesture();
        } catch (const std::exception& error) {
            throw Error("gesture {}, on '{}': {}", number, monkey.screen(), error.what());
        }
    }
    for (const auto& [screen, visits] : monkey.visits()) output << fmt::format("{:<14}{:>7}\n", screen, visits);
}

}  // namespace play
