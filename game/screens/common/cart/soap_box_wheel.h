#pragma once

#include "framework/sprites/asset_creator.h"
#include "game/prelude.h"

namespace game::race {

/// A wheel of the catalogue, from the atlas "gfx", that turns about its origin.
class SoapBoxWheel : public Container, public Animatable {
public:
    SoapBoxWheel(int typeIndex, const Atlases& atlases, Clock& clock)
        : _juggler(&clock),
          _wheel(addChild(AssetCreator::createImageFromAtlas(entryOf(atlases, "gfx"),
                                                             "wheel" + std::to_string(typeIndex + 1), true))) {}

    void start() { _juggler->add(this); }
    void advanceTime(double seconds) override {
        if (_wheel) _wheel->setRotation(_wheel->rotation() + seconds * speed * RADIANS_PER_SECOND);
    }

    double speed = 0;

private:
    static constexpr double RADIANS_PER_SECOND = 50;  ///< at speed 1

    Weak<Clock> _juggler;
    std::shared_ptr<Node> _wheel;
};

}  // namespace game::race
