/*
 * Declares the home screen, which builds its parts in private steps and answers the base's calls
 * to start, enable, translate and open the menu. The buttons, logo and sparkles are kept as
 * members, within reach of calls that come after the building steps.
 */
#pragma once

#include "framework/motion/spring_in.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/translation/translation_display.h"

namespace game {

/// The game's home: Make, Race once there is a car, the shop once there are coins, and the privacy policy.
class Title : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _updateLanguage() override;
    void _requestConfigMenu() override;
    void _menuAction(const std::string& action) override;

private:
    void _createBg();
    void _createLogo();
    void _createButtons();
    std::shared_ptr<TranslationDisplay> _createButton(const NamedText& text, const std::string& picture,
                                                      double heightAboveFoot);
    void _createPPLink();
    void _placePPLink();
    void _createCharacters();
    void _createShopButton();
    void _createSparkles();
    void _placeSkeleton(ArmatureWrapper& skeleton, Point at);
    void _showShopButton();
    void _startScreenRunning();

    void _onMake() { _makeNewCar(); }
    void _onRace();
    void _onShop();
    void _onPP();

    // Bound as the screen is constructed, so any method may use it, initScreen included.
    CustomUserData& _userData = CustomUserData::inst();
    std::shared_ptr<Node> _logo;
    std::shared_ptr<TranslationDisplay> _makeButton;
    // Test this before following it, for instance when the language changes.
    std::shared_ptr<TranslationDisplay> _raceButton;  ///< null without a car
    std::shared_ptr<TranslationDisplay> _ppButton;
    std::shared_ptr<Button> _shopButton;
    // Each stays empty until a spring is put in it, so test it before use.
    std::optional<SpringIn> _makeSpringIn, _raceSpringIn, _shopSpringIn;
    std::shared_ptr<ArmatureWrapper> _sparkle, _shopSparkle;
};

}  // namespace game
