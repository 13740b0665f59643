#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/core/clock.h"
#include "platform/display/container.h"

namespace game {

/// A row of evenly spaced cards that has no ends: after the last comes the first again. Its host moves it along x, and
/// it keeps the card nearest to the middle of the screen, and that card's two neighbours, in place and on show.
class EndlessStrip : public Container, public Animatable {
public:
    /// From one card to the next, in the strip's own units.
    double iconDistance() const { return _spacing; }
    /// Starts following its own position, step by step.
    void activate() { _juggler->add(this); }
    void advanceTime(double /*seconds*/) override { _showAround(_middlePlace()); }

protected:
    EndlessStrip(Size screen, Clock& clock)
        : _screenCentre{screen.width / 2.0, screen.height / 2.0}, _juggler(&clock) {}

    /// Makes cards of the children. The one numbered `first` belongs at the strip's origin.
    void _arrange(double spacing, int first);
    /// The card whose place is nearest to the middle of the screen; -1 when there are no cards.
    int _middleCard() const { return numChildren() > 0 ? _cardAt(_middlePlace()) : -1; }

    const Point _screenCentre;
    const Weak<Clock> _juggler;

private:
    /// Places are counted in spacings from the origin.
    int _middlePlace() const;
    int _cardAt(int place) const;
    void _showAround(int middle);

    double _spacing = 0;
    int _first = 0;
};

}  // namespace game
