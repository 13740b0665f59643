#pragma once

#include <deque>

#include "framework/motion/bounce.h"
#include "framework/motion/spring_in.h"
#include "game/screens/custom_screen_base.h"
#include "game/screens/translation/translation_display.h"

namespace game {

/// Offers the flying game to the winner of a race: the car bobs in a tyre, and stars burst out behind it.
class BonusTitleScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _requestConfigMenu() override;
    void _updateLanguage() override;

private:
    void _createBackground();
    void _createButtons();
    void _createTyre();
    std::shared_ptr<Node> _addCentred(const std::string& picture);
    void _start();
    void _fly();

    std::shared_ptr<Container> _buttons;
    std::deque<SpringIn> _springIns;
    std::shared_ptr<TranslationDisplay> _transPanel;
    std::shared_ptr<Node> _stars;
    std::shared_ptr<Node> _tyre;
    std::shared_ptr<Bounce> _carBounce;
};

}  // namespace game
