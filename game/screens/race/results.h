#pragma once

#include "game/screens/race/race_assets.h"

namespace game::race {

/// The panel at the end of a race: who, which place, and the purse rolling up. Its origin is the top left.
class Results : public Container {
public:
    static constexpr EventType<> REPLAY{"onReplay"};
    static constexpr EventType<> HOME{"onHome"};
    static constexpr EventType<> NEXT{"onNext"};
    /// The purse begins to roll.
    static constexpr EventType<> SPARKLE{"onSparkle"};

    /// `place` counts from 0, and `purse` already holds `raceCoins`.
    Results(const std::string& character, int place, int purse, int raceCoins, const RaceAssets& assets);

    /// Shows or hides the buttons.
    void enable(bool on = true) { _buttons->setVisible(on); }

private:
    void _createButtons(bool won, double panelWidth, const RaceAssets& assets);

    std::shared_ptr<Container> _buttons;
};

}  // namespace game::race
