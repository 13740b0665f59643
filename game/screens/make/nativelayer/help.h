#pragma once

#include "framework/evt/events.h"
#include "game/prelude.h"

namespace game::workshop {

/// Shows, without words, how a build step is done.
class Help : public Clip {
public:
    /// Carries the step that has been shown.
    static constexpr ArgEvent<std::string> COMPLETE{"onComplete"};

    /// The step being shown; empty when idle.
    const std::string& state() const { return _state; }
    void playState(std::string_view step);
    /// Ends it without an event.
    void reset();

protected:
    void _init() override;

private:
    std::string _state;
};

}  // namespace game::workshop
