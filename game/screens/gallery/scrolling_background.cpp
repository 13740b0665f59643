/*
 * Keeps three pictures side by side in one container and slides it by the movement that the
 * tracked item sends. When the picture at the end it moves towards has left the screen, that one
 * is disposed of and a new one is joined to the other end. The item has to be set before tracking
 * starts, or nothing is listened to.
 */
#include "game/screens/gallery/scrolling_background.h"

#include "game/data/application_statics.h"

namespace game::gallery {
namespace {

constexpr double OVERLAP = 1;  // hides the seams
constexpr double GROUND_SPEED = 1;
constexpr double SCENERY_SPEED = 0.2;

}  // namespace

ScrollingBackground::ScrollingBackground(const Texture& first, const Texture& second, double screenWidth,
                                         double speedMultiplier)
    : _textures{first, second}, _screenWidth(screenWidth), _speedMultiplier(speedMultiplier) {
    // This one comes first because _prepend and _append place their pictures against the front and
    // back of the deque.
    _images.emplace_back(add<Image>(first))->setX((screenWidth - first.width()) / 2 - OVERLAP);
    _prepend(second);
    _append(second);
}

void ScrollingBackground::startTracking() {
    if (_itemToTrack)
        _itemToTrack->addEventListener(ApplicationStatics::GROUND_UPDATE, this, &ScrollingBackground::_onGroundUpdate);
}

void ScrollingBackground::_onGroundUpdate(double movement) {
    moveBy(movement * _speedMultiplier, 0);
    // The strip is tested in screen coordinates after the move, and one event replaces at most one
    // picture.
    if (movement < 0 && _images.front()->globalBounds().right() < 0) {
        _images.front()->dispose();
        _images.pop_front();
        _append(_nextTexture());
    } else if (movement >= 0 && _images.back()->globalBounds().left() > _screenWidth) {
        _images.back()->dispose();
        _images.pop_back();
        _prepend(_nextTexture());
    }
}

void ScrollingBackground::_append(const Texture& texture) {
    const double left = _images.back()->bounds().right() - OVERLAP;
    _images.emplace_back(add<Image>(texture))->setX(left);
}

void ScrollingBackground::_prepend(const Texture& texture) {
    // A picture 400 wide put before one at x 100 goes to -299, so its right edge at 101 lies one
    // pixel over its neighbour.
    const double left = _images.front()->x() - texture.width() + OVERLAP;
    _images.emplace_front(add<Image>(texture))->setX(left);
}

// Both ends show the same picture, so the next is always the other one, whichever way the strip
// moves. From second, first, second the index 0 gives first; after that it gives second.
const Texture& ScrollingBackground::_nextTexture() {
    return _textures[std::exchange(_nextImageIndex, 1 - _nextImageIndex)];
}

GroundBackground::GroundBackground(const Atlases& atlases, double screenWidth)
    : ScrollingBackground(atlases.at("gfx3")->getTexture("road"), atlases.at("gfx3")->getTexture("road"), screenWidth,
                          GROUND_SPEED) {}

GalleryBackground::GalleryBackground(const Atlases& atlases, double screenWidth)
    : ScrollingBackground(atlases.at("gfx2")->getTexture("bg1"), atlases.at("gfx3")->getTexture("bg2"), screenWidth,
                          SCENERY_SPEED) {}

}  // namespace game::gallery
