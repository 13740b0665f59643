#pragma once

#include "game/screens/translation/formatted_text.h"
#include "platform/core/clock.h"
#include "platform/display/quad.h"

namespace game::bonus {

/// A ring to fly through. The world gives it its picture.
class Ring : public Container {
public:
    /// With `showHelp`, a caption appears a second later.
    Ring(const Atlases& atlases, Clock& juggler, bool showHelp = false);

    /// The unseen line across its opening, which the car has to cross.
    const Node& hit() const { return *_hit; }
    /// Widens it and fades it out.
    void explode();
    bool exploded() const { return _exploded; }

    /// Puts the caption above the ring or, when the ring is high on the stage, below it.
    void showHelp();
    void updateLanguage();

    /// The car has gone by without hitting it.
    bool passed = false;

private:
    const Atlases& _atlases;
    Clock& _juggler;
    std::shared_ptr<Quad> _hit;
    std::shared_ptr<FormattedText> _helpText;
    bool _exploded = false;
};

}  // namespace game::bonus
