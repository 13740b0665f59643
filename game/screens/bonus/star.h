#pragma once

#include "framework/motion/bounce.h"
#include "game/prelude.h"
#include "platform/display/container.h"

namespace game::bonus {

/// One star of the course. The world gives it its picture.
class Star : public Container {
public:
    explicit Star(Clock& juggler) : _juggler(juggler) {}

    /// Starts it bobbing about its present height, after a random wait so that neighbours are out of step.
    void activate();
    /// Sends it floating up and away.
    void explode();
    bool exploded() const { return _exploded; }

protected:
    void _dispose() override;

private:
    Clock& _juggler;
    std::shared_ptr<Bounce> _bounce;
    bool _exploded = false;
};

}  // namespace game::bonus
