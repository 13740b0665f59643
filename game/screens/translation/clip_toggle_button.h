#pragma once

#include <array>

#include "game/prelude.h"
#include "platform/clips/clip.h"

namespace game {

/// A two-state button: its child `turnOn_mc` shows while it is off, and `turnOff_mc` while it is on.
class ClipToggleButton : public Clip {
public:
    /// After a tap, when the state has already changed.
    static constexpr EventType<> ON{"onOn"};
    static constexpr EventType<> OFF{"onOff"};
    static constexpr std::string_view STATE_ON = "on";
    static constexpr std::string_view STATE_OFF = "off";

    std::string_view state() const { return _turnOff->visible() ? STATE_ON : STATE_OFF; }
    /// Sends no event.
    void setState(std::string_view state);
    void enable(bool on = true);
    /// Stops listening to both parts for good.
    void destroy();

    /// For pointers and keyboards; fingers need neither. The index belongs to whichever part is shown.
    int tabIndex = -1;
    bool useHandCursor = true;

protected:
    void _init() override;

private:
    void _switch(bool on);

    std::shared_ptr<Clip> _turnOn;
    std::shared_ptr<Clip> _turnOff;
};

}  // namespace game
