/*
 * Draws one character's card and makes its portrait pulse. Two nested containers share the work:
 * the outer one is scaled in x and the inner one in y, each about its own origin. The card joins
 * the clock only while it pulses, and `advanceTime` then turns the running phase into a scale.
 */
#include "game/screens/character/icon.h"

#include <cmath>

#include "framework/sprites/asset_creator.h"

namespace game::character {
namespace {

constexpr Point CIRCLE_PLACE{25, 20};
constexpr Point POSE_PLACE{37.5, 14.5};
constexpr double FLAGS_DROP = 95;

// The sine of 1 is about 0.84, so the first scale is near 0.997 and the pulse begins almost at
// full size.
constexpr double PULSE_START = 1;  // radians
constexpr double PULSE_SPEED = 7;  // radians a second
constexpr double PULSE_DEPTH = 0.02;

}  // namespace

Icon::Icon(int index, const CardDesign& design, const Atlases& atlases, Clock& clock)
    : _index(index), _juggler(&clock) {
    const auto picture = [&](std::string_view atlas, const std::string& region) {
        return AssetCreator::createImageFromAtlas(entryOf(atlases, atlas), region);
    };
    const std::string character = design.character;
    setName(character);

    const auto circle = _inner->addChild(picture("gfx7", "circle"));
    circle->setPosition(CIRCLE_PLACE);
    circle->setColor(design.circleColour);
    _inner->addChild(picture("gfx3", "frame"));
    _waiting = _inner->addChild(picture(design.poseAtlas, character + "1"));
    _cheering = _inner->addChild(picture(design.poseAtlas, character + "2"));
    _waiting->setPosition(POSE_PLACE);
    _cheering->setPosition(POSE_PLACE);
    // Comes after the pictures, whose extent gives the size. It puts the portrait's middle on the
    // outer origin while the inner origin stays at its corner, which is why the two scales pull
    // towards different places.
    _inner->setPosition(-_inner->width() / 2, -_inner->height() / 2);
    _outer->addChild(_inner);
    setState(0);

    addChild(AssetCreator::placeCentrallyInContainer(index % 2 == 0 ? picture("gfx", "wallpaper1")
                                                                    : picture("gfx2", "wallpaper2")));
    // Added between the wallpaper and the flags, so it is drawn over the one and under the other.
    addChild(_outer);
    addChild(AssetCreator::placeCentrallyInContainer(picture("gfx", "flags")))->setY(FLAGS_DROP);
}

void Icon::setState(int state) {
    _state = state;
    _waiting->setVisible(state == 0);
    _cheering->setVisible(state != 0);
}

void Icon::pulse() {
    // Already pulsing: starting again would reset the phase and make the card jump.
    if (_juggler->contains(this)) return;
    _phase = PULSE_START;
    _juggler->add(this);
}

void Icon::stopPulse() {
    _juggler->remove(this);
    // Back to full size, or the card would stay as squeezed as it was when the pulse stopped.
    _squeeze(1);
}

void Icon::advanceTime(double seconds) {
    _phase += PULSE_SPEED * seconds;
    // Swings between 0.96 and 1, so the card never grows beyond its natural size.
    _squeeze(1 - PULSE_DEPTH + PULSE_DEPTH * std::sin(_phase));
}

/// Sideways towards the middle, and upwards towards the top edge.
void Icon::_squeeze(double scale) {
    _outer->setScaleX(scale);
    _inner->setScaleY(scale);
}

}  // namespace game::character
