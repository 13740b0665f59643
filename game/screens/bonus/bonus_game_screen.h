#pragma once

#include "game/screens/bonus/bonus_game.h"
#include "game/screens/bonus/help_panel.h"
#include "game/screens/bonus/intro_anim.h"
#include "game/screens/bonus/results.h"
#include "game/screens/custom_screen_base.h"

namespace game {

/// One flight from start to end: the intro, the flying world, the practice on the first visits, and the results.
class BonusGameScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

    const bonus::BonusGame& world() const { return *_game; }

protected:
    void initScreen() override;
    void _requestConfigMenu() override;
    void _updateLanguage() override;
    void _dispose() override;

private:
    void _createWorld();
    void _startIntro();
    void _startWorld();
    void _onPlaySound(const std::string& id);

    bool _practising() const { return _helpPanel->parent() != nullptr; }
    void _startPractice();
    void _onTouch(const Touch& touch);
    void _endPractice();

    void _endGame();
    void _createResults(int coinsEarned);
    void _highlightScore();

    std::shared_ptr<bonus::IntroAnim> _intro;
    std::shared_ptr<bonus::BonusGame> _game;
    std::shared_ptr<bonus::HelpPanel> _helpPanel;
    std::shared_ptr<race::Counter> _counter;
    std::shared_ptr<bonus::Results> _results;
    OneFinger _practiceFinger;  ///< the one that holds the little car up
    Pending _coinGate;          ///< while it runs, another coin makes no sound
};

/// Makes the bonus title and the flying game known to the screen manager.
void registerBonus();

}  // namespace game
