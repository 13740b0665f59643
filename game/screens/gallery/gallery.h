#pragma once

#include "game/screens/common/carousel.h"
#include "game/screens/common/character_appearance.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/gallery/platforms.h"

namespace game {

/// The row of garages, where a car is chosen for a race, made or deleted.
class Gallery : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _requestConfigMenu() override;
    void _updateLanguage() override;
    void _confirmed() override;
    void _denied() override { _platforms->requestDenied(); }

private:
    void _addCarousel();
    void _addCornerButtons();

    void _onTouch(const Touch& touch);
    bool _isOnPlatformButton(Point point) const;
    void _beginDrag(Point point);
    void _dragBy(double dx);
    void _endDrag(bool mayRace);
    void _onSnapped();

    void _updateHint();
    void _showHint(double at);
    void _hideHint();

    void _raceCar(int slot);
    void _makeCar(int slot);

    std::shared_ptr<gallery::Platforms> _platforms;
    std::shared_ptr<Button> _makeButton, _backButton;
    std::shared_ptr<TranslationDisplay> _transPanel;
    std::shared_ptr<ArmatureWrapper> _sparkle;
    std::shared_ptr<CharacterAppearance> _characters;
    Carousel _carousel;         ///< dragged by a touch that began off the platforms' buttons
    bool _touchingCar = false;  ///< the drag began on the centred car, which a tap races
    Pending _sparkleReveal;
};

void registerGallery();

}  // namespace game
