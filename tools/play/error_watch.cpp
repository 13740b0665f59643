/*
 * Sorts the errors that the game logs into faults and forgivable ones, and check throws on the
 * first fault. A missing sound is forgiven if it belongs to the overlay, or to the screen being
 * left during a change.
 */
#include "tools/play/error_watch.h"

#include "framework/audio/snd_mgr.h"

namespace play {
namespace {

std::set<std::string, std::less<>> soundsOf(const IScreen& screen) {
    std::set<std::string, std::less<>> ids;
    for (const auto& [id, item] : screen.scrData().audio) ids.insert(id);
    return ids;
}

}  // namespace

ErrorWatch::ErrorWatch(const Player& player)
    : _player(player), _overlaySounds(soundsOf(*player.screens().getOverlay())) {
    if (!player.screens().changing()) _runningSounds = soundsOf(player.currentScreen());
    frameClock().add(this);
}

void ErrorWatch::check() {
    _judge();
    if (!_faults.empty()) throw Error("the game logged: {}", _faults.front());
}

void ErrorWatch::_judge() {
    const ScreenMgr& screens = _player.screens();
    if (!screens.changing() && screens.getCurrentScreen()) {
        _runningSounds = soundsOf(*screens.getCurrentScreen());
        _leavingSounds.clear();
    } else if (screens.changing()) {
        // The running sounds are not refreshed during a change, so they still belong to the old
        // screen.
        _leavingSounds = _runningSounds;
    }
    const auto errors = _logged.errors();
    // Each line is judged once, by the sounds known at that moment.
    for (; _judged < errors.size(); ++_judged) {
        if (!_noFault(errors[_judged])) _faults.push_back(errors[_judged]);
    }
}

bool ErrorWatch::_noFault(const std::string& line) const {
    if (!line.starts_with(SndMgr::SOUND_NOT_FOUND)) return false;
    const std::string_view id = std::string_view(line).substr(SndMgr::SOUND_NOT_FOUND.size());
    return _overlaySounds.contains(id) || _leavingSounds.contains(id);
}

}  // namespace play
