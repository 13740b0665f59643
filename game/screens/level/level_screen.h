#pragma once

#include "game/screens/custom_screen_base.h"
#include "game/screens/level/level_selection.h"

namespace game {

/// The choice of track and difficulty, between the gallery and the race.
class LevelScreen : public CustomScreenBase {
public:
    using CustomScreenBase::CustomScreenBase;

    void runScreen() override;
    void enable(bool on = true) override;

protected:
    void initScreen() override;
    void _requestConfigMenu() override;
    void _updateLanguage() override;

private:
    void _onSelectLevel(int level);

    std::shared_ptr<level::LevelSelection> _levelSelection;
    std::shared_ptr<TranslationDisplay> _transPanel;
};

void registerLevel();

}  // namespace game
