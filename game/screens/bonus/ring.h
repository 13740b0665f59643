#pragma once

#include "game/screens/translation/translation_display.h"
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
    /// Slides the caption back from the right edge of the screen, by up to half its width, while the ring comes in
    /// there, and hides it while that is not enough: a caption is read whole or not at all.
    void keepCaptionOnScreen(double screenWidth);

    /// The car has gone by without hitting it.
    bool passed = false;

private:
    const Atlases& _atlases;
    Clock& _juggler;
    std::shared_ptr<Quad> _hit;
    std::shared_ptr<TranslationDisplay> _helpText;
    bool _exploded = false;
};

}  // namespace game::bonus
