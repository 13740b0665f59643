#pragma once

#include "game/screens/common/digits/counter.h"

namespace game::bonus {

/// The stars of a flight: bare digits, for the plate of the results panel.
class ResultsCounter : public race::Counter {
public:
    using Counter::Counter;

    void show() override;

protected:
    std::shared_ptr<Image> _createPanel(const AssetCreator::Atlas& atlas) override;
};

/// The panel at the end of a flight: the stars collected, and the purse rolling up by what they are worth.
class Results : public Container {
public:
    static constexpr EventType<> REPLAY{"onReplay"};
    static constexpr EventType<> MAKE{"onMake"};
    /// The purse has begun to roll.
    static constexpr EventType<> SPARKLE{"onSparkle"};

    /// `purse` already includes `coinsEarned`.
    Results(const std::string& character, int purse, int coinsEarned, int stars, const Atlases& atlases,
            Clock& juggler);

    /// Shows or hides the buttons.
    void enable(bool on = true) { _buttons->setVisible(on); }

private:
    void _createButtons(double panelWidth, const Atlases& atlases);

    std::shared_ptr<Container> _buttons;
};

}  // namespace game::bonus
