#pragma once

#include <deque>

#include "framework/app/tables.h"
#include "game/prelude.h"
#include "platform/display/container.h"
#include "platform/display/image.h"

namespace game::gallery {

/// An endless strip of two pictures by turns, of which only three exist at a time.
class ScrollingBackground : public Container {
public:
    /// `first` starts in the middle of the screen.
    ScrollingBackground(const Texture& first, const Texture& second, double screenWidth, double speedMultiplier);

    void setTracking(EventDispatcher& item) { _itemToTrack = &item; }
    /// From now on it follows the item's `GROUND_UPDATE`.
    void startTracking();

private:
    void _onGroundUpdate(double movement);
    void _append(const Texture& texture);
    void _prepend(const Texture& texture);
    const Texture& _nextTexture();

    const std::array<Texture, 2> _textures;
    const double _screenWidth;
    const double _speedMultiplier;
    std::deque<std::shared_ptr<Image>> _images;  ///< from left to right
    int _nextImageIndex = 0;
    Weak<EventDispatcher> _itemToTrack;
};

/// The road, which moves with the garages.
class GroundBackground : public ScrollingBackground {
public:
    GroundBackground(const Atlases& atlases, double screenWidth);
};

/// The distant scenery.
class GalleryBackground : public ScrollingBackground {
public:
    GalleryBackground(const Atlases& atlases, double screenWidth);
};

}  // namespace game::gallery
