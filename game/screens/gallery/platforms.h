#pragma once

#include "game/screens/gallery/platform.h"
#include "platform/core/clock.h"

namespace game::gallery {

/// The ten platforms in a row that wraps around. The screen moves it by its x; only those near the screen are shown.
class Platforms : public Container, public Animatable {
public:
    using List = std::vector<std::shared_ptr<Platform>>;

    static constexpr double PLATFORM_SPACING = 30;

    /// The platform of `startSlot` stands at the origin.
    Platforms(double screenWidth, double screenHeight, const Atlases& atlases, Clock& clock, int startSlot);

    /// From now on it sends `GROUND_UPDATE` at every step.
    void activate() { _juggler->add(this); }
    void advanceTime(double seconds) override;

    const List& platforms() const { return _platforms; }
    const List& displayedPlatforms() const { return _displayedPlatforms; }
    /// From one platform's middle to the next one's.
    double platformDistance() const { return _platforms.front()->platformWidth() + PLATFORM_SPACING; }
    /// The one at the centre of the screen, or null.
    Platform* currentPlatform() const;
    // Both are -1 when there is none.
    int currentPlatformIndex() const;
    int nextAvailablePlatformIndex() const;

    void enable(bool on);
    void updateLanguage();
    void requestConfirmed();
    void requestDenied();

    /// While true, the row begins at slot 0 and shows nothing to its left.
    bool firstPlatform;

private:
    void _show(int slot, double at);
    void _showNeighbours(const Platform& platform);

    const Point _screenCentre;
    Weak<Clock> _juggler;
    List _platforms;
    List _displayedPlatforms;
    double _prevPlatformsX = 0;
};

}  // namespace game::gallery
