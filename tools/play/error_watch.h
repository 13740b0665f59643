#pragma once

#include <set>

#include "platform/core/log.h"
#include "tools/play/player.h"

namespace play {

/// Watches the log for errors, such as a missing picture or sound.
///
/// Two kinds of sound are asked for where nothing has loaded them, and the sound manager logs each as not found, which
/// is no fault: the menu overlay's own, on the screens that do not load them; and those of a screen that is leaving,
/// whose sounds went as it asked for the next screen while its clock may still be running.
class ErrorWatch : public Object, public Animatable {
public:
    explicit ErrorWatch(const Player& player);
    ~ErrorWatch() override { frameClock().remove(this); }

    /// Throws an `Error` that quotes the first of them.
    void check();

    /// Judges what was logged since the last step, while the screen that it may come from is still known.
    void advanceTime(double) override { _judge(); }

private:
    void _judge();
    bool _noFault(const std::string& line) const;

    const Player& _player;
    std::set<std::string, std::less<>> _overlaySounds;
    std::set<std::string, std::less<>> _runningSounds;  ///< of the screen that ran last
    std::set<std::string, std::less<>> _leavingSounds;  ///< the same, while a change of screen is under way
    platform::log::Capture _logged;
    size_t _judged = 0;
    std::vector<std::string> _faults;
};

}  // namespace play
