#pragma once

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/core/clock.h"
#include "platform/display/container.h"
#include "platform/display/image.h"

namespace game::character {

/// What tells one card from another.
struct CardDesign {
    const char* character;
    Color circleColour;
    const char* poseAtlas;
};

/// One character's card, centred on its origin.
class Icon : public Container, public Animatable {
public:
    Icon(int index, const CardDesign& design, const Atlases& atlases, Clock& clock);

    int index() const { return _index; }
    /// The portrait, which alone counts for a tap.
    Container& hit() const { return *_outer; }

    /// In state 0 the character waits; in any other it cheers.
    int state() const { return _state; }
    void setState(int state);

    void pulse();
    void stopPulse();
    void advanceTime(double seconds) override;

private:
    void _squeeze(double scale);

    int _index;
    Weak<Clock> _juggler;
    std::shared_ptr<Container> _outer = make<Container>();
    std::shared_ptr<Container> _inner = make<Container>();
    std::shared_ptr<Image> _waiting;
    std::shared_ptr<Image> _cheering;
    int _state = 0;
    double _phase = 0;
};

}  // namespace game::character
